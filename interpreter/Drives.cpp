/*
 * Sets up the drive table from the environment and answers questions about the current directory.
 * DriveSettingsFromEnvironment picks the host directories, DriveTableFor turns them into drives
 * with C current, and the functions after it read such a table. HostDirectory owns an open
 * descriptor: moving it hands the descriptor over, and the last holder closes it.
 */
#include "interpreter/Drives.h"

#include <unistd.h>

#include <cstdlib>

#include "interpreter/HostText.h"
#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

// The root of a drive as a directory name for CD: "\" plus the components.
std::string DirectoryPath(const DosDrive& drive) {
  std::string path = "\\";
  for (std::size_t i = 0; i < drive.currentDir.size(); ++i) {
    if (i > 0) path += '\\';
    path += drive.currentDir[i];
  }
  return path;
}

}  // namespace

std::string DefaultDataDirectory() {
  std::string xdg = EnvironmentValue("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks.
  if (!xdg.empty() && xdg[0] == '/') return xdg + "/zymmenu";
  std::string home = EnvironmentValue("HOME");
  return (home.empty() ? std::string(".") : home) + "/.local/share/zymmenu";
}

DriveSettings DriveSettingsFromEnvironment() {
  DriveSettings settings;
  std::string data = DefaultDataDirectory();
  settings.hostC = EnvironmentValue(kDriveCVariable);
  if (settings.hostC.empty()) settings.hostC = data + "/C";
  // Read with getenv to tell unset from empty: unset means the default directory, while an empty
  // value stays empty and DriveTableFor then leaves drive D absent.
  const char* d = std::getenv(kDriveDVariable);
  settings.hostD = d ? d : data + "/D";
  return settings;
}

DosDriveTable DriveTableFor(const DriveSettings& settings) {
  DosDriveTable table;
  table.drives[kDriveC].present = true;
  table.drives[kDriveC].hostRoot = settings.hostC;
  if (!settings.hostD.empty()) {
    table.drives[kDriveD].present = true;
    table.drives[kDriveD].hostRoot = settings.hostD;
  }
  table.current = kDriveC;
  return table;
}

std::string CurrentDirectoryText(const DosDriveTable& table, int drive) {
  return std::string(1, static_cast<char>('A' + drive)) + ":" + DirectoryPath(table.Drive(drive));
}

std::string CurrentHostDirectory(const DosDriveTable& table) {
  std::string directory;
  if (DosResolveCurrentDirectory(table, &directory) != machine::kOk) return "";
  return directory;
}

HostDirectory::HostDirectory(HostDirectory&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

HostDirectory& HostDirectory::operator=(HostDirectory&& other) noexcept {
  // Without this test a move onto itself would close the descriptor and then keep its number.
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

HostDirectory::~HostDirectory() {
  if (fd_ >= 0) close(fd_);
}

HostDirectory OpenCurrentHostDirectory(const DosDriveTable& table, int* code) {
  int fd = -1;
  std::string path;
  int opened = machine::DosOpenCurrentDirectory(table, &fd, &path);
  // Set on success too, and before the early return, so the caller can learn why the result is
  // empty.
  if (code != nullptr) *code = opened;
  if (opened != machine::kOk) return {};
  return HostDirectory(fd, path);
}

}  // namespace zym::interpreter
