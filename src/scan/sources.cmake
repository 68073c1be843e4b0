target_sources(tolvane_core PRIVATE
    scan/networkscanner.h scan/networkscanner.cpp
    scan/connectsweep.h scan/connectsweep.cpp
    scan/networkscan.h scan/networkscan.cpp
)
