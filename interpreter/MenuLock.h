// One session per drive: whoever changes the menu files of a drive (a
// zymmenu session, an import into the menu) holds an exclusive flock on the
// menu directory C:\ZYM\MENU itself, no lock file of its own; a reader of
// the whole menu (an export, a list) holds it shared, so that it sees the
// menu before a change or after it, never a mix. The kernel lets go of it
// when the holder ends, however it ends.
#pragma once

#include <string>

#include "interpreter/Drives.h"

namespace zym::interpreter {

// zymmenu's exit status when another session holds the drive's menu
// (sysexits' "temporary failure": try again when the other has ended).
constexpr int kMenuInUseStatus = 75;

struct MenuLock {
  int fd = -1;  // the menu directory, locked while open
};

enum class MenuLockState { Held, InUse, Unreachable };

struct MenuLockAttempt {
  MenuLockState state = MenuLockState::Unreachable;
  std::string hostDirectory;  // the menu directory on the host
  long holder = 0;            // InUse: the holder's process id; 0 unknown
  std::string reason;         // Unreachable: the host's word
};

enum class MenuLockKind { Exclusive, Shared };

// Takes the lock on C:\ZYM\MENU of `drives`, waiting up to kMenuLockWait_ms
// for its holder to let go: time for an import or an export to end, while
// a session, which holds it for hours, is refused.
// Held: `lock` holds it until UnlockMenu (or the process ends); the
// descriptor is not inherited by programs the holder starts.
MenuLockAttempt LockMenu(const DosDriveTable& drives, MenuLock* lock,
                         MenuLockKind kind = MenuLockKind::Exclusive);

// Far longer than an import or an export holds the lock.
constexpr int kMenuLockWait_ms = 1000;
void UnlockMenu(MenuLock* lock);

// One line for the user: "the menu on drive C: (/x/ZYM/MENU) is already in
// use by process 1234", or why the directory could not be locked.
std::string MenuLockMessage(const MenuLockAttempt& attempt);

}  // namespace zym::interpreter
