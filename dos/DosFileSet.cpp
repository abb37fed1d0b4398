/*
 * Replaces and removes several files of one directory as a single step that can be completed after
 * a crash. New contents go to staging files, which are flushed before an intent record listing the
 * whole set is renamed into place; that rename is the commit. Apply then moves the staging files
 * over their names and deletes the record last. Settle reads what an interrupted run left: a whole
 * record is applied again, and staging files without one are deleted. The order of the flushes
 * between these steps is what makes this work.
 */
#include "dos/DosFileSet.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <utility>

#include "dos/Checksum.h"
#include "dos/DosFiles.h"
#include "dos/RecordJournal.h"
#include "platform/Machine.h"

namespace machine {

// Both names are found again on disk after a crash, so changing either would strand the leftovers
// of a set begun under the old one.
const char kDosSetIntentName[] = ".ZYMMENU.SET";
const char kDosSetStagingSuffix[] = ".zymset-new";

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr char kIntentHeader[] = "ZYMSET 1";
// An intent record names at most a few dozen files.
constexpr std::size_t kMaxIntent_bytes = 64 * 1024;
const std::string kIntentTemporary = std::string(kDosSetIntentName) + ".tmp";

// One line of the intent record: `put` means a staging file is to be renamed over hostName,
// otherwise hostName is to be removed.
struct Entry {
  std::string hostName;
  bool put = false;
};

// "MENU.DAT" becomes ".MENU.DAT.zymset-new", in the same directory, so that a plain rename can put
// it in place. RemoveUncommitted recognises this form by its dot and suffix.
std::string Staging(const std::string& hostName) { return "." + hostName + kDosSetStagingSuffix; }

std::string Sum(const std::string& text) {
  // Sixteen hex digits and the terminating zero. The padding to a fixed width matters because
  // ParseIntent compares the sum as text.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(text)));
  return hex;
}

// EINVAL counts as flushed: it means that the file system cannot sync this kind of descriptor.
int Flush(int fd) { return fsync(fd) != 0 && errno != EINVAL ? DosErrorFromErrno(errno) : kOk; }

// Writes `bytes` whole as the new file `name` and starts its writeback
// (DosStartWriteback), leaving it open in *fd for FlushAndClose: a set's
// files are all written before the first is flushed, so that one commit
// of the disk's journal carries them all (a set of 18 files flushed in
// turn took 18).
int WriteUnflushed(int directoryFd, const std::string& name, const std::string& bytes, int* fd) {
  // Clears a leftover of the same name, which would make O_EXCL fail. O_EXCL then ensures that the
  // file is a new one and not the target of a link.
  unlinkat(directoryFd, name.c_str(), 0);
  *fd = openat(directoryFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
               kNewFileMode);
  if (*fd < 0) return DosErrorFromErrno(errno, true);
  int code = kOk;
  // write may take only part of the bytes, so the loop goes on from `done`. A result of 0 is made
  // an error because the loop would otherwise not end. Empty content skips the loop and leaves an
  // empty file.
  for (std::size_t done = 0; done < bytes.size() && code == kOk;) {
    ssize_t n = write(*fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      code = DosErrorFromErrno(errno);
    else if (n == 0)
      code = kErrorDiskFull;
    else
      done += static_cast<std::size_t>(n);
  }
  if (code == kOk) DosStartWriteback(*fd);
  // On failure nothing is left to clean up: the descriptor is closed, *fd is -1 and the name is
  // gone.
  if (code != kOk) {
    close(*fd);
    *fd = -1;
    unlinkat(directoryFd, name.c_str(), 0);
  }
  return code;
}

// Flushes and closes a file WriteUnflushed left open; on a failure the
// file is removed.
int FlushAndClose(int directoryFd, const std::string& name, int fd) {
  int code = Flush(fd);
  // An earlier flush error is kept over one from close. EINTR is ignored because Linux has
  // released the descriptor by then, and closing again could hit another file's.
  if (close(fd) != 0 && code == kOk && errno != EINTR) code = DosErrorFromErrno(errno);
  if (code != kOk) unlinkat(directoryFd, name.c_str(), 0);
  return code;
}

int WriteWhole(int directoryFd, const std::string& name, const std::string& bytes) {
  int fd = -1;
  int code = WriteUnflushed(directoryFd, name, bytes, &fd);
  return code == kOk ? FlushAndClose(directoryFd, name, fd) : code;
}

// One line per file; control bytes of `what` would break the lines.
std::string IntentText(const std::vector<Entry>& entries, std::string what) {
  // A newline in `what` could otherwise start a line that reads as "put" or "remove".
  for (char& c : what)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  std::string text = std::string(kIntentHeader) + "\nwhat " + what + "\n";
  for (const Entry& e : entries) text += (e.put ? "put " : "remove ") + e.hostName + "\n";
  // The sum covers every byte before its own line, header included. A set may read "ZYMSET 1",
  // "what import", "put A.DAT", "remove B.DAT", then "sum" and the digits, each on its own line.
  return text + "sum " + Sum(text) + "\n";
}

bool ParseIntent(const std::string& text, std::vector<Entry>* entries, std::string* what) {
  // Searches from the end, so "sum " inside the `what` text is not mistaken for the last line. The
  // comparison includes the final newline, so a record that lost even that byte is refused.
  std::size_t sumAt = text.rfind("sum ");
  if (sumAt == std::string::npos || text.compare(0, sizeof kIntentHeader - 1, kIntentHeader) != 0 ||
      text.substr(sumAt) != "sum " + Sum(text.substr(0, sumAt)) + "\n")
    return false;
  std::istringstream lines(text.substr(0, sumAt));
  std::string line;
  // Skips the header line, which was checked above.
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    if (line.rfind("what ", 0) == 0)
      *what = line.substr(5);
    else if (line.rfind("put ", 0) == 0)
      entries->push_back({line.substr(4), true});
    else if (line.rfind("remove ", 0) == 0)
      entries->push_back({line.substr(7), false});
    else
      return false;
  }
  return true;
}

bool ReadIntent(int directoryFd, std::string* text) {
  int fd = openat(directoryFd, kDosSetIntentName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // One byte more than the limit, so that an oversized record shows itself: 65537 bytes read means
  // too long, 65536 still passes.
  text->assign(kMaxIntent_bytes + 1, '\0');
  std::size_t got = 0;
  while (got < text->size()) {
    ssize_t n = read(fd, text->data() + got, text->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  text->resize(got);
  return got <= kMaxIntent_bytes;
}

// The committed set put in place: each staging file renamed over its name
// (one already renamed is gone), each removed file removed, a journal of
// the old file dropped (the whole file is replaced). Done again after a
// cut, it changes nothing more.
int Apply(int directoryFd, const std::vector<Entry>& entries, std::string* failed) {
  for (const Entry& e : entries) {
    *failed = e.hostName;
    // The journal belongs to the old content and has to go before the new file takes the name, or
    // a later settling could write old record data into it.
    unlinkat(directoryFd, RecordJournalName(e.hostName).c_str(), 0);
    int result =
        e.put ? renameat(directoryFd, Staging(e.hostName).c_str(), directoryFd, e.hostName.c_str())
              : unlinkat(directoryFd, e.hostName.c_str(), 0);
    // ENOENT is how a repeated run meets a step already done: the staging file has been renamed,
    // or the file removed.
    if (result != 0 && errno != ENOENT) return DosErrorFromErrno(errno, true);
  }
  failed->clear();
  // The renames must be on disk before the intent record goes, since that record is the only means
  // of doing them again after a crash.
  int code = Flush(directoryFd);
  if (code != kOk) return code;
  if (unlinkat(directoryFd, kDosSetIntentName, 0) != 0 && errno != ENOENT)
    return DosErrorFromErrno(errno);
  // Gone for good before another set stages files under the same names.
  return Flush(directoryFd);
}

// Staging files and a temporary intent that no committed set owns.
int RemoveUncommitted(int directoryFd, bool* removedAny) {
  *removedAny = false;
  // Opens the directory anew so that the listing has its own read position and closedir leaves
  // directoryFd open.
  int listing = openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return DosErrorFromErrno(errno, true);
  DIR* dir = fdopendir(listing);
  if (dir == nullptr) {
    close(listing);
    return DosErrorFromErrno(errno, true);
  }
  const std::string suffix = kDosSetStagingSuffix;
  // Names are collected first and removed after the listing ends, so the directory does not change
  // while readdir walks it.
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    // The size test asks for at least one character between the dot and the suffix.
    bool staging = name.size() > suffix.size() + 1 && name[0] == '.' &&
                   name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (staging || name == kIntentTemporary) names.push_back(name);
  }
  closedir(dir);
  for (const std::string& name : names) {
    if (unlinkat(directoryFd, name.c_str(), 0) != 0 && errno != ENOENT)
      return DosErrorFromErrno(errno);
    *removedAny = true;
  }
  return *removedAny ? Flush(directoryFd) : kOk;
}

// The directory itself, opened beneath its drive's root.
int OpenDirectory(const DosDriveTable& drives, const std::string& dosDirectory, int* code) {
  DosResolvedPath path;
  *code = DosResolveFile(drives, dosDirectory, &path);
  if (*code != kOk) return -1;
  int fd = DosOpenResolved(drives, path, false, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) *code = DosErrorFromErrno(errno, true);
  return fd;
}

int Settle(int directoryFd, DosSettled* settled) {
  *settled = DosSettled{};
  std::string text, failed;
  std::vector<Entry> entries;
  int code = kOk;
  // A committed set has to be applied before RemoveUncommitted runs: its staging files look just
  // like abandoned ones and would be deleted with them.
  if (ReadIntent(directoryFd, &text) && ParseIntent(text, &entries, &settled->what)) {
    code = Apply(directoryFd, entries, &failed);
    // The record and the remaining staging files stay, so a later Settle can run Apply again from
    // the start.
    if (code != kOk) return code;
    settled->outcome = DosSetOutcome::Finished;
  }
  bool removed = false;
  code = RemoveUncommitted(directoryFd, &removed);
  // Leftovers cleared after a finished set do not change its outcome; Undone is reported only when
  // no set was completed.
  if (code == kOk && removed && settled->outcome == DosSetOutcome::NothingLeft)
    settled->outcome = DosSetOutcome::Undone;
  // An intent record that is not whole was never committed.
  if (code == kOk && settled->outcome != DosSetOutcome::Finished &&
      unlinkat(directoryFd, kDosSetIntentName, 0) == 0) {
    settled->outcome = DosSetOutcome::Undone;
    code = Flush(directoryFd);
  }
  return code;
}

}  // namespace

int DosReplaceFileSet(const DosDriveTable& drives, const std::string& dosDirectory,
                      const std::vector<DosSetFile>& files, const std::string& what,
                      std::string* failed, bool* committed) {
  *committed = false;
  failed->clear();
  int code = kOk;
  int directoryFd = OpenDirectory(drives, dosDirectory, &code);
  if (directoryFd < 0) return code;
  DosSettled earlier;
  // An earlier set comes first, because its staging files may bear the very names that
  // WriteUnflushed is about to delete and create.
  code = Settle(directoryFd, &earlier);
  std::vector<Entry> entries;
  struct Unflushed {
    std::string dosName;
    std::string staging;
    int fd;
  };
  std::vector<Unflushed> unflushed;
  for (const DosSetFile& f : files) {
    if (code != kOk) break;
    DosResolvedPath path;
    *failed = f.name;
    code = DosResolveFile(drives, dosDirectory + "\\" + f.name, &path);
    if (code != kOk) break;
    // The host name comes from the resolved path, as its spelling may differ from the DOS name. A
    // file without `bytes` is one to remove.
    Entry e{path.hostPath.substr(path.hostPath.rfind('/') + 1), f.bytes.has_value()};
    // Removing a file that is not there needs no entry in the record.
    if (!e.put && !path.exists) continue;
    if (e.put) {
      Unflushed u{f.name, Staging(e.hostName), -1};
      code = WriteUnflushed(directoryFd, u.staging, *f.bytes, &u.fd);
      // Held open until the whole set is written; the loop below closes each descriptor whether or
      // not a later file fails.
      if (u.fd >= 0) unflushed.push_back(std::move(u));
    }
    entries.push_back(e);
  }
  // After the first failure the rest are only closed, as their staging files are about to be
  // deleted anyway. *failed keeps the name of the file that failed.
  for (const Unflushed& u : unflushed) {
    if (code != kOk) {
      close(u.fd);
      continue;
    }
    *failed = u.dosName;
    code = FlushAndClose(directoryFd, u.staging, u.fd);
  }
  if (code == kOk) {
    failed->clear();
    // Makes the staging files' names durable before a record can refer to them; otherwise a crash
    // could leave a committed record whose staging files are missing, which Apply would pass over
    // as already done.
    code = Flush(directoryFd);
  }
  // Written and flushed under the temporary name, so the real name appears only with a complete
  // record behind it.
  if (code == kOk) code = WriteWhole(directoryFd, kIntentTemporary, IntentText(entries, what));
  if (code == kOk &&
      renameat(directoryFd, kIntentTemporary.c_str(), directoryFd, kDosSetIntentName) != 0)
    code = DosErrorFromErrno(errno, true);
  if (code != kOk) {
    bool removed = false;
    RemoveUncommitted(directoryFd, &removed);
    close(directoryFd);
    return code;
  }
  *committed = true;
  // The commit must reach the disk before Apply touches the first file, or a crash could keep some
  // renames and lose the record that completes them. From here on an error is returned with
  // *committed true, so callers need to look at both.
  code = Flush(directoryFd);
  if (code == kOk) code = Apply(directoryFd, entries, failed);
  close(directoryFd);
  return code;
}

int DosSettleFileSet(const DosDriveTable& drives, const std::string& dosDirectory,
                     DosSettled* settled) {
  *settled = DosSettled{};
  DosResolvedPath path;
  int code = DosResolveFile(drives, dosDirectory, &path);
  // A directory that does not exist has nothing to settle, which is no error; *settled stays as
  // reset above.
  if (code == kErrorPathNotFound || (code == kOk && !path.exists)) return kOk;
  if (code != kOk) return code;
  int directoryFd = OpenDirectory(drives, dosDirectory, &code);
  if (directoryFd < 0) return code;
  code = Settle(directoryFd, settled);
  close(directoryFd);
  return code;
}

}  // namespace machine
