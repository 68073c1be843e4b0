target_sources(tolvane_core PRIVATE
    isofix/fixiso.h isofix/fixiso.cpp
    isofix/fixisocontroller.h isofix/fixisocontroller.cpp
)
