// The maintenance menu and its dispatcher.
#pragma once

#include "core/Flow.h"
#include "core/SessionState.h"

namespace zym {

// Returns RedrawWorkArea after "Return to Main".
Next RunMaintenance(SessionState& s);

}  // namespace zym
