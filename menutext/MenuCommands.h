// zymmenu's menu commands: --export, --import, --list and --restore, over
// the drives the interpreter would run the menu on. Each returns the exit
// status (0, or 1 with the reason on standard error).
#pragma once

#include <ctime>
#include <string>

#include "platform/common/DosPath.h"

namespace zym::menutext {

constexpr int kCommandFailed = 1;

// To `target` (a host file), or standard output for "" and "-".
int ExportCommand(const machine::DosDriveTable& drives, const std::string& target);
// From `source` (a host file, "-" for standard input). `now` names the
// backup of the menu it replaces.
int ImportCommand(const machine::DosDriveTable& drives, const std::string& source,
                  std::time_t now);
int ListCommand(const machine::DosDriveTable& drives, bool byCount);
// The newest backup, or the one named (its folder name under
// C:\ZYM\MENU\BACKUP).
// Import and restore refuse while a session holds the menu (status 75,
// the interpreter's "menu in use").
int RestoreCommand(const machine::DosDriveTable& drives, const std::string& backup,
                   std::time_t now);

}  // namespace zym::menutext
