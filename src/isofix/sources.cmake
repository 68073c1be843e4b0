# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

target_sources(tolvane_isofix PRIVATE
    isofix/fixiso.h isofix/fixiso.cpp
    isofix/fixisocontroller.h isofix/fixisocontroller.cpp
)
