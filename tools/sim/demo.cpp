#include "demo.h"

#include "output.h"

namespace sim {

int runDemo(const Invocation &) {
    complain("sacd_extract simulator: demo mode is not available yet");
    return 1;
}

} // namespace sim
