#include "interpreter/DriveCheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zym::interpreter {
namespace {

constexpr mode_t kDirectoryMode = 0777;  // narrowed by the umask

bool MakeDirectories(const std::string& path, std::string* reason) {
  for (std::size_t slash = 1; slash != std::string::npos;) {
    slash = path.find('/', slash + 1);
    std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), kDirectoryMode) != 0 && errno != EEXIST) {
      *reason = std::strerror(errno);
      return false;
    }
  }
  return true;
}

}  // namespace

DriveCheck CheckDriveDirectory(const std::string& hostDirectory, bool create,
                               std::string* reason) {
  struct stat st;
  if (stat(hostDirectory.c_str(), &st) != 0) {
    if (!create) return DriveCheck::Missing;
    if (!MakeDirectories(hostDirectory, reason)) return DriveCheck::CannotCreate;
    if (stat(hostDirectory.c_str(), &st) != 0) return DriveCheck::Missing;
  }
  if (!S_ISDIR(st.st_mode)) return DriveCheck::NotADirectory;
  if (access(hostDirectory.c_str(), W_OK | X_OK) != 0) return DriveCheck::NotWritable;
  return DriveCheck::Ready;
}

std::string DriveCheckMessage(char drive, const std::string& hostDirectory,
                              DriveCheck check, const std::string& reason) {
  std::string what = std::string("drive ") + drive + ": directory " + hostDirectory;
  switch (check) {
    case DriveCheck::Ready: return "";
    case DriveCheck::Missing: return what + " does not exist";
    case DriveCheck::NotADirectory: return what + " is not a directory";
    case DriveCheck::NotWritable: return what + " is not writable";
    case DriveCheck::CannotCreate: return "cannot create " + what + ": " + reason;
  }
  return "";
}

}  // namespace zym::interpreter
