// Where drives C: and D: live on the host.
#pragma once

#include <string>
#include <utility>

#include "dos/DosPath.h"

namespace zym::interpreter {

using machine::DosChangeDirectory;
using machine::DosDrive;
using machine::DosDriveIndex;
using machine::DosDriveTable;
using machine::DosResolvedPath;
using machine::DosResolveFile;
using machine::DosSelectDrive;
using machine::kDriveC;

constexpr int kDriveD = 3;

// The environment the user may set instead of zymmenu's options.
constexpr char kDriveCVariable[] = "ZYM_DRIVE_C";
constexpr char kDriveDVariable[] = "ZYM_DRIVE_D";

// The menu directory, the launcher's current directory when it starts.
constexpr char kMenuDirectory[] = "C:\\ZYM\\MENU";

struct DriveSettings {
  std::string hostC;
  std::string hostD;  // empty: the machine has no drive D:
};

// $XDG_DATA_HOME/zymmenu, or ~/.local/share/zymmenu.
std::string DefaultDataDirectory();

// The drives from the environment, else the defaults under the data
// directory (both drives).
DriveSettings DriveSettingsFromEnvironment();

// A drive table with C: (and D: when set) present and nothing changed to.
DosDriveTable DriveTableFor(const DriveSettings& settings);

// The current directory of a drive as DOS shows it: "C:\ZYM\MENU".
std::string CurrentDirectoryText(const DosDriveTable& table, int drive);

// The host directory that the current directory of the current drive is;
// empty when it no longer exists.
std::string CurrentHostDirectory(const DosDriveTable& table);

// That directory held open: programs are started in it by its descriptor,
// and their files looked up from it, so a link swapped in for it by name
// afterwards changes nothing. `fd` is -1 when it no longer exists.
class HostDirectory {
 public:
  HostDirectory() = default;
  HostDirectory(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  HostDirectory(HostDirectory&& other) noexcept;
  HostDirectory& operator=(HostDirectory&& other) noexcept;
  HostDirectory(const HostDirectory&) = delete;
  HostDirectory& operator=(const HostDirectory&) = delete;
  ~HostDirectory();

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }  // for messages and DOSBox

 private:
  int fd_ = -1;
  std::string path_;
};

// *code (when given): kOk, or why it could not be opened.
HostDirectory OpenCurrentHostDirectory(const DosDriveTable& table, int* code = nullptr);

}  // namespace zym::interpreter
