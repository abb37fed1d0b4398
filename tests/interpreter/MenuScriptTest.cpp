// The launch script run end to end, with a shell script standing in for
// the launcher.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "interpreter/Drives.h"
#include "interpreter/Interpreter.h"

namespace zym::interpreter {
namespace {

using testing::FileExists;
using testing::MakeDirectory;
using testing::MakeInterpreter;
using testing::ReadFile;
using testing::TempDrives;
using testing::WriteFile;
using testing::WriteLauncher;

// The tests write this file before the run, and some launchers replace it during the run.
std::string Script(const TempDrives& drives) { return drives.c + "/ZYM/MENU/ZYMMENU.BAT"; }

// The launcher rewrites the script while its first line runs, as the real
// one does on a launch or on "Exit to DOS".
std::string Rewrites(const std::string& lines) {
  // The text passes through C++, then single quotes in the shell, then printf as its format. A C++
  // "\\r\\n" reaches printf as \r\n and becomes two bytes, and "CD\\\\WORK" ends up as CD\WORK. A
  // single quote or a percent sign in the text would therefore change its meaning.
  return "printf '" + lines + "' > \"$ZYM_DRIVE_C/ZYM/MENU/ZYMMENU.BAT\"";
}

// Both versions of the script begin with "ZYMSHELL" and CR LF, 10 bytes, so offset 10 is the start
// of line two in either. After the launcher ends, the next read finds CD\WORK from the new file,
// not the old echo line.
TEST(MenuScript, GoesOnWithLineTwoOfTheRewrittenScript) {
  TempDrives drives;
  MakeDirectory(drives.c + "/WORK");
  WriteFile(Script(drives), "ZYMSHELL\r\necho stale > stale.txt\r\n");
  Interpreter in = MakeInterpreter(
      drives, WriteLauncher(drives, Rewrites("ZYMSHELL\\r\\nCD\\\\WORK\\r\\necho new > new.txt\\r\\n")));
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_TRUE(FileExists(drives.c + "/WORK/new.txt"));
  // The stale line could have run before or after a change of directory, so both places are
  // checked.
  EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/stale.txt"));
  EXPECT_FALSE(FileExists(drives.c + "/WORK/stale.txt"));
}

TEST(MenuScript, ChangesDrivesAndKeepsEachDrivesDirectory) {
  TempDrives drives;
  MakeDirectory(drives.d + "/GAMES");
  WriteFile(Script(drives),
            "D:\r\nCD\\GAMES\r\necho d > here.txt\r\nC:\r\necho c > here.txt\r\n"
            "D:\r\necho again > again.txt\r\n");
  // This script has no ZYMSHELL line, so no launcher is needed.
  Interpreter in = MakeInterpreter(drives, "/nonexistent");
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(ReadFile(drives.d + "/GAMES/here.txt"), "d\n");
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/MENU/here.txt"), "c\n");
  // The second "D:" has no CD after it. The file lands in GAMES because drive D: kept its
  // directory while C: was current.
  EXPECT_TRUE(FileExists(drives.d + "/GAMES/again.txt"));
  EXPECT_EQ(in.drives.current, kDriveD);
}

TEST(MenuScript, ChangesToADirectoryFieldWithTrailingBlanks) {
  TempDrives drives;
  MakeDirectory(drives.c + "/Tools");
  // The launch script's CD line: "CD\" and the 21-character field; the
  // program line: the 21-character program field.
  std::string cd = "CD\\TOOLS" + std::string(16, ' ');
  std::string program = "echo x > out.txt" + std::string(5, ' ');
  WriteFile(Script(drives), "C:\r\n" + cd + "\r\n" + program + "\r\nCD\\" +
                                std::string(21, ' ') + "\r\necho r > root.txt\r\n");
  Interpreter in = MakeInterpreter(drives, "/nonexistent");
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_TRUE(FileExists(drives.c + "/Tools/out.txt"));  // found in any case
  EXPECT_TRUE(FileExists(drives.c + "/root.txt"));
}

TEST(MenuScript, DotDotStaysOnTheDrive) {
  TempDrives drives;
  // The first line goes to the root of C:, so the CD.. has no parent left on the drive. On the
  // host the parent would be the directory that holds both drives, which is why that place is
  // checked too.
  WriteFile(Script(drives), "CD\\\r\nCD..\r\necho here > here.txt\r\n");
  Interpreter in = MakeInterpreter(drives, "/nonexistent");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunMenuScript(&in), 0);
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(FileExists(drives.c + "/here.txt"));
  EXPECT_FALSE(FileExists(drives.root + "/here.txt"));
}

TEST(MenuScript, ALauncherThatEndsAbnormallyStopsTheLoop) {
  struct Case {
    const char* launcher;
    int status;
  };
  // An exit code is passed on as it is. A launcher ended by a signal gives 128 plus the signal
  // number, as shells report it, so SIGTERM gives 143.
  const Case cases[] = {{"exit 3", 3}, {"kill -TERM $$", 128 + 15}};
  for (const Case& c : cases) {
    TempDrives drives;
    // The last line would start the script again, so going on after a failed launcher would run it
    // over and over. The echo line between shows whether anything after the failure ran.
    WriteFile(Script(drives), "ZYMSHELL\r\necho stale > stale.txt\r\nZYMMENU\r\n");
    Interpreter in = MakeInterpreter(drives, WriteLauncher(drives, c.launcher));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunMenuScript(&in), c.status) << c.launcher;
    std::string said = ::testing::internal::GetCapturedStderr();
    // The message must also say that the rest was not run, so that the user knows why the script
    // stopped.
    EXPECT_NE(said.find("not run"), std::string::npos) << said;
    EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/stale.txt")) << c.launcher;
  }
}

TEST(MenuScript, AMissingProgramIsReportedAndTheScriptGoesOn) {
  TempDrives drives;
  // The two blanks after the name are dropped before the search, and the message below shows the
  // name without them. The missing program does not change the status of the run, which stays 0.
  WriteFile(Script(drives), "NOSUCHPROGRAM_ZYM  \r\necho after > after.txt\r\n");
  Interpreter in = MakeInterpreter(drives, "/nonexistent");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunMenuScript(&in), 0);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "zymmenu: NOSUCHPROGRAM_ZYM: no such program in C:\\ZYM\\MENU or on "
            "the search path\n");
  EXPECT_TRUE(FileExists(drives.c + "/ZYM/MENU/after.txt"));
}

TEST(MenuScript, RunsAProgramOfTheCurrentDirectoryByItsNameInAnyCase) {
  TempDrives drives;
  MakeDirectory(drives.c + "/GAME");
  std::string program = drives.c + "/GAME/play.sh";
  WriteFile(program, "#!/bin/sh\necho played > played.txt\n");
  // WriteFile gives no execute permission, and the program is started by its file name, so it must
  // be set here.
  chmod(program.c_str(), 0755);
  // The script asks for PLAY.SH while the host file is play.sh. The result lands in GAME because
  // the program runs with the drive's current directory as its own.
  WriteFile(Script(drives), "CD\\GAME\r\nPLAY.SH\r\n");
  Interpreter in = MakeInterpreter(drives, "/nonexistent");
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(ReadFile(drives.c + "/GAME/played.txt"), "played\n");
}

// The first run counts one line in runs.txt and leaves the script alone, so ZYMMENU starts it from
// offset 0 again. The second run counts two and writes the exit script, whose lines after ZYMSHELL
// go to the root of C: and end. The closing "exit 0" matters: without it the failed count test
// would make the first run end with status 1, which stops the loop.
TEST(MenuScript, ZymmenuStartsTheScriptAgainFromItsTop) {
  TempDrives drives;
  WriteFile(Script(drives), "ZYMSHELL\r\nZYMMENU\r\n");
  // The second start leaves the exit script behind.
  std::string launcher = WriteLauncher(
      drives, "echo run >> \"$ZYM_DRIVE_C/runs.txt\"\n"
              "[ $(wc -l < \"$ZYM_DRIVE_C/runs.txt\") -ge 2 ] && " +
                  Rewrites("ZYMSHELL\\r\\nC:\\r\\nCD\\\\\\r\\n") + "\nexit 0");
  Interpreter in = MakeInterpreter(drives, launcher);
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(ReadFile(drives.c + "/runs.txt"), "run\nrun\n");
  EXPECT_EQ(CurrentDirectoryText(in.drives, in.drives.current), "C:\\");
}

// The launcher writes down the variables it was given. The drive variables hold host directories,
// while the directory variables hold DOS paths without the drive letter, a lone backslash standing
// for the root of D:.
TEST(MenuScript, HandsTheDrivesAndTheMenuDirectoryToTheLauncher) {
  TempDrives drives;
  WriteFile(Script(drives), "ZYMSHELL\r\n");
  std::string launcher = WriteLauncher(
      drives, "echo \"$ZYM_DRIVE_C|$ZYM_DRIVE_D|$ZYM_CURRENT_DRIVE|$ZYM_DIR_C|$ZYM_DIR_D\" "
              "> \"$ZYM_DRIVE_C/env.txt\"");
  Interpreter in = MakeInterpreter(drives, launcher);
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(ReadFile(drives.c + "/env.txt"),
            drives.c + "|" + drives.d + "|C|\\ZYM\\MENU|\\\n");
}

// With no first line to read, the interpreter starts the launcher as if the line were ZYMSHELL. It
// then goes on after the first line of the script the launcher wrote, so the new ZYMSHELL line
// does not start it a second time: runs.txt holds one line and the drive ends at its root.
TEST(MenuScript, AMissingOrEmptyScriptStartsTheMenuAndGoesOnAfterItsFirstLine) {
  for (bool empty : {false, true}) {
    TempDrives drives;
    if (empty) WriteFile(Script(drives), "");
    std::string launcher = WriteLauncher(
        drives, "echo run >> \"$ZYM_DRIVE_C/runs.txt\"\n" +
                    Rewrites("ZYMSHELL\\r\\nC:\\r\\nCD\\\\\\r\\n"));
    Interpreter in = MakeInterpreter(drives, launcher);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunMenuScript(&in), 0);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(empty ? "is empty" : "is missing"), std::string::npos) << said;
    EXPECT_EQ(ReadFile(drives.c + "/runs.txt"), "run\n");
    EXPECT_EQ(CurrentDirectoryText(in.drives, in.drives.current), "C:\\");
  }
}

TEST(MenuScript, AScriptThatIsNotAFileStopsWithAReason) {
  TempDrives drives;
  // A directory takes the script's place. Unlike a missing or empty script, this does not start
  // the menu but ends the run with a nonzero status.
  MakeDirectory(Script(drives));
  Interpreter in = MakeInterpreter(drives, "/nonexistent");
  ::testing::internal::CaptureStderr();
  EXPECT_NE(RunMenuScript(&in), 0);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("is not a file"), std::string::npos) << said;
}

TEST(MenuScript, AMissingDirectoryOrDriveIsReportedAndTheScriptGoesOn) {
  TempDrives drives;
  WriteFile(Script(drives), "CD\\NOWHERE\r\nE:\r\necho on > on.txt\r\n");
  Interpreter in = MakeInterpreter(drives, "/nonexistent");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunMenuScript(&in), 0);
  std::string said = ::testing::internal::GetCapturedStderr();
  // The exact text shows that both errors are reported, in script order. on.txt then lands in the
  // menu directory, so a failed change leaves the current drive and directory as they were.
  EXPECT_EQ(said,
            "zymmenu: CD\\NOWHERE: no such directory\n"
            "zymmenu: drive E: does not exist\n");
  EXPECT_TRUE(FileExists(drives.c + "/ZYM/MENU/on.txt"));
}

TEST(ExecuteLine, InsideTheLauncherZymshellAndZymmenuDoNotRun) {
  TempDrives drives;
  Interpreter in = MakeInterpreter(drives, WriteLauncher(drives, "touch \"$ZYM_DRIVE_C/ran\""));
  // The flag marks an interpreter that already works for a running launcher. The two lines that
  // would start a launcher or the script are passed over with Continue, while CD goes on working.
  in.insideLauncher = true;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ExecuteLine(&in, "ZYMSHELL").result, LineResult::Continue);
  EXPECT_EQ(ExecuteLine(&in, "ZYMMENU").result, LineResult::Continue);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(FileExists(drives.c + "/ran"));
  EXPECT_EQ(ExecuteLine(&in, "CD\\ZYM\\MENU").result, LineResult::Continue);
  EXPECT_EQ(CurrentDirectoryText(in.drives, in.drives.current), "C:\\ZYM\\MENU");
}

}  // namespace
}  // namespace zym::interpreter
