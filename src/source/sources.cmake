# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

target_sources(tolvane_source PRIVATE
    source/inputkind.h source/inputkind.cpp
    source/sourcetext.h source/sourcetext.cpp
    source/sourcestatus.h source/sourcestatus.cpp
    source/sourceprober.h source/sourceprober.cpp
    source/sourcecheck.h source/sourcecheck.cpp
    source/extractorcheck.h source/extractorcheck.cpp
)
