// One session per drive: the flock on the menu directory.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "interpreter/Drives.h"
#include "interpreter/MenuLock.h"

namespace zym::interpreter {
namespace {

using testing::TempDrives;

// Builds a new table for each call, so what two holders contend for is the directory on disk and
// not a shared table.
DosDriveTable Drives(const TempDrives& drives) {
  return DriveTableFor(DriveSettings{drives.c, drives.d});
}

TEST(MenuLock, ASecondHolderIsToldWhoHoldsTheMenu) {
  TempDrives drives;
  MenuLock first, second;
  ASSERT_EQ(LockMenu(Drives(drives), &first).state, MenuLockState::Held);
  MenuLockAttempt refused = LockMenu(Drives(drives), &second);
  EXPECT_EQ(refused.state, MenuLockState::InUse);
  EXPECT_EQ(refused.holder, getpid());
  // A refused attempt leaves no descriptor in the caller's lock.
  EXPECT_EQ(second.fd, -1);
  EXPECT_EQ(MenuLockMessage(refused), "the menu on drive C: (" + drives.c +
                                          "/ZYM/MENU) is already in use by process " +
                                          std::to_string(getpid()));
  // Programs the holder starts do not keep the menu locked after it.
  EXPECT_TRUE(fcntl(first.fd, F_GETFD) & FD_CLOEXEC);

  UnlockMenu(&first);
  EXPECT_EQ(LockMenu(Drives(drives), &second).state, MenuLockState::Held);
}

// Uses a real second process, to show that the reported holder is the child's id and that its
// death alone frees the menu.
TEST(MenuLock, TheHolderIsAnotherProcessUntilItEnds) {
  TempDrives drives;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  if (child == 0) {
    MenuLock held;
    char c = LockMenu(Drives(drives), &held).state == MenuLockState::Held ? 'y' : 'n';
    // Sent only after the lock attempt, so the parent's read waits until the child's result is
    // known.
    if (write(ready[1], &c, 1) != 1) _exit(1);
    // Keeps the child, and with it the lock, alive until the parent kills it.
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  MenuLock lock;
  MenuLockAttempt refused = LockMenu(Drives(drives), &lock);
  EXPECT_EQ(refused.state, MenuLockState::InUse);
  EXPECT_EQ(refused.holder, child);

  // SIGKILL cannot be caught, so the child never unlocks; the kernel drops the flock when it
  // closes the dead process's descriptors.
  kill(child, SIGKILL);
  // Waits for the child to be gone, as locking again sooner could still find the menu in use.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(LockMenu(Drives(drives), &lock).state, MenuLockState::Held);
  close(ready[0]);
  close(ready[1]);
}

TEST(MenuLock, AMissingMenuDirectoryCannotBeLocked) {
  TempDrives drives;
  // Drive C: is rooted at the scratch directory of D:, where there is no menu directory to open.
  DosDriveTable table = DriveTableFor(DriveSettings{drives.d, ""});
  MenuLock lock;
  MenuLockAttempt attempt = LockMenu(table, &lock);
  EXPECT_EQ(attempt.state, MenuLockState::Unreachable);
  EXPECT_NE(MenuLockMessage(attempt).find("cannot lock the menu on drive C:"), std::string::npos);
}

}  // namespace
}  // namespace zym::interpreter
