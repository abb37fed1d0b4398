/*
 * Finds out in advance whether the host directories behind the drives can be used, and words the
 * failures for the user. CheckDriveDirectory looks at a drive's root, creating it on request, and
 * returns a code that DriveCheckMessage turns into a line of text. WriteProblem goes further and
 * really writes: it resolves a DOS file, opens its directory and tries out a probe file there,
 * since permission bits alone do not show a full disk.
 */
#include "interpreter/DriveCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dos/CodePage437.h"
#include "dos/DosFiles.h"
#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

constexpr mode_t kDirectoryMode = 0777;  // narrowed by the umask
constexpr mode_t kProbeMode = 0600;
// One sector: a full disk refuses it where an empty file might still fit.
constexpr std::size_t kProbe_bytes = machine::kSector_bytes;

std::string HostName(const std::string& hostPath) {
  return hostPath.substr(hostPath.rfind('/') + 1);
}

// For "/a/b" it makes "/a", then "/a/b". EEXIST passes even when the name is a plain file; the
// caller's S_ISDIR test catches that for the last component. Directories made before a failure
// stay.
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

DriveCheck CheckDriveDirectory(const std::string& hostDirectory, bool create, std::string* reason) {
  struct stat st;
  if (stat(hostDirectory.c_str(), &st) != 0) {
    if (!create) return DriveCheck::Missing;
    if (!MakeDirectories(hostDirectory, reason)) return DriveCheck::CannotCreate;
    // The first stat failed, so st must be filled anew for the tests below. This one can still
    // fail: mkdir reports EEXIST for a symbolic link whose target is gone.
    if (stat(hostDirectory.c_str(), &st) != 0) return DriveCheck::Missing;
  }
  if (!S_ISDIR(st.st_mode)) return DriveCheck::NotADirectory;
  // Adding an entry to a directory takes search permission as well as write permission.
  if (access(hostDirectory.c_str(), W_OK | X_OK) != 0) return DriveCheck::NotWritable;
  return DriveCheck::Ready;
}

std::string DriveCheckMessage(char drive, const std::string& hostDirectory, DriveCheck check,
                              const std::string& reason) {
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

std::string WriteProblem(const DosDriveTable& drives, const std::string& dosFile,
                         bool directoryOnly) {
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosFile, &path);
  std::string dosName = directoryOnly ? dosFile.substr(0, dosFile.rfind('\\')) : dosFile;
  auto problem = [&](const std::string& host, const std::string& reason) {
    return machine::Cp437ToUtf8(dosName) + " (" + host + ") cannot be written: " + reason;
  };
  if (code == machine::kErrorPathNotFound || code == machine::kErrorDiskNotReady)
    return problem(drives.drives[kDriveC].hostRoot, "no such directory");
  if (code != machine::kOk)
    return problem(drives.drives[kDriveC].hostRoot, machine::DosErrorText(code));
  std::string host = directoryOnly ? path.hostDirectory : path.hostPath;
  int directory = DosOpenResolved(drives, path, true, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return problem(host, std::strerror(errno));
  std::string reason;
  std::string probe = ".zymmenu-probe" + std::to_string(getpid());
  int fd = openat(directory, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kProbeMode);
  if (fd < 0) {
    reason = std::strerror(errno);
  } else {
    char sector[kProbe_bytes] = {};
    // A short write sets no errno, so a zero left here is told as ENOSPC, while a failed write or
    // fsync keeps its own error.
    errno = 0;
    if (write(fd, sector, sizeof sector) != static_cast<ssize_t>(sizeof sector) || fsync(fd) != 0)
      reason = std::strerror(errno == 0 ? ENOSPC : errno);
    close(fd);
    unlinkat(directory, probe.c_str(), 0);
  }
  struct stat st;
  // A writable directory says nothing about a file already in it. faccessat comes last in the
  // chain, so the errno read below is its own.
  if (reason.empty() && !directoryOnly && path.exists &&
      fstatat(directory, HostName(path.hostPath).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISREG(st.st_mode) && faccessat(directory, HostName(path.hostPath).c_str(), W_OK, 0) != 0)
    reason = std::strerror(errno);
  close(directory);
  return reason.empty() ? "" : problem(host, reason);
}

}  // namespace zym::interpreter
