# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

target_sources(tolvane_scan PRIVATE
    scan/networkscanner.h scan/networkscanner.cpp
    scan/connectsweep.h scan/connectsweep.cpp
    scan/networkscan.h scan/networkscan.cpp
)
