// Checks the drive directories before the first line runs.
#pragma once

#include <string>

namespace zym::interpreter {

enum class DriveCheck { Ready, Missing, NotADirectory, NotWritable, CannotCreate };

// A directory the user named must exist; a default one is created (with
// its parents) when missing. `reason` gets the host's word on a failure.
DriveCheck CheckDriveDirectory(const std::string& hostDirectory, bool create,
                               std::string* reason);

// One line for the user: "drive C: directory /x does not exist".
std::string DriveCheckMessage(char drive, const std::string& hostDirectory,
                              DriveCheck check, const std::string& reason);

}  // namespace zym::interpreter
