// A menu directory that cannot take a new file (a full disk stands in here
// as a file size limit of 0, which holds for root too) is named with its
// reason, at start and when the menu could not write its way-out script.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDrives.h"
#include "interpreter/DriveCheck.h"
#include "interpreter/Drives.h"
#include "interpreter/Interpreter.h"

namespace zym::interpreter {
namespace {

using testing::FileExists;
using testing::MakeInterpreter;
using testing::TempDrives;
using testing::WriteFile;

// No file may grow while it lives: writes fail as on a full disk.
struct NoRoomToWrite {
  rlimit saved{};
  NoRoomToWrite() {
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoRoomToWrite() {
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
  }
};

DosDriveTable Drives(const TempDrives& drives) {
  return DriveTableFor(DriveSettings{drives.c, drives.d});
}

TEST(WriteProblem, NamesTheMenuDirectoryThatCannotTakeAFile) {
  TempDrives drives;
  EXPECT_EQ(WriteProblem(Drives(drives), kScriptPath, true), "");
  std::string problem;
  {
    NoRoomToWrite full;
    problem = WriteProblem(Drives(drives), kScriptPath, true);
  }
  EXPECT_EQ(problem, "C:\\ZYM\\MENU (" + drives.c + "/ZYM/MENU) cannot be written: File too large");
  // The probe leaves nothing behind.
  EXPECT_EQ(WriteProblem(Drives(drives), kScriptPath, true), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drives.c + "/ZYM/MENU"),
                          std::filesystem::directory_iterator()),
            0);
}

TEST(WriteProblem, AMenuThatCouldNotWriteItsWayOutEndsTheSessionWithTheReason) {
  TempDrives drives;
  WriteFile(drives.c + "/ZYM/MENU/ZYMMENU.BAT", "ZYMSHELL\r\necho stale > stale.txt\r\n");
  Interpreter in = MakeInterpreter(drives, [](DosDriveTable*) { return LauncherEnd::Failed; });
  int status = 0;
  std::string said;
  {
    // Into a pipe: a captured file could not grow either.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    int savedStderr = dup(STDERR_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    {
      NoRoomToWrite full;
      status = RunMenuScript(&in);
    }
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    close(pipeEnds[0]);
    if (n > 0) said.assign(buffer, static_cast<std::size_t>(n));
  }
  EXPECT_NE(status, 0);
  EXPECT_EQ(said, "zymmenu: C:\\ZYM\\MENU\\ZYMMENU.BAT (" + drives.c +
                      "/ZYM/MENU/ZYMMENU.BAT) cannot be written: File too large; the session "
                      "ends\n");
  EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/stale.txt"));
}

}  // namespace
}  // namespace zym::interpreter
