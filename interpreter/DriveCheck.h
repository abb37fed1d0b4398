// Checks the drive directories before the first line runs.
#pragma once

#include <string>

#include "interpreter/Drives.h"

namespace zym::interpreter {

enum class DriveCheck { Ready, Missing, NotADirectory, NotWritable, CannotCreate };

// A directory the user named must exist; a default one is created (with
// its parents) when missing. `reason` gets the host's word on a failure.
DriveCheck CheckDriveDirectory(const std::string& hostDirectory, bool create, std::string* reason);

// One line for the user: "drive C: directory /x does not exist".
std::string DriveCheckMessage(char drive, const std::string& hostDirectory, DriveCheck check,
                              const std::string& reason);

// Whether a new file can be written beside the DOS file `dosFile` (in its
// directory): a probe file of one sector created, written, flushed and
// removed there, beneath the drive's root, and the file itself writable
// when it exists. "" when it can; otherwise one line naming the DOS path,
// its host path and the host's reason: "C:\ZYM\MENU\ZYMMENU.BAT
// (/x/ZYM/MENU/ZYMMENU.BAT) cannot be written: No space left on device".
// `directoryOnly` names the directory rather than the file.
std::string WriteProblem(const DosDriveTable& drives, const std::string& dosFile,
                         bool directoryOnly);

}  // namespace zym::interpreter
