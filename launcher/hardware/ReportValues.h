// The measurements of the hardware report, written into its frame one
// after another as the probes answer.
#pragma once

#include "core/SessionState.h"

namespace zym {

void WriteHardwareValues(SessionState& s);

}  // namespace zym
