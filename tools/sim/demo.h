// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "commandline.h"

namespace sim {

// Without a script: prints a made-up disc listing (-P) or pretends to rip it.
int runDemo(const Invocation &invocation);

} // namespace sim
