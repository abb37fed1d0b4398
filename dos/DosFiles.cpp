/*
 * Turns handles into POSIX descriptors kept in a caller's table, whose entries decide how each
 * handle may be used. Record files are read and written in place at given offsets, and writes that
 * cross a sector go through the record journal, which is settled when the file is opened. Text
 * files collect sequential writes in a temporary file that takes the real name only when its
 * handle is closed, so the previous content stays until then. Closing frees the slot for reuse,
 * and host failures come back as run-time error codes.
 */
#include "dos/DosFiles.h"

#include "dos/RecordJournal.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

namespace machine {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr int kMaxTempAttempts = 100;

// The result points into the table's vector, so it must not be kept across AddFile, which may move
// the entries. Negative, out-of-range and closed handles all give nullptr.
DosOpenFile* Lookup(DosFileTable* table, FileHandle handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= table->files.size()) return nullptr;
  DosOpenFile* file = &table->files[static_cast<std::size_t>(handle)];
  return file->open ? file : nullptr;
}

// The size of the vector also counts freed slots, so the open limit is checked against this count
// instead.
int OpenCount(const DosFileTable& table) {
  int count = 0;
  for (const DosOpenFile& f : table.files) count += f.open ? 1 : 0;
  return count;
}

// The lowest free slot is reused before the table grows: with handles 0, 1 and 2 open, closing 1
// makes the next file 1 again. Entries are never shifted, because a handle is an index.
FileHandle AddFile(DosFileTable* table, DosOpenFile file) {
  file.open = true;
  for (std::size_t i = 0; i < table->files.size(); ++i) {
    if (!table->files[i].open) {
      table->files[i] = std::move(file);
      return static_cast<FileHandle>(i);
    }
  }
  table->files.push_back(std::move(file));
  return static_cast<FileHandle>(table->files.size() - 1);
}

// A writer killed in mid-script leaves its temporary file behind; the next
// writer of the same file removes those whose process is gone.
void RemoveStaleTemporaries(int directoryFd, const std::string& prefix) {
  // The listing gets its own descriptor because closedir closes the one given to fdopendir, while
  // the caller still needs directoryFd.
  int listing = openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = fdopendir(listing);
  if (dir == nullptr) {
    close(listing);
    return;
  }
  while (const dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // With the prefix ".A.TXT.tmp", the name ".A.TXT.tmp812-3" has its dash after "812", the
    // process that made it. A name without a dash, or with nothing before it, is left alone.
    std::size_t dash = name.find('-', prefix.size());
    if (dash == std::string::npos || dash == prefix.size()) continue;
    std::string digits = name.substr(prefix.size(), dash - prefix.size());
    // Nine digits at most keep the number within a 32-bit pid, so neither stol nor the cast can
    // overflow.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    pid_t owner = static_cast<pid_t>(std::stol(digits));
    // Signal 0 only asks whether the process exists. Any failure but ESRCH, such as EPERM for
    // another user's process, means it may be alive, so its file stays. Files of this process are
    // skipped too, as it may still be writing them.
    if (owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH) continue;
    unlinkat(directoryFd, name.c_str(), 0);
  }
  closedir(dir);
}

// A path that would lead out of its drive is refused as a missing file.
int OpenErrorCode(int error) {
  // Record files are opened with O_CREAT, so ENOENT here means that a directory is missing and
  // maps to the path error.
  return error == EXDEV ? kErrorFileNotFound : DosErrorFromErrno(error, true);
}

// The last component of a host path.
std::string HostName(const std::string& hostPath) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is returned.
  return hostPath.substr(hostPath.rfind('/') + 1);
}

// fsync answers EINVAL on files that cannot be synced (pipes, some
// special file systems); there is nothing to commit then.
int SyncAndClose(int fd, bool sync) {
  // The first failure is the one reported, but the descriptor is closed in every case. An
  // interrupted close is neither retried nor reported, since Linux has released the descriptor by
  // then and its number may already be in use again.
  int code = kOk;
  if (sync && fsync(fd) != 0 && errno != EINVAL) code = DosErrorFromErrno(errno);
  if (close(fd) != 0 && code == kOk && errno != EINTR) code = DosErrorFromErrno(errno);
  return code;
}

// Repeats until every byte is written, since one call may take only part of them. When
// `positioned` is false, the descriptor's own position is used and `offset` has no effect.
int WriteAll(int fd, const std::uint8_t* data, std::size_t length, std::uint64_t offset,
             bool positioned) {
  while (length > 0) {
    ssize_t n =
        positioned ? pwrite(fd, data, length, static_cast<off_t>(offset)) : write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return DosErrorFromErrno(errno);
    }
    // A write that makes no progress would otherwise loop forever.
    if (n == 0) return kErrorDiskFull;
    data += n;
    length -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return kOk;
}

// The room left is subtracted rather than the end added up, since offset + length could wrap
// around. At offset kMax the room is 0: length 0 passes and length 1 is refused.
bool OffsetFits(std::uint64_t offset, std::size_t length) {
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
  return offset <= kMax && length <= kMax - offset;
}

}  // namespace

int DosErrorFromErrno(int error, bool missingIsPath) {
  switch (error) {
    case 0: return kOk;
    case ENOENT: return missingIsPath ? kErrorPathNotFound : kErrorFileNotFound;
    case ENOTDIR: return kErrorPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kErrorDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
    case ETXTBSY: return kErrorPermissionDenied;
    case EMFILE:
    case ENFILE: return kErrorTooManyFiles;
    case EISDIR:
    case ELOOP:
    case EBUSY: return kErrorPathFileAccess;
    case ENAMETOOLONG:
    case EINVAL: return kErrorBadFileName;
    case ENOMEM: return kErrorOutOfMemory;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return kErrorDiskNotReady;
    case EBADF: return kErrorIllegalFunction;
    case EIO:
    default: return kErrorDeviceIo;
  }
}

std::string DosErrorText(int code) {
  switch (code) {
    case kErrorIllegalFunction: return "illegal function call";
    case kErrorOutOfMemory: return "out of memory";
    case kErrorFileNotFound: return "file not found";
    case kErrorDeviceIo: return "device I/O error";
    case kErrorDiskFull: return "disk full";
    case kErrorBadFileName: return "bad file name";
    case kErrorTooManyFiles: return "too many open files";
    case kErrorPermissionDenied: return "permission denied";
    case kErrorDiskNotReady: return "disk not ready";
    case kErrorPathFileAccess: return "path/file access error";
    case kErrorPathNotFound: return "path not found";
    default: return "error " + std::to_string(code);
  }
}

int DosFilesOpenRecord(DosFileTable* table, const DosDriveTable& drives, const std::string& dosPath,
                       FileHandle* handle) {
  *handle = -1;
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  if (code != kOk) return code;
  if (OpenCount(*table) >= kMaxOpenFiles) return kErrorTooManyFiles;
  // A missing record file is created empty by the open, so opening one for reading also leaves it
  // on the disk.
  int fd = DosOpenResolved(drives, path, false, O_RDWR | O_CREAT | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return OpenErrorCode(errno);
  DosOpenFile file;
  file.fd = fd;
  file.name = path.name;
  file.hostPath = path.hostPath;
  file.hostName = HostName(path.hostPath);
  // A file that this open created counts as changed even if nothing is written to it, so its close
  // still syncs it.
  file.changed = !path.exists;
  // Where the journal of a record that straddles a sector lies (WriteAt).
  file.directoryFd = DosOpenResolved(drives, path, true, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A record write that a kill or a power cut broke off is finished first.
  code = file.directoryFd >= 0 ? SettleRecordJournal(file.directoryFd, file.hostName, fd) : kOk;
  // A failing code can only come from settling the journal, which needs an open directory, so both
  // descriptors are valid here.
  if (code != kOk) {
    close(fd);
    close(file.directoryFd);
    return code;
  }
  *handle = AddFile(table, std::move(file));
  return kOk;
}

int DosFilesCreateText(DosFileTable* table, const DosDriveTable& drives, const std::string& dosPath,
                       FileHandle* handle) {
  *handle = -1;
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosPath, &path);
  if (code != kOk) return code;
  if (OpenCount(*table) >= kMaxOpenFiles) return kErrorTooManyFiles;
  int directoryFd = DosOpenResolved(drives, path, true, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryFd < 0) return OpenErrorCode(errno);
  // The new content replaces the entry itself: a link there is replaced,
  // never written through.
  std::string hostName = HostName(path.hostPath);
  struct stat st;
  // The entry itself is examined, not its target: a symbolic link is neither a directory nor a
  // regular file, so it passes both tests and is replaced by the rename at close.
  if (path.exists && fstatat(directoryFd, hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    int refused = kOk;
    if (S_ISDIR(st.st_mode)) refused = kErrorPathFileAccess;
    // A read-only file stays as it is, as DOS refuses to truncate it.
    else if (S_ISREG(st.st_mode) && faccessat(directoryFd, hostName.c_str(), W_OK, 0) != 0)
      refused = DosErrorFromErrno(errno);
    if (refused != kOk) {
      close(directoryFd);
      return refused;
    }
  }
  // Shared by all tables of the process, so that two texts being written to the same name get
  // different temporary files.
  static unsigned serial = 0;
  std::string prefix = "." + hostName + ".tmp";
  RemoveStaleTemporaries(directoryFd, prefix);
  std::string base = prefix + std::to_string(getpid()) + "-";
  int fd = -1;
  std::string temp;
  // O_EXCL makes the open fail on a name already taken, and only that failure moves on to the next
  // serial number. Any other error would repeat, so it ends the attempt at once.
  for (int attempt = 0; attempt < kMaxTempAttempts && fd < 0; ++attempt) {
    temp = base + std::to_string(++serial);
    fd = openat(directoryFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0 && errno != EEXIST) {
      code = DosErrorFromErrno(errno, true);
      close(directoryFd);
      return code;
    }
  }
  if (fd < 0) {
    close(directoryFd);
    return kErrorPathFileAccess;
  }
  DosOpenFile file;
  file.text = true;
  file.fd = fd;
  file.name = path.name;
  file.hostPath = path.hostPath;
  file.hostName = hostName;
  file.directoryFd = directoryFd;
  file.tempName = temp;
  file.tempPath = path.hostDirectory + "/" + temp;
  *handle = AddFile(table, std::move(file));
  return kOk;
}

// At the end of the file this succeeds with fewer bytes than asked for, or none; callers must look
// at *bytesRead, not only at the code.
int DosFilesReadAt(DosFileTable* table, FileHandle handle, std::uint64_t offset,
                   std::uint8_t* buffer, std::size_t length, std::size_t* bytesRead) {
  *bytesRead = 0;
  DosOpenFile* file = Lookup(table, handle);
  if (file == nullptr || file->text) return kErrorIllegalFunction;
  if (!OffsetFits(offset, length)) return kErrorIllegalFunction;
  for (;;) {
    ssize_t n = pread(file->fd, buffer, length, static_cast<off_t>(offset));
    if (n >= 0) {
      *bytesRead = static_cast<std::size_t>(n);
      return kOk;
    }
    if (errno != EINTR) return DosErrorFromErrno(errno);
  }
}

int DosFilesWriteAt(DosFileTable* table, FileHandle handle, std::uint64_t offset,
                    const std::uint8_t* buffer, std::size_t length) {
  DosOpenFile* file = Lookup(table, handle);
  if (file == nullptr || file->text) return kErrorIllegalFunction;
  if (!OffsetFits(offset, length)) return kErrorIllegalFunction;
  // Set before writing, so that a write that fails halfway still has its bytes synced at close.
  file->changed = true;
  if (DosWriteJournaled(*file, offset, length))
    return WriteThroughJournal(file->directoryFd, file->hostName, file->fd, offset, buffer, length);
  return WriteAll(file->fd, buffer, length, offset, true);
}

// Compares the sectors of the first and last byte. Two bytes at kSector_bytes - 1 lie in sectors 0
// and 1 and straddle; a full sector from offset 0 ends at kSector_bytes - 1 and does not. The
// length test comes first because offset 0 with length 0 would wrap below zero.
bool DosWriteStraddlesSector(std::uint64_t offset, std::size_t length) {
  return length > 0 && offset / kSector_bytes != (offset + length - 1) / kSector_bytes;
}

// Without an open directory there is nowhere to put the journal, so the write goes straight to the
// file.
bool DosWriteJournaled(const DosOpenFile& file, std::uint64_t offset, std::size_t length) {
  return file.directoryFd >= 0 && DosWriteStraddlesSector(offset, length);
}

// Bytes are added after those already written to the temporary file; a text has no positioned
// access.
int DosFilesWriteText(DosFileTable* table, FileHandle handle, const std::string& bytes) {
  DosOpenFile* file = Lookup(table, handle);
  if (file == nullptr || !file->text) return kErrorIllegalFunction;
  return WriteAll(file->fd, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 0,
                  false);
}

int DosFilesClose(DosFileTable* table, FileHandle handle) {
  DosOpenFile* file = Lookup(table, handle);
  if (file == nullptr) return kErrorIllegalFunction;
  // The slot is emptied before anything can fail, so the handle is gone whatever code is returned,
  // and closing it again is an illegal function call.
  DosOpenFile closing = std::move(*file);
  *file = DosOpenFile{};
  int code = SyncAndClose(closing.fd, (closing.text || closing.changed) && !closing.flushed);
  if (!closing.text) {
    if (closing.directoryFd >= 0) close(closing.directoryFd);
    return code;
  }
  // The rename waits for a successful sync and close; otherwise the name could come to stand for
  // incomplete content.
  if (code == kOk && renameat(closing.directoryFd, closing.tempName.c_str(), closing.directoryFd,
                              closing.hostName.c_str()) != 0)
    code = DosErrorFromErrno(errno, true);
  // On failure the temporary file is removed and the old entry remains. The result of the
  // directory flush is not reported, as the new content is already in place by then.
  if (code != kOk)
    unlinkat(closing.directoryFd, closing.tempName.c_str(), 0);
  else if (table->syncDirectoryOnClose)
    fsync(closing.directoryFd);  // the rename survives a crash
  close(closing.directoryFd);
  return code;
}

int DosFilesFlushTexts(DosFileTable* table) {
  std::vector<DosOpenFile*> texts;
  for (DosOpenFile& file : table->files)
    if (file.open && file.text && !file.flushed) texts.push_back(&file);
  for (DosOpenFile* text : texts) DosStartWriteback(text->fd);
  // Stops at the first failure. The texts flushed before it keep their mark, and the others are
  // synced by their own close.
  for (DosOpenFile* text : texts) {
    if (fsync(text->fd) != 0 && errno != EINVAL) return DosErrorFromErrno(errno);
    text->flushed = true;
  }
  return kOk;
}

// A length of 0 means up to the end of the file. The call does not wait for the data to reach the
// disk, so it cannot replace fsync.
void DosStartWriteback(int fd) { sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

// Error codes of the single closes are dropped; a caller that needs them closes each handle
// itself. Handles start again from 0 afterwards.
void DosFilesCloseAll(DosFileTable* table) {
  for (std::size_t i = 0; i < table->files.size(); ++i)
    if (table->files[i].open) DosFilesClose(table, static_cast<FileHandle>(i));
  table->files.clear();
}

void DosFilesAbandonAll(DosFileTable* table) {
  for (std::size_t i = 0; i < table->files.size(); ++i) {
    DosOpenFile& file = table->files[i];
    if (!file.open) continue;
    // A text is dropped without sync or rename, so the entry under its real name is never touched.
    // Record files were changed in place and have nothing to go back to, so they take the normal
    // close.
    if (file.text) {
      close(file.fd);
      unlinkat(file.directoryFd, file.tempName.c_str(), 0);
      close(file.directoryFd);
      file = DosOpenFile{};
    } else {
      DosFilesClose(table, static_cast<FileHandle>(i));
    }
  }
  table->files.clear();
}

// The pointer is good only until the table next gains, closes or clears a file.
const DosOpenFile* DosFilesFind(const DosFileTable& table, FileHandle handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= table.files.size()) return nullptr;
  const DosOpenFile& file = table.files[static_cast<std::size_t>(handle)];
  return file.open ? &file : nullptr;
}

}  // namespace machine
