#pragma once

#include "commandline.h"

namespace sim {

// Without a script: prints a made-up disc listing (-P) or pretends to rip it.
int runDemo(const Invocation &invocation);

} // namespace sim
