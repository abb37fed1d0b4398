// The main screen's polling loop and the three redraw entry points through
// which every screen comes back to it.
#pragma once

#include "core/Flow.h"
#include "core/SessionState.h"
#include "hardware/ProbeCache.h"

namespace zym {

// Polls until an action leaves the loop; returns what comes next. The
// probes' cache is for the hardware report.
Next MainLoop(SessionState& s, ProbeCache& probes);
Next RedrawAll(SessionState& s);
Next RedrawWorkArea(SessionState& s);
Next RedrawLists(SessionState& s);

}  // namespace zym
