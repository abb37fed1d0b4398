// The launcher's DOS shell answered by the session's interpreter: its
// command lines and its shell work on the interpreter's one drive table,
// which the launcher is lent while it runs.
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "interpreter/Drives.h"
#include "interpreter/Interpreter.h"
#include "interpreter/LauncherShell.h"

namespace zym::interpreter {
namespace {

using testing::FileExists;
using testing::MakeDirectory;
using testing::MakeInterpreter;
using testing::ReadFile;
using testing::Script;
using testing::TempDrives;
using testing::WriteFile;

// The menu's drive and directory changed in its DOS shell, by the shell's
// lines or by the machine's own drive change (DosSetDefaultDrive, on the
// table lent to the launcher), and then a script whose next line is a
// program with no drive or CD line before it.
TEST(LauncherShell, WhatTheDosShellChangesIsWhatTheNextProgramLineSees) {
  struct Case {
    const char* what;
    bool machineSelectsD;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{"the shell's lines", false, {"D:", "CD\\GAMES"}},
                        Case{"the machine's drive, a line's directory", true, {"CD\\GAMES"}}}) {
    TempDrives drives;
    MakeDirectory(drives.d + "/GAMES");
    WriteFile(Script(drives), "ZYMSHELL\r\n");
    Interpreter in = MakeInterpreter(drives);
    const DosDriveTable* lent = nullptr;
    in.launcher = [&](DosDriveTable* table) {
      lent = table;
      if (c.machineSelectsD) DosSelectDrive(table, kDriveD);
      for (const std::string& line : c.lines) RunLauncherCommand(&in, line);
      WriteFile(Script(drives), "ZYMSHELL\r\necho seen > where.txt\r\n");
      return LauncherEnd::Ended;
    };
    EXPECT_EQ(RunMenuScript(&in), 0) << c.what;
    EXPECT_EQ(lent, &in.drives) << c.what;
    EXPECT_EQ(CurrentDirectoryText(in.drives, in.drives.current), "D:\\GAMES") << c.what;
    EXPECT_EQ(ReadFile(drives.d + "/GAMES/where.txt"), "seen\n") << c.what;
    EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/where.txt")) << c.what;
  }
}

TEST(LauncherShell, ZymshellAndZymmenuDoNotStartWhileTheLauncherRuns) {
  TempDrives drives;
  WriteFile(Script(drives), "ZYMSHELL\r\n");
  Interpreter in = MakeInterpreter(drives);
  int runs = 0;
  bool insideWhileRunning = false;
  in.launcher = [&](DosDriveTable*) {
    ++runs;
    insideWhileRunning = in.insideLauncher;
    RunLauncherCommand(&in, "ZYMSHELL");
    RunLauncherCommand(&in, "ZYMMENU");
    return LauncherEnd::Ended;
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunMenuScript(&in), 0);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(insideWhileRunning);
  EXPECT_FALSE(in.insideLauncher);
  EXPECT_EQ(said,
            "zymmenu: ZYMSHELL: the menu is already running\n"
            "zymmenu: ZYMMENU: the menu is already running\n");
}

// The user's shell, here a script that notes how it was started, opens in
// the session's current directory; a DOSBox prompt that cannot run gives
// way to it, said.
TEST(LauncherShell, TheShellOpensInTheSessionsCurrentDirectory) {
  for (bool inDosBox : {false, true}) {
    TempDrives drives;
    MakeDirectory(drives.d + "/GAMES");
    std::string shell = drives.root + "/shell.sh";
    WriteFile(shell, "#!/bin/sh\necho \"$@\" > started-here.txt\n");
    chmod(shell.c_str(), 0755);
    Interpreter in = MakeInterpreter(drives);
    in.shell = shell;
    in.dos.shellInDosBox = inDosBox;
    in.dos.dosboxCommand = drives.root + "/no-dosbox";
    RunLauncherCommand(&in, "D:");
    RunLauncherCommand(&in, "CD\\GAMES");
    ::testing::internal::CaptureStderr();
    RunLauncherShell(&in, "Enter EXIT to return", 10);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFile(drives.d + "/GAMES/started-here.txt"), "-i\n") << inDosBox;
    if (inDosBox) {
      EXPECT_EQ(said.rfind("zymmenu: the DOS shell: ", 0), 0u) << said;
      EXPECT_NE(said.find("; your shell opens instead\n"), std::string::npos) << said;
    } else {
      EXPECT_EQ(said, "");
    }
  }
}

}  // namespace
}  // namespace zym::interpreter
