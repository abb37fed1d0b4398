// The end of the program and of the session on the simulated machine: an
// event each (the scenario then ends when the launcher returns).
#include "platform/Machine.h"
#include "platform/sim/SimState.h"

namespace machine {

void DosEndProgram() { sim::LogEvent("end"); }

void DosEndSession() { sim::LogEvent("end"); }

}  // namespace machine
