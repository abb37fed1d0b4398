// The setup screen and its six settings.
#pragma once

#include "core/Flow.h"
#include "core/SessionState.h"

namespace zym {

// Returns RedrawWorkArea when the screen closes.
Next SetupScreen(SessionState& s);
void DrawSetupScreen(SessionState& s);

}  // namespace zym
