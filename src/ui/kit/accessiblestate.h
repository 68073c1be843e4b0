// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

namespace tolvane {

// Makes a disabled button or text field say so to a screen reader, as the item's own state;
// Qt Quick 6.4 reports every item as enabled. Call once, before the first window.
void reportDisabledControls();

} // namespace tolvane
