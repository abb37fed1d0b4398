// The drives and open files of the launcher on the host.
#pragma once

#include "dos/DosFiles.h"
#include "dos/DosPath.h"

namespace machine::host {

// The drives of the running launcher: the session's own table, lent for
// the run (BeginLauncherRun); between runs a table of our own.
DosDriveTable& Drives();
void UseDrives(DosDriveTable* drives);
DosFileTable& Files();

}  // namespace machine::host
