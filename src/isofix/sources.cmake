target_sources(tolvane_core PRIVATE
    isofix/fixisocontroller.h isofix/fixisocontroller.cpp
)
