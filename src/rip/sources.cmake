# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

target_sources(tolvane_rip PRIVATE
    rip/ripcontroller.h rip/ripcontroller.cpp
    rip/ripjob.h rip/ripjob.cpp
    rip/afterrip.h rip/afterrip.cpp
    rip/ripavailability.h rip/ripavailability.cpp
    rip/extractorrun.h rip/extractorrun.cpp
    rip/ripsettings.h rip/ripsettings.cpp
    rip/ripoutput.h rip/ripoutput.cpp
    rip/queueitem.h rip/queueitem.cpp
    rip/ripqueue.h rip/ripqueue.cpp
    rip/queuerun.h rip/queuerun.cpp
    rip/writtenfiles.h rip/writtenfiles.cpp
    rip/queuestore.h rip/queuestore.cpp
    rip/filecheck.h rip/filecheck.cpp
    rip/manifest.h rip/manifest.cpp
    rip/remainingtime.h rip/remainingtime.cpp
)
# SHA-256 for the checksum manifest.
target_link_libraries(tolvane_rip PRIVATE OpenSSL::Crypto)
