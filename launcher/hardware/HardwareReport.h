// The hardware report screen.
#pragma once

#include "core/Flow.h"
#include "core/SessionState.h"
#include "hardware/ProbeCache.h"

namespace zym {

// Returns RedrawWorkArea when the report closes.
Next ShowHardwareReport(SessionState& s, ProbeCache& probes);

}  // namespace zym
