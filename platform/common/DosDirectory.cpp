/*
 * Carries out directory and whole-file operations on DOS paths with POSIX calls. Each operation
 * first resolves its path through DosResolveFile and passes a failure code straight back; after
 * that it works on the host path and reports failures as DOS codes. The drive table is only read,
 * and no state is kept between calls.
 */
#include "platform/common/DosDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/Machine.h"
#include "platform/common/DosFiles.h"

namespace machine {
namespace {

// Makes a rename or a removal that just happened survive a crash.
void SyncDirectory(const std::string& hostDirectory) {
  // The entry's name lives in the directory, so that is what gets synced. Failures are ignored
  // because the change itself has already been made.
  int fd = open(hostDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

constexpr mode_t kNewDirectoryMode = 0777;  // narrowed by the umask

}  // namespace

int DosMakeDirectory(const DosDriveTable& drives, const std::string& dosPath) {
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  if (code != kOk) return code;
  struct stat st;
  if (path.exists) {
    // Making a directory that is already there succeeds; a file of that name is an error.
    if (stat(path.hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return kOk;
    return kErrorPathFileAccess;
  }
  // EEXIST is accepted because the name may have appeared since the path was resolved.
  if (mkdir(path.hostPath.c_str(), kNewDirectoryMode) != 0 && errno != EEXIST)
    return DosErrorFromErrno(errno, true);
  return kOk;
}

int DosListDirectory(const DosDriveTable& drives, const std::string& dosPath,
                     bool files, std::vector<std::string>* names) {
  names->clear();
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  if (code != kOk) return code;
  if (!path.exists) return kErrorPathNotFound;
  DIR* dir = opendir(path.hostPath.c_str());
  if (dir == nullptr) return DosErrorFromErrno(errno, true);
  while (const dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // lstat does not follow symbolic links, so a link appears in neither listing. An entry that
    // has vanished since readdir is skipped.
    if (lstat((path.hostPath + "/" + name).c_str(), &st) != 0) continue;
    if (files ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode)) names->push_back(name);
  }
  closedir(dir);
  // readdir promises no order, so sorting makes the listing repeatable.
  std::sort(names->begin(), names->end());
  return kOk;
}

int DosReadWholeFile(const DosDriveTable& drives, const std::string& dosPath,
                     std::size_t maxBytes, bool* exists, std::string* bytes) {
  bytes->clear();
  *exists = false;
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  // An absent file is no error: the code is kOk, with *exists false and the bytes empty.
  if (code != kOk || !path.exists) return code;
  // O_NONBLOCK keeps the open from hanging on a pipe without a writer; the fstat check then turns
  // away anything but a regular file.
  int fd = open(path.hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return DosErrorFromErrno(errno, true);
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return kErrorPathFileAccess;
  }
  *exists = true;
  // Sized to the limit first and trimmed to what was read below. A longer file is cut at maxBytes
  // without an error.
  bytes->resize(maxBytes);
  std::size_t total = 0;
  while (total < maxBytes) {
    ssize_t n = read(fd, bytes->data() + total, maxBytes - total);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The bytes read before the error are kept, so the caller must check the code.
      code = DosErrorFromErrno(errno);
      break;
    }
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  close(fd);
  bytes->resize(total);
  return code;
}

int DosRenameEntry(const DosDriveTable& drives, const std::string& fromDosPath,
                   const std::string& toDosPath) {
  DosResolvedPath from, to;
  int code = DosResolveFile(drives, fromDosPath, &from);
  if (code == kOk) code = DosResolveFile(drives, toDosPath, &to);
  if (code != kOk) return code;
  if (!from.exists) return kErrorFileNotFound;
  // rename would silently replace an existing file, so a taken target name is refused beforehand.
  if (to.exists) return kErrorPathFileAccess;
  if (rename(from.hostPath.c_str(), to.hostPath.c_str()) != 0) return DosErrorFromErrno(errno, true);
  SyncDirectory(to.hostDirectory);
  return kOk;
}

int DosRemoveFile(const DosDriveTable& drives, const std::string& dosPath) {
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  if (code != kOk) return code;
  if (!path.exists) return kOk;
  // A file that is already gone counts as removed, here as in the check above.
  if (unlink(path.hostPath.c_str()) != 0 && errno != ENOENT)
    return DosErrorFromErrno(errno);
  SyncDirectory(path.hostDirectory);
  return kOk;
}

}  // namespace machine
