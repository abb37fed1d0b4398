// A directory holding the two drive directories and a file beside them
// that no DOS path may reach, and the paths that try.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "dos/DosPath.h"
#include "tests/support/ZymTest.h"

namespace reliability {

inline const std::string kSecret = "not for the launcher";

struct OuterDirectory {
  OuterDirectory();
  zymtest::TempDrive outer;  // its root holds C/, D/ and the secret
  std::string c, d;          // the drives' host directories
  std::string secret;
  std::set<std::string> planted;  // what lies beside the drives at the start

  // C: and D: present, C:\ZYM\MENU current, as the launcher starts.
  machine::DosDriveTable Table() const;
  bool InsideADrive(const std::string& hostPath) const;
  // Every path below the outer root that is not inside a drive.
  std::set<std::string> EntriesOutsideTheDrives() const;
};

struct HostilePath {
  std::string label;
  std::string dos;
  bool refused;  // must fail; otherwise it may also resolve inside a drive
};

std::vector<HostilePath> HostilePaths();

}  // namespace reliability
