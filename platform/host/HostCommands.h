// The command interpreter inside the launcher (its DOS shell) runs DOS
// programs, and the DOS shell itself, as the session's interpreter does.
#pragma once

#include "interpreter/DosMachine.h"

namespace machine::host {

// The session's DOS settings, for DosRunCommand and DosStartShell. Called
// once by zymmenu's main before the first line runs.
void UseDosMachine(const zym::interpreter::DosMachine& dos);

}  // namespace machine::host
