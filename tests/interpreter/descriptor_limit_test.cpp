// Under a low limit of open descriptors (ulimit -n), every failure is told
// as what it is, and a program line still runs, its watcher silent.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "interpreter/DriveCheck.h"
#include "interpreter/GroupWatch.h"
#include "interpreter/MenuLock.h"
#include "interpreter/Processes.h"
#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::TempDrives;

// Runs `body` in a child with only standard input, output and error open
// and at most `limit` descriptors, its standard error into `said`; with
// `fill`, every descriptor left is taken before `body` runs. Returns what
// the child said.
std::string UnderDescriptorLimit(const TempDrives& drives, rlim_t limit, bool fill,
                                 const std::function<void()>& body) {
  std::string said = drives.root + "/said";
  pid_t pid = fork();
  if (pid == 0) {
    int out = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(out, STDERR_FILENO);
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) close(fd);
    struct rlimit r;
    getrlimit(RLIMIT_NOFILE, &r);
    r.rlim_cur = limit;
    setrlimit(RLIMIT_NOFILE, &r);
    if (fill)
      while (open("/dev/null", O_RDONLY) >= 0) {
      }
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return ReadFile(said);
}

TEST(DescriptorLimit, EveryDescriptorTakenIsToldAsWhatItIs) {
  TempDrives drives;
  DosDriveTable table = DriveTableFor({drives.c, drives.d});
  Interpreter in = testing::MakeInterpreter(drives);
  std::string said = UnderDescriptorLimit(drives, 16, true, [&] {
    ExecuteLine(&in, "CD\\ZYM");
    ExecuteLine(&in, "echo x");
    DosResolvedPath path;
    DosDriveTable moved = table;
    MenuLock lock;
    std::fprintf(stderr, "resolve %d\ncd %d\n%s\n%s\n", DosResolveFile(table, kScriptPath, &path),
                 DosChangeDirectory(&moved, kMenuDirectory),
                 WriteProblem(table, kScriptPath, true).c_str(),
                 MenuLockMessage(LockMenu(table, &lock)).c_str());
  });
  EXPECT_EQ(said,
            "zymmenu: CD\\ZYM: too many open files\n"
            "zymmenu: C:\\ZYM\\MENU cannot be entered: too many open files; echo x is not run\n"
            "resolve 67\ncd 67\n"
            "C:\\ZYM\\MENU (" +
                drives.c +
                ") cannot be written: too many open files\n"
                "cannot lock the menu on drive C: (" +
                drives.c + "/ZYM/MENU): too many open files\n");
}

// The shell saves a descriptor above 9 for a redirection: under a limit of
// ten it cannot, and a watcher that could not read its socket would end
// the line's group at once, saying so in the shell's own words.
TEST(DescriptorLimit, AProgramLineRunsUnderALimitOfNineAndItsWatcherSaysNothing) {
  TempDrives drives;
  std::string mark = drives.root + "/ran";
  std::string said = UnderDescriptorLimit(drives, 9, false, [&] {
    ProcessEnd end = RunThroughShell("/bin/sh", "sleep 0.3; touch '" + mark + "'", -1);
    StandDownSpareGroupWatch();
    std::fprintf(stderr, "status %d\n", end.status);
  });
  EXPECT_EQ(said, "status 0\n");
  EXPECT_TRUE(FileExists(mark));
}

}  // namespace
}  // namespace zym::interpreter
