// DOS console output's bell on the simulated machine: an event.
#include "platform/Machine.h"
#include "platform/sim/SimState.h"

namespace machine {

void DosBell() { sim::LogEvent("bell"); }

}  // namespace machine
