/*
 * Carries out directory and whole-file operations on DOS paths. Each operation first resolves its
 * path with DosResolveFile, then works through a descriptor opened by DosOpenResolved. Changes to
 * an entry go through the directory that holds it (OpenHolder) plus the bare host name, while
 * listing and syncing open the directory itself (OpenDirectory). No state is kept between calls,
 * and the descriptors opened here are closed before returning.
 */
#include "dos/DosDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "dos/DosFiles.h"
#include "dos/RecordJournal.h"
#include "platform/Machine.h"

namespace machine {
namespace {

constexpr mode_t kNewDirectoryMode = 0777;  // narrowed by the umask

// The host name of the entry a resolved path names, inside its directory.
std::string HostName(const DosResolvedPath& path) {
  // Relies on hostPath being hostDirectory, a slash and the name: "/d/sub/A.TXT" with "/d/sub"
  // leaves "A.TXT", the 1 skipping the slash.
  return path.hostPath.substr(path.hostDirectory.size() + 1);
}

// The directory that holds a resolved entry, opened beneath the drive's
// root; -1 with the run-time error in *code.
int OpenHolder(const DosDriveTable& drives, const DosResolvedPath& path, int* code) {
  // The `true` asks for the holding directory; calls that want the entry itself pass `false`.
  int fd = DosOpenResolved(drives, path, true, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  *code = fd < 0 ? DosErrorFromErrno(errno, true) : kOk;
  return fd;
}

// The directory `dosPath` itself, opened for reading: a descriptor, or -1
// with *code set.
int OpenDirectory(const DosDriveTable& drives, const std::string& dosPath, int* code) {
  DosResolvedPath path;
  *code = DosResolveFile(drives, dosPath, &path);
  if (*code != kOk) return -1;
  // Resolving succeeds for a name that does not exist yet, as creating needs, so a missing
  // directory has to be turned into an error here.
  if (!path.exists) {
    *code = kErrorPathNotFound;
    return -1;
  }
  int fd = DosOpenResolved(drives, path, false, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) *code = DosErrorFromErrno(errno, true);
  return fd;
}

// A file (flags 0) or an empty directory (AT_REMOVEDIR); one that is not
// there is no error. The removal is flushed when `flush`.
int RemoveEntry(const DosDriveTable& drives, const std::string& dosPath, int flags, bool flush) {
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  if (code != kOk) return code;
  if (!path.exists) return kOk;
  int holder = OpenHolder(drives, path, &code);
  if (holder < 0) return code;
  // ENOENT means the entry went away after it was resolved, which is the result wanted. unlinkat
  // acts on the name itself, so a symbolic link is removed and its target stays.
  if (unlinkat(holder, HostName(path).c_str(), flags) != 0 && errno != ENOENT)
    code = DosErrorFromErrno(errno);
  else if (flush)
    fsync(holder);
  close(holder);
  return code;
}

}  // namespace

int DosMakeDirectory(const DosDriveTable& drives, const std::string& dosPath) {
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  if (code != kOk) return code;
  int holder = OpenHolder(drives, path, &code);
  if (holder < 0) return code;
  struct stat st;
  if (path.exists) {
    // The link itself is examined, not its target, so a symbolic link to a directory does not
    // count as an existing directory.
    bool directory = fstatat(holder, HostName(path).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISDIR(st.st_mode);
    close(holder);
    return directory ? kOk : kErrorPathFileAccess;
  }
  if (mkdirat(holder, HostName(path).c_str(), kNewDirectoryMode) != 0 && errno != EEXIST)
    code = DosErrorFromErrno(errno, true);
  else
    fsync(holder);
  close(holder);
  return code;
}

int DosListDirectory(const DosDriveTable& drives, const std::string& dosPath, bool files,
                     std::vector<std::string>* names) {
  names->clear();
  int code = kOk;
  int fd = OpenDirectory(drives, dosPath, &code);
  if (fd < 0) return code;
  // On success the stream owns `fd`, and closedir closes it; only the failure branch closes it by
  // hand.
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    close(fd);
    return DosErrorFromErrno(errno, true);
  }
  while (const dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // An entry whose status cannot be read, such as one deleted during the listing, is left out
    // instead of failing the whole call. Links are not followed, so they appear neither as files
    // nor as directories.
    if (fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (files ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode)) names->push_back(name);
  }
  closedir(dir);
  std::sort(names->begin(), names->end());
  // One name for each DOS name: the first in byte order, the one it opens.
  std::set<std::string> listed;
  // Needs the sorted order from above: of "MENU.TXT" and "menu.txt" the capitals sort first and
  // are kept, and the second is dropped because its capitalised form is already in `listed`.
  std::vector<std::string> kept;
  for (std::string& name : *names)
    if (listed.insert(DosNameInCapitals(name)).second) kept.push_back(std::move(name));
  *names = std::move(kept);
  return kOk;
}

int DosReadWholeFile(const DosDriveTable& drives, const std::string& dosPath, std::size_t max_bytes,
                     bool* exists, std::string* bytes) {
  bytes->clear();
  *exists = false;
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  // A missing file leaves here with kOk and *exists false, so callers have to look at both.
  if (code != kOk || !path.exists) return code;
  // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO; the S_ISREG test
  // below then turns it away.
  int fd = DosOpenResolved(drives, path, false, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // A link that leads out of the drive is as if the file were not there.
  if (fd < 0) return errno == EXDEV ? kOk : DosErrorFromErrno(errno, true);
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return kErrorPathFileAccess;
  }
  *exists = true;
  // Sized to the limit first and cut to what arrived afterwards, so `max_bytes` is allocated even
  // for a tiny file. A longer file is cut at the limit without an error.
  bytes->resize(max_bytes);
  std::size_t total = 0;
  while (total < max_bytes) {
    ssize_t n = read(fd, bytes->data() + total, max_bytes - total);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      code = DosErrorFromErrno(errno);
      break;
    }
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  close(fd);
  // After a read error the bytes read before it stay in *bytes, with *exists true and the error as
  // the result.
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
  // This has to be refused beforehand, because renameat would silently replace an existing file.
  if (to.exists) return kErrorPathFileAccess;
  int fromHolder = OpenHolder(drives, from, &code);
  if (fromHolder < 0) return code;
  int toHolder = OpenHolder(drives, to, &code);
  if (toHolder >= 0) {
    // Both names are relative to their own open holders, so the rename can also move an entry
    // between directories.
    if (renameat(fromHolder, HostName(from).c_str(), toHolder, HostName(to).c_str()) != 0)
      code = DosErrorFromErrno(errno, true);
    else
      fsync(toHolder);  // the rename survives a crash
    close(toHolder);
  }
  close(fromHolder);
  return code;
}

int DosRemoveFile(const DosDriveTable& drives, const std::string& dosPath) {
  return RemoveEntry(drives, dosPath, 0, false);
}

int DosRemoveDirectory(const DosDriveTable& drives, const std::string& dosPath) {
  return RemoveEntry(drives, dosPath, AT_REMOVEDIR, true);
}

int DosSettleRecordWrite(const DosDriveTable& drives, const std::string& dosPath) {
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  if (code != kOk || !path.exists) return code;
  int holder = OpenHolder(drives, path, &code);
  if (holder < 0) return code;
  struct stat st;
  std::string journal = RecordJournalName(HostName(path));
  // The journal lies beside the file, under a name derived from the file's. Without one the file
  // is not even opened, and `code` is still kOk from OpenHolder.
  if (fstatat(holder, journal.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    // Opened for writing as well, since settling may have to change the file.
    int fd = DosOpenResolved(drives, path, false, O_RDWR | O_CLOEXEC | O_NONBLOCK);
    code =
        fd < 0 ? DosErrorFromErrno(errno, true) : SettleRecordJournal(holder, HostName(path), fd);
    if (fd >= 0) close(fd);
  }
  close(holder);
  return code;
}

int DosSyncDirectory(const DosDriveTable& drives, const std::string& dosPath) {
  int code = kOk;
  int fd = OpenDirectory(drives, dosPath, &code);
  if (fd < 0) return code;
  // EINVAL is what fsync gives where a descriptor cannot be synced, as with directories on some
  // file systems; it is not treated as a failure.
  if (fsync(fd) != 0 && errno != EINVAL) code = DosErrorFromErrno(errno);
  close(fd);
  return code;
}

}  // namespace machine
