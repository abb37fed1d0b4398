// The hardware report screen.
#pragma once

#include "session/Flow.h"
#include "session/SessionState.h"

namespace zym {

// Returns RedrawWorkArea when the report closes.
Next ShowHardwareReport(SessionState& s);

}  // namespace zym
