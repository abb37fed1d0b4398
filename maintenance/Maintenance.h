// The maintenance menu and its dispatcher.
#pragma once

#include "session/Flow.h"
#include "session/SessionState.h"

namespace zym {

// Returns RedrawWorkArea after "Return to Main".
Next RunMaintenance(SessionState& s);

}  // namespace zym
