target_sources(tolvane_core PRIVATE
    source/ripcontrollersource.cpp
)
