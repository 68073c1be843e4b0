target_sources(tolvane_core PRIVATE
    rip/ripcontroller.h rip/ripcontroller.cpp
    rip/extractorlocation.h rip/extractorlocation.cpp
    rip/ripsettings.h rip/ripsettings.cpp
    rip/ripoutput.h rip/ripoutput.cpp
    rip/whitespace.h rip/whitespace.cpp
    rip/qmlnull.h
)
