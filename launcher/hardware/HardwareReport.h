// The hardware report screen.
#pragma once

#include "core/Flow.h"
#include "core/SessionState.h"

namespace zym {

// Returns RedrawWorkArea when the report closes.
Next ShowHardwareReport(SessionState& s);

}  // namespace zym
