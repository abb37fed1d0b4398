// zymmenu --guard-maintenance on|off: the setting that puts Maintenance
// behind the configuration password too, for a kiosk where adding a
// program (a shell) must be as closed as the setup screen.
#pragma once

#include "interpreter/Drives.h"

namespace zym::interpreter {

// Writes the setting into drive C:'s ZYMMENU.CFG ("ON" or "OFF"), holding
// the menu as a session does: refused while one runs there, and where
// there is no menu yet. Says what it did in one line; returns the exit
// status (0 done, 1 refused or failed, kMenuInUseStatus in use).
int GuardMaintenanceCommand(const DosDriveTable& drives, bool on);

}  // namespace zym::interpreter
