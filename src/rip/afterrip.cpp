// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/afterrip.h"

void CountWrittenStep::run(const AfterRipInput &input, WrittenFiles &written,
                           const std::stop_token &stop) {
    written = writtenSince(input.before, snapshotRipOutput(input.folder, stop));
}
