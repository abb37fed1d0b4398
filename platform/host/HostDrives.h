// The drives and open files of the launcher on the host.
#pragma once

#include "platform/common/DosFiles.h"
#include "platform/common/DosPath.h"

namespace machine::host {

// The drives of the running launcher, the interpreter's as they stood at
// its start (BeginLauncherRun).
DosDriveTable& Drives();
DosFileTable& Files();

}  // namespace machine::host
