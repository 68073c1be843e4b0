// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

// Set-up a Quick Test suite adds to the app's own before its engine starts: QML singletons of
// its helpers, the interface font its layout checks assume. Each suite defines it once.
void prepareQuickTest();
