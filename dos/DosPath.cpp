#include "dos/DosPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "dos/Beneath.h"
#include "dos/CodePage437.h"
#include "dos/DosFiles.h"
#include "platform/Machine.h"

namespace machine {
namespace {

constexpr char kSeparator = '\\';
constexpr std::size_t kMaxComponent_bytes = 255;

bool IsRefusedByte(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    case '/':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
    case ':': return true;
    default: return false;
  }
}

// A descriptor closed when it goes out of scope.
struct Descriptor {
  int fd = -1;
  explicit Descriptor(int f) : fd(f) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

std::string Join(const std::string& directory, const std::string& name) {
  return directory.empty() ? name : directory + "/" + name;
}

// An open beneath the root that failed because the entry, or a way to it
// inside the drive, is not there; any other failure (no descriptors left,
// no memory, a disk error) is reported as what it is.
bool IsAbsence(int error) {
  return error == ENOENT || error == ENOTDIR || error == EXDEV || error == ELOOP;
}

// Notes in *error (once) the code of a failed open that was not an absence.
void NoteFailure(int* error) {
  if (*error == kOk && !IsAbsence(errno)) *error = DosErrorFromErrno(errno, true);
}

// The code of a drive whose root cannot be opened: gone, or a failure of
// the open itself.
int RootFailure(int error) {
  return IsAbsence(error) ? kErrorDiskNotReady : DosErrorFromErrno(error, true);
}

// The host entry of the directory `relativeDirectory` (beneath `rootFd`)
// named `name` in any case. Where several host names are that one DOS
// name, the first in byte order is the one, whichever spelling the caller
// used (SameDosName). When `wantDirectory`, only entries that lead to a
// directory beneath the root count. False when there is none; *error is
// then the code of a failure that kept it from being looked for, else kOk.
bool FindEntry(int rootFd, const std::string& relativeDirectory, const std::string& name,
               bool wantDirectory, std::string* found, int* error) {
  *error = kOk;
  // The name in capitals sorts first of all its spellings: when it is
  // there, one open beneath the root answers without reading the directory.
  const std::string first = DosNameInCapitals(name);
  {
    Descriptor exact(OpenBeneath(
        rootFd, Join(relativeDirectory, first),
        wantDirectory ? O_PATH | O_DIRECTORY | O_CLOEXEC : O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (exact.fd >= 0) {
      *found = first;
      return true;
    }
    NoteFailure(error);
  }
  int fd = OpenBeneath(rootFd, relativeDirectory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    NoteFailure(error);
    return false;
  }
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    NoteFailure(error);
    close(fd);
    return false;
  }
  bool any = false;
  while (const dirent* entry = readdir(dir)) {
    std::string candidate = entry->d_name;
    if (!SameDosName(name, candidate) || (any && candidate >= *found)) continue;
    if (wantDirectory) {
      Descriptor d(OpenBeneath(rootFd, Join(relativeDirectory, candidate),
                               O_PATH | O_DIRECTORY | O_CLOEXEC));
      if (d.fd < 0) {
        NoteFailure(error);
        continue;
      }
    }
    *found = candidate;
    any = true;
  }
  closedir(dir);
  // Found after all: what failed on the way did not matter.
  if (any) *error = kOk;
  return any;
}

int OpenRoot(const DosDrive& drive) {
  return open(drive.hostRoot.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The path's drive and its components from the root, "." and ".." applied.
int ParseDosPath(const DosDriveTable& table, const std::string& dosPath, int* drive,
                 std::vector<std::string>* components, std::string* lastAsWritten) {
  if (dosPath.empty()) return kErrorBadFileName;
  std::size_t pos = 0;
  *drive = table.current;
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    *drive = DosDriveIndex(dosPath[0]);
    if (*drive < 0) return kErrorBadFileName;
    pos = 2;
  }
  for (std::size_t i = pos; i < dosPath.size(); ++i)
    if (IsRefusedByte(static_cast<unsigned char>(dosPath[i]))) return kErrorBadFileName;
  const DosDrive& d = table.Drive(*drive);
  if (!d.present) return kErrorPathNotFound;

  components->clear();
  if (pos < dosPath.size() && dosPath[pos] == kSeparator) {
    ++pos;
  } else {
    *components = d.currentDir;
  }
  std::string rest = dosPath.substr(pos);
  if (rest.empty()) return kErrorBadFileName;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = rest.find(kSeparator, start);
    std::string part =
        rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty()) return kErrorBadFileName;
    if (part.size() > kMaxComponent_bytes) return kErrorBadFileName;
    if (part == "..") {
      if (components->empty()) return kErrorPathNotFound;
      components->pop_back();
    } else if (part != ".") {
      components->push_back(part);
    }
    if (end == std::string::npos) {
      *lastAsWritten = part;
      break;
    }
    start = end + 1;
  }
  return kOk;
}

// Walks `components` from the drive's root, each one a directory beneath
// it; `relativeDirectory` gets their host names joined by '/'.
int WalkDirectories(int rootFd, const std::vector<std::string>& components, std::size_t count,
                    std::string* relativeDirectory) {
  if (rootFd < 0) return kErrorDiskNotReady;
  std::string relative;
  // Every component in capitals, each a directory beneath the root: the
  // walk below would find the same, one listing per level.
  for (std::size_t i = 0; i < count; ++i)
    relative = Join(relative, DosNameInCapitals(Cp437ToUtf8(components[i])));
  if (count > 0) {
    Descriptor exact(OpenBeneath(rootFd, relative, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (exact.fd >= 0) {
      *relativeDirectory = relative;
      return kOk;
    }
  }
  relative.clear();
  for (std::size_t i = 0; i < count; ++i) {
    std::string found;
    int error = kOk;
    if (!FindEntry(rootFd, relative, Cp437ToUtf8(components[i]), true, &found, &error))
      return error != kOk ? error : kErrorPathNotFound;
    relative = Join(relative, found);
  }
  *relativeDirectory = relative;
  return kOk;
}

std::string HostPathOf(const DosDrive& drive, const std::string& relative) {
  return relative.empty() ? drive.hostRoot : drive.hostRoot + "/" + relative;
}

}  // namespace

std::string DosNameInCapitals(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

bool SameDosName(const std::string& a, const std::string& b) {
  return DosNameInCapitals(a) == DosNameInCapitals(b);
}

int DosDriveIndex(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  return -1;
}

int DosResolveFile(const DosDriveTable& table, const std::string& dosPath,
                   DosResolvedPath* resolved) {
  int drive = 0;
  std::vector<std::string> components;
  std::string last;
  int code = ParseDosPath(table, dosPath, &drive, &components, &last);
  if (code != kOk) return code;
  // A name that ends in "." or ".." names a directory, not a file.
  if (last == "." || last == ".." || components.empty()) return kErrorBadFileName;
  const DosDrive& d = table.Drive(drive);
  Descriptor root(OpenRoot(d));
  if (root.fd < 0) return RootFailure(errno);
  std::string directory;
  code = WalkDirectories(root.fd, components, components.size() - 1, &directory);
  if (code != kOk) return code;
  std::string hostName = Cp437ToUtf8(components.back());
  std::string found;
  resolved->drive = drive;
  resolved->name = last;
  int error = kOk;
  resolved->exists = FindEntry(root.fd, directory, hostName, false, &found, &error);
  if (error != kOk) return error;
  resolved->relativeDirectory = directory;
  resolved->relativePath = Join(directory, resolved->exists ? found : hostName);
  resolved->hostDirectory = HostPathOf(d, directory);
  resolved->hostPath = HostPathOf(d, resolved->relativePath);
  return kOk;
}

namespace {

// Opens the current drive's root into *root and finds its current
// directory under it, as the host names it.
int WalkCurrentDirectory(const DosDriveTable& table, Descriptor* root, std::string* directory) {
  const DosDrive& d = table.Drive(table.current);
  if (!d.present) return kErrorPathNotFound;
  root->fd = OpenRoot(d);
  if (root->fd < 0) return RootFailure(errno);
  return WalkDirectories(root->fd, d.currentDir, d.currentDir.size(), directory);
}

}  // namespace

int DosResolveCurrentDirectory(const DosDriveTable& table, std::string* hostDirectory) {
  Descriptor root(-1);
  std::string directory;
  int code = WalkCurrentDirectory(table, &root, &directory);
  if (code != kOk) return code;
  *hostDirectory = HostPathOf(table.Drive(table.current), directory);
  return kOk;
}

int DosOpenCurrentDirectory(const DosDriveTable& table, int* fd, std::string* hostDirectory) {
  *fd = -1;
  Descriptor root(-1);
  std::string directory;
  int code = WalkCurrentDirectory(table, &root, &directory);
  if (code != kOk) return code;
  *fd = OpenBeneath(root.fd, directory, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (*fd < 0) return IsAbsence(errno) ? kErrorPathNotFound : DosErrorFromErrno(errno, true);
  *hostDirectory = HostPathOf(table.Drive(table.current), directory);
  return kOk;
}

int DosOpenResolved(const DosDriveTable& table, const DosResolvedPath& resolved, bool directory,
                    int flags, mode_t mode) {
  Descriptor root(OpenRoot(table.Drive(resolved.drive)));
  if (root.fd < 0) return -1;
  return OpenBeneath(root.fd, directory ? resolved.relativeDirectory : resolved.relativePath, flags,
                     mode);
}

std::string DosLastComponent(const std::string& dosPath) {
  std::size_t cut = dosPath.find_last_of("\\:");
  return cut == std::string::npos ? dosPath : dosPath.substr(cut + 1);
}

int DosChangeDirectory(DosDriveTable* table, const std::string& dosPath) {
  int drive = 0;
  std::vector<std::string> components;
  std::string last;
  // "CD \" and "CD X:\" name the root itself; "CD \ZYM\" the folder.
  std::string path = dosPath;
  while (path.size() > 1 && path.back() == kSeparator && !(path.size() == 3 && path[1] == ':'))
    path.pop_back();
  bool toRoot = path == "\\" || (path.size() == 3 && path[1] == ':' && path[2] == kSeparator);
  if (toRoot) path += ".";
  int code = ParseDosPath(*table, path, &drive, &components, &last);
  if (code != kOk) return code;
  Descriptor root(OpenRoot(table->Drive(drive)));
  if (root.fd < 0) return RootFailure(errno);
  std::string directory;
  code = WalkDirectories(root.fd, components, components.size(), &directory);
  if (code != kOk) return code;
  table->Drive(drive).currentDir = components;
  return kOk;
}

bool DosSelectDrive(DosDriveTable* table, int drive) {
  if (drive < 0 || drive >= kDriveCount || !table->Drive(drive).present) return false;
  table->current = drive;
  return true;
}

}  // namespace machine
