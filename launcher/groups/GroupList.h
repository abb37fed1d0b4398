// The group list on the left of the main screen.
#pragma once

#include "core/Flow.h"
#include "core/SessionState.h"

namespace zym {

// Lamps and names of slots 2 to 15 and the lamp of slot 1.
void DrawGroupList(SessionState& s);

// A click on row `row`: makes an in-use group current (RedrawLists), or
// does nothing (MainLoop).
Next SelectGroup(SessionState& s, int row);

}  // namespace zym
