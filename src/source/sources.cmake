target_sources(tolvane_core PRIVATE
    source/text.h source/text.cpp
    source/inputkind.h source/inputkind.cpp
    source/sourcestatus.h source/sourcestatus.cpp
    source/sourceprober.h source/sourceprober.cpp
    source/sourcecheck.h source/sourcecheck.cpp
)
