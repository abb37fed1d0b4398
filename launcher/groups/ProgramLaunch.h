// Launching a program: the click on a program row.
#pragma once

#include "core/Flow.h"
#include "core/SessionState.h"

namespace zym {

// Uses SelectedRow and CurrentGroup. MainLoop when nothing happens,
// RedrawWorkArea after a refused password, EndProgram after a launch.
Next LaunchProgram(SessionState& s);

}  // namespace zym
