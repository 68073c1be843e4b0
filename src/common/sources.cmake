# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

target_sources(tolvane_common PRIVATE
    common/tildeexpansion.h common/tildeexpansion.cpp
    common/whitespace.h common/whitespace.cpp
    common/linebreaks.h common/linebreaks.cpp
    common/extractorlocation.h common/extractorlocation.cpp
    common/qmlnull.h
    common/filedescriptor.h
    common/partfile.h common/partfile.cpp
    common/decimal.h common/decimal.cpp
    common/setifchanged.h
    common/sizetext.h common/sizetext.cpp
    common/wording.h common/wording.cpp
    common/childprocess.h common/childprocess.cpp
    common/folderopener.h common/folderopener.cpp
)
# The file manager is asked over the session bus to show a rip's files.
target_link_libraries(tolvane_common PUBLIC Qt6::DBus)
