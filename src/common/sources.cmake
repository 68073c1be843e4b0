target_sources(tolvane_core PRIVATE
    common/tildeexpansion.h common/tildeexpansion.cpp
    common/setifchanged.h
)
