/*
 * Takes and releases a flock on the host directory behind C:\ZYM\MENU, and words a refusal for the
 * user. An attempt starts out as Unreachable, so early returns only fill in the reason; it becomes
 * InUse once the wait has run out, or Held, and only then does the caller's MenuLock receive the
 * descriptor.
 */
#include "interpreter/MenuLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "dos/DosFiles.h"
#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

// The process that holds a flock on the file (dev, ino), from the kernel's
// table of locks: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF", the
// device as hexadecimal major:minor. Lines "1: -> FLOCK ..." are waiters.
long FlockHolder(dev_t dev, ino_t ino) {
  std::ifstream locks("/proc/locks");
  char wanted[64];
  std::snprintf(wanted, sizeof wanted, "%02x:%02x:%lu", major(dev), minor(dev),
                static_cast<unsigned long>(ino));
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string id, kind, advisory, access, device;
    long pid = 0;
    // A waiter's second field is "->", so this test skips it along with the other kinds of lock.
    if (!(fields >> id >> kind) || kind != "FLOCK") continue;
    if (!(fields >> advisory >> access >> pid >> device)) continue;
    if (device == wanted) return pid;
  }
  return 0;
}

constexpr int kMenuLockPoll_ms = 5;

void Pause(int delay_ms) {
  // nanosleep writes the time left back into `pause`, so a signal does not restart the full delay.
  // The delay must stay below 1000 ms, as all of it goes into the nanoseconds field.
  timespec pause{0, static_cast<long>(delay_ms) * 1000000L};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

}  // namespace

MenuLockAttempt LockMenu(const DosDriveTable& drives, MenuLock* lock, MenuLockKind kind) {
  MenuLockAttempt attempt;
  // Two opens of one directory conflict under flock even within a process, so a lock still held
  // here would block the new one.
  UnlockMenu(lock);
  // A copy, so that the caller's current drive and directory stay as they are.
  DosDriveTable menu = drives;
  int code = DosChangeDirectory(&menu, kMenuDirectory);
  if (code != machine::kOk) {
    attempt.hostDirectory = drives.drives[kDriveC].hostRoot + "/ZYM/MENU";
    attempt.reason = code == machine::kErrorPathNotFound || code == machine::kErrorDiskNotReady
                         ? "no such directory"
                         : machine::DosErrorText(code);
    return attempt;
  }
  menu.current = kDriveC;
  attempt.hostDirectory = CurrentHostDirectory(menu);
  // A flock lasts while any copy of its descriptor is open; without O_CLOEXEC a program started
  // later could keep the menu locked.
  int fd = open(attempt.hostDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    attempt.reason = std::strerror(errno);
    return attempt;
  }
  const int operation = (kind == MenuLockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  int waited_ms = 0;
  while (flock(fd, operation) != 0) {
    if (errno == EINTR) continue;
    // Polls every 5 ms: at 1000 ms that is 200 pauses before giving up. Only the pauses are
    // counted.
    if (errno == EWOULDBLOCK && waited_ms < kMenuLockWait_ms) {
      Pause(kMenuLockPoll_ms);
      waited_ms += kMenuLockPoll_ms;
      continue;
    }
    if (errno == EWOULDBLOCK) {
      struct stat st;
      if (fstat(fd, &st) == 0) attempt.holder = FlockHolder(st.st_dev, st.st_ino);
      attempt.state = MenuLockState::InUse;
    } else {
      attempt.reason = std::strerror(errno);
    }
    close(fd);
    return attempt;
  }
  lock->fd = fd;
  attempt.state = MenuLockState::Held;
  return attempt;
}

void UnlockMenu(MenuLock* lock) {
  if (lock->fd >= 0) close(lock->fd);
  lock->fd = -1;
}

std::string MenuLockMessage(const MenuLockAttempt& attempt) {
  std::string where = "the menu on drive C: (" + attempt.hostDirectory + ")";
  switch (attempt.state) {
    case MenuLockState::Held: return "";
    case MenuLockState::InUse:
      return where + " is already in use by " +
             (attempt.holder > 0 ? "process " + std::to_string(attempt.holder)
                                 : std::string("another process"));
    case MenuLockState::Unreachable: return "cannot lock " + where + ": " + attempt.reason;
  }
  return "";
}

}  // namespace zym::interpreter
