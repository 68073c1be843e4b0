target_sources(tolvane_core PRIVATE
    rip/ripcontroller.h rip/ripcontroller.cpp
)
