// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QString>

// Expands a leading "~" (the user's home) or "~name" (that user's home) the way a shell does;
// an unknown user or a path without a leading tilde comes back as given. The source check and
// the rip both use it, so the file that was checked is the file that is ripped.
QString expandTilde(const QString &path);
