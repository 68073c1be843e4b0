// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

// Stores `value` in `field` and says whether that changed it, so that a setter returns early
// when nothing changed and emits its change signal once when something did.
template<class T> bool assignIfChanged(T &field, const T &value) {
    if (field == value)
        return false;
    field = value;
    return true;
}
