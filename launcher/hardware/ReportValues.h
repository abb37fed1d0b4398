// The measurements of the hardware report, written into its frame one
// after another as the probes answer.
#pragma once

#include "hardware/ProbeCache.h"

namespace zym {

void WriteHardwareValues(ProbeCache& probes);

}  // namespace zym
