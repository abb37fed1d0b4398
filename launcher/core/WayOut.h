// What every way out of the launcher shares (a launch, "Exit to DOS",
// "Turn OFF", the DOS shell): the current group remembered and the files
// closed.
#pragma once

#include "core/SessionState.h"

namespace zym {

// With Memory "ON" the current group is written to LastGroupFile, so the
// next run starts with it.
void RememberCurrentGroup(SessionState& s);
// Closes the two files that stay open while the launcher runs, then
// whatever else is still open.
void CloseEveryFile(SessionState& s);

}  // namespace zym
