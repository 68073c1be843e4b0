target_sources(tolvane_core PRIVATE
    scan/ripcontrollerscan.cpp
)
