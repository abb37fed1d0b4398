// The idle action of the main screen.
#pragma once

#include "core/Flow.h"
#include "core/SessionState.h"

namespace zym {

constexpr int kSaverOffPostponement_s = 150000;

// MainLoop when the saver is off; RedrawAll once the blank screen ends.
Next ScreenSaver(SessionState& s);

}  // namespace zym
