// zymmenu's menu commands: --export, --import, --check, --list and
// --restore, over the drives the interpreter would run the menu on. Each
// returns the exit status: 0, or one of those below with the reason on
// standard error.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "dos/DosPath.h"
#include "interpreter/Options.h"
#include "menutext/MenuExport.h"

namespace zym::menutext {

// Refused (no menu yet, no such backup).
constexpr int kCommandFailed = 1;
// sysexits' EX_DATAERR: the text is not a valid menu; nothing changed.
constexpr int kInvalidMenuStatus = 65;
// sysexits' EX_IOERR: a file or the drive could not be read or written.
constexpr int kIoFailureStatus = 74;

// To `target` (a host file, written whole or not at all), or standard
// output for "" and "-".
int ExportCommand(const machine::DosDriveTable& drives, const std::string& target,
                  const ExportOptions& options = {});
// From `source` (a host file, "-" for standard input). `now` names the
// backup of the menu it replaces. `keepStats`: each program keeps the
// launch count and date the drive has for its group and slot. The oldest
// backups beyond `keepBackups` are removed after it.
int ImportCommand(const machine::DosDriveTable& drives, const std::string& source, std::time_t now,
                  bool keepStats = false, int keepBackups = interpreter::kDefaultKeepBackups);
// Reads and checks `source` as an import does, touching no drive.
int CheckCommand(const std::string& source);

struct ListOptions {
  bool byCount = false;
  interpreter::ListFormat format = interpreter::ListFormat::Text;
  bool groupsOnly = false;
};
int ListCommand(const machine::DosDriveTable& drives, const ListOptions& options);
inline int ListCommand(const machine::DosDriveTable& drives, bool byCount) {
  return ListCommand(drives, ListOptions{byCount});
}
// One line per backup, oldest first: folder, sequence number, when, what
// made it, its groups and programs.
int ListBackupsCommand(const machine::DosDriveTable& drives);
// The newest backup, or the one named (its folder name under
// C:\ZYM\MENU\BACKUP).
// Import and restore refuse while a session holds the menu (status 75,
// the interpreter's "menu in use").
int RestoreCommand(const machine::DosDriveTable& drives, const std::string& backup, std::time_t now,
                   int keepBackups = interpreter::kDefaultKeepBackups);

// Finishes or undoes a change of the menu's files that a kill or a power
// cut broke off, and the record writes broken off (every command here does
// it first, and the session at its start). The lines to say in *said;
// false when it could not be done.
bool SettleMenuChange(const machine::DosDriveTable& drives, std::vector<std::string>* said);

}  // namespace zym::menutext
