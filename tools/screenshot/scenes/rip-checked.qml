// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import "parts"

// A done rip whose files were all checked and hashed: "6 files · 1.1 GB · checked" under the
// green progress bar.
CheckedRip {
}
