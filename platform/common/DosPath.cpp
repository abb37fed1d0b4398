/*
 * Turns DOS paths into places in the host's file system in two stages. The text is first reduced
 * to a drive and a list of components from its root, without touching the disk; the list is then
 * walked one directory at a time, matching names without regard to ASCII case. Resolving a file
 * and changing directory share both stages. The caller's drive table supplies the current drive
 * and directories, and is written only when a change of directory or drive succeeds.
 */
#include "platform/common/DosPath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#include "platform/Machine.h"
#include "platform/common/CodePage437.h"

namespace machine {
namespace {

constexpr char kSeparator = '\\';
constexpr std::size_t kMaxComponentBytes = 255;

// Bytes from 0x80 up pass, as they are code page 437 characters; the parameter is unsigned so that
// they don't compare as negative and fall under 0x20.
bool IsRefusedByte(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    case '/': case '*': case '?': case '"': case '<': case '>': case '|':
    case ':':
      return true;
    default:
      return false;
  }
}

char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only A to Z fold; the bytes of other UTF-8 letters must match exactly. The test for b's
// terminator comes first, so a shorter b is never read past its end.
bool SameNameIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0' || FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return b[i] == '\0';
}

bool IsDirectory(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The host entry of `directory` named `name` in any case: an exact match
// wins, otherwise the first in byte order, so the choice never depends on
// the order the host lists them in. Entries that are not directories are
// skipped when `wantDirectory`.
bool FindEntry(const std::string& directory, const std::string& name,
               bool wantDirectory, std::string* found) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return false;
  bool any = false;
  while (const dirent* entry = readdir(dir)) {
    if (!SameNameIgnoringCase(name, entry->d_name)) continue;
    std::string candidate = entry->d_name;
    if (wantDirectory && !IsDirectory(directory + "/" + candidate)) continue;
    if (candidate == name) {
      *found = candidate;
      any = true;
      break;
    }
    // With README and Readme on the host and "readme" asked for, README wins, since 'E' sorts
    // before 'e'.
    if (!any || candidate < *found) *found = candidate;
    any = true;
  }
  closedir(dir);
  return any;
}

// The path's drive and its components from the root, "." and ".." applied.
int ParseDosPath(const DosDriveTable& table, const std::string& dosPath,
                 int* drive, std::vector<std::string>* components,
                 std::string* lastAsWritten) {
  if (dosPath.empty()) return kErrorBadFileName;
  std::size_t pos = 0;
  *drive = table.current;
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    *drive = DosDriveIndex(dosPath[0]);
    if (*drive < 0) return kErrorBadFileName;
    pos = 2;
  }
  // Starts after the drive prefix, so the colon of "C:" passes while a later one is refused.
  for (std::size_t i = pos; i < dosPath.size(); ++i)
    if (IsRefusedByte(static_cast<unsigned char>(dosPath[i])))
      return kErrorBadFileName;
  const DosDrive& d = table.drives[*drive];
  if (!d.present) return kErrorPathNotFound;

  components->clear();
  // Without a leading backslash the path continues from the named drive's own current directory,
  // even when another drive is the current one.
  if (pos < dosPath.size() && dosPath[pos] == kSeparator) {
    ++pos;
  } else {
    *components = d.currentDir;
  }
  std::string rest = dosPath.substr(pos);
  // Nothing is left of "C:" or "\" alone; DosChangeDirectory adds a "." to get the root past this
  // test.
  if (rest.empty()) return kErrorBadFileName;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = rest.find(kSeparator, start);
    std::string part = rest.substr(start, end == std::string::npos
                                              ? std::string::npos
                                              : end - start);
    // A doubled or trailing backslash leaves an empty part.
    if (part.empty()) return kErrorBadFileName;
    if (part.size() > kMaxComponentBytes) return kErrorBadFileName;
    // Applied to the list alone: from A\B, "..\C" gives A\C, and a component removed here is never
    // looked for on the disk. Going above the root is an error.
    if (part == "..") {
      if (components->empty()) return kErrorPathNotFound;
      components->pop_back();
    } else if (part != ".") {
      components->push_back(part);
    }
    // The list can't show how the path ended: "A\." and "A" both give A, so the last part is also
    // returned raw.
    if (end == std::string::npos) {
      *lastAsWritten = part;
      break;
    }
    start = end + 1;
  }
  return kOk;
}

// Walks `components` from the drive's root, each one a directory.
int WalkDirectories(const DosDrive& drive,
                    const std::vector<std::string>& components,
                    std::size_t count, std::string* hostDirectory) {
  // Tested apart from the walk, so that a missing root reports the drive as not ready and not a
  // path as not found. With a count of 0 the root itself is the result.
  if (!IsDirectory(drive.hostRoot)) return kErrorDiskNotReady;
  std::string host = drive.hostRoot;
  for (std::size_t i = 0; i < count; ++i) {
    std::string found;
    if (!FindEntry(host, Cp437ToUtf8(components[i]), true, &found))
      return kErrorPathNotFound;
    host += "/" + found;
  }
  *hostDirectory = host;
  return kOk;
}

}  // namespace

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
  if (last == "." || last == ".." || components.empty())
    return kErrorBadFileName;
  std::string directory;
  code = WalkDirectories(table.drives[drive], components,
                         components.size() - 1, &directory);
  if (code != kOk) return code;
  std::string hostName = Cp437ToUtf8(components.back());
  std::string found;
  resolved->hostDirectory = directory;
  resolved->name = last;
  // A missing file is no error: the path then carries the name as asked for, converted to UTF-8,
  // in a directory that was found. The fields are written only once the walk has succeeded.
  resolved->exists = FindEntry(directory, hostName, false, &found);
  resolved->hostPath = directory + "/" + (resolved->exists ? found : hostName);
  return kOk;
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
  // Drops trailing backslashes, which the parser would refuse, but stops at "\" and "X:\", where
  // the backslash means the root.
  while (path.size() > 1 && path.back() == kSeparator &&
         !(path.size() == 3 && path[1] == ':'))
    path.pop_back();
  bool toRoot = path == "\\" || (path.size() == 3 && path[1] == ':' &&
                                 path[2] == kSeparator);
  if (toRoot) path += ".";
  int code = ParseDosPath(*table, path, &drive, &components, &last);
  if (code != kOk) return code;
  std::string directory;
  code = WalkDirectories(table->drives[drive], components, components.size(),
                         &directory);
  if (code != kOk) return code;
  // Stored only after the walk found each directory, so a failed change keeps the old one. The
  // current drive stays as it was, even when the path names another.
  table->drives[drive].currentDir = components;
  return kOk;
}

bool DosSelectDrive(DosDriveTable* table, int drive) {
  if (drive < 0 || drive >= kDriveCount || !table->drives[drive].present)
    return false;
  table->current = drive;
  return true;
}

}  // namespace machine
