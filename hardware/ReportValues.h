// The measurements of the hardware report, written into its frame one
// after another as the probes answer.
#pragma once

#include "session/SessionState.h"

namespace zym {

void WriteHardwareValues(SessionState& s);

}  // namespace zym
