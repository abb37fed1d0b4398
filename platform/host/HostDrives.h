// The drives and open files of the launcher on the host.
#pragma once

#include "platform/common/DosFiles.h"
#include "platform/common/DosPath.h"

namespace machine::host {

// The drives handed over by the interpreter that started the launcher.
DosDriveTable& Drives();
DosFileTable& Files();

}  // namespace machine::host
