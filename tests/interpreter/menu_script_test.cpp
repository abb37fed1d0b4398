// The launch script run end to end, with a shell script standing in for
// the launcher.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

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
using testing::ScopedEnvironment;
using testing::Script;
using testing::ScriptLauncher;
using testing::TempDrives;
using testing::WriteFile;

// The launcher rewrites the script while its first line runs, as the real
// one does on a launch or on "Exit to DOS".
std::string Rewrites(const std::string& lines) {
  // The text passes through three readers: C++ turns CD\\\\WORK into CD\\WORK, the single quotes
  // keep that as it is, and printf makes it CD\WORK and turns \r\n into the line end. Lines
  // holding a single quote or a percent sign would not come through unchanged.
  return "printf '" + lines + "' > \"$ZYM_DRIVE_C/ZYM/MENU/ZYMMENU.BAT\"";
}

TEST(MenuScript, GoesOnWithLineTwoOfTheRewrittenScript) {
  TempDrives drives;
  MakeDirectory(drives.c + "/WORK");
  // Line one takes 10 bytes in the old and the new script alike, so line two starts at the same
  // place in both, and only its text tells which file was read.
  WriteFile(Script(drives), "ZYMSHELL\r\necho stale > stale.txt\r\n");
  Interpreter in = MakeInterpreter(
      drives, ScriptLauncher(Rewrites("ZYMSHELL\\r\\nCD\\\\WORK\\r\\necho new > new.txt\\r\\n")));
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_TRUE(FileExists(drives.c + "/WORK/new.txt"));
  // The stale line would write to the menu directory if it ran in place of the CD, and to WORK if
  // it ran after it, so both places are looked at.
  EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/stale.txt"));
  EXPECT_FALSE(FileExists(drives.c + "/WORK/stale.txt"));
}

// A hand-written script that starts the menu on a later line: the menu's
// new script still goes on with its own second line, not at the byte where
// the old script's next line would have been.
TEST(MenuScript, AfterTheMenuOnALaterLineGoesOnWithLineTwoOfTheNewScript) {
  TempDrives drives;
  MakeDirectory(drives.c + "/WORK");
  WriteFile(Script(drives), "C:\r\nCD\\ZYM\\MENU\r\nZYMSHELL\r\necho stale > stale.txt\r\n");
  Interpreter in = MakeInterpreter(
      drives, ScriptLauncher(Rewrites("ZYMSHELL\\r\\nCD\\\\WORK\\r\\necho new > new.txt\\r\\n")));
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_TRUE(FileExists(drives.c + "/WORK/new.txt"));
  EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/new.txt"));
  EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/stale.txt"));
}

// The interpreter's own lines read the script they came from; a program
// line may put a new one in its place, and the next line is read from that.
TEST(MenuScript, AScriptReplacedByAProgramLineGoesOnInTheNewFile) {
  TempDrives drives;
  // The command is 23 characters long and the new file has 23 X's in its place. With "C:" and the
  // two line ends, the next line starts at byte 29 in both files. Since mv puts another file under
  // the name, a reader that kept the old one open would go on to the stale line.
  const std::string replace = "mv next.bat ZYMMENU.BAT";
  // The same lines up to the program's, then what only the new file holds.
  WriteFile(drives.c + "/ZYM/MENU/next.bat",
            "C:\r\n" + std::string(replace.size(), 'X') + "\r\necho new > new.txt\r\n");
  WriteFile(Script(drives), "C:\r\n" + replace + "\r\nC:\r\necho stale > stale.txt\r\n");
  Interpreter in = MakeInterpreter(drives);
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_TRUE(FileExists(drives.c + "/ZYM/MENU/new.txt"));
  EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/stale.txt"));
}

TEST(MenuScript, ChangesDrivesAndKeepsEachDrivesDirectory) {
  TempDrives drives;
  MakeDirectory(drives.d + "/GAMES");
  // Drive C is never given a CD, so its file lands in the menu directory where the script starts.
  // The second "D:" has no CD after it either: again.txt shows that the drive still remembers
  // GAMES.
  WriteFile(Script(drives),
            "D:\r\nCD\\GAMES\r\necho d > here.txt\r\nC:\r\necho c > here.txt\r\n"
            "D:\r\necho again > again.txt\r\n");
  Interpreter in = MakeInterpreter(drives);
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(ReadFile(drives.d + "/GAMES/here.txt"), "d\n");
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/MENU/here.txt"), "c\n");
  EXPECT_TRUE(FileExists(drives.d + "/GAMES/again.txt"));
  EXPECT_EQ(in.drives.current, kDriveD);
}

TEST(MenuScript, ChangesToADirectoryFieldWithTrailingBlanks) {
  TempDrives drives;
  MakeDirectory(drives.c + "/Tools");
  // The launch script's CD line: "CD\" and the 21-character field; the
  // program line: the 21-character command field.
  std::string cd = "CD\\TOOLS" + std::string(16, ' ');
  std::string command = "echo x > out.txt" + std::string(5, ' ');
  WriteFile(Script(drives), "C:\r\n" + cd + "\r\n" + command + "\r\nCD\\" + std::string(21, ' ') +
                                "\r\necho r > root.txt\r\n");
  Interpreter in = MakeInterpreter(drives);
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_TRUE(FileExists(drives.c + "/Tools/out.txt"));  // found in any case
  EXPECT_TRUE(FileExists(drives.c + "/root.txt"));
}

TEST(MenuScript, DotDotStaysOnTheDrive) {
  TempDrives drives;
  // The first line goes to the root of drive C, whose host directory has a parent of its own,
  // drives.root. A ".." passed on to the host would leave the drive and put here.txt there.
  WriteFile(Script(drives), "CD\\\r\nCD..\r\necho here > here.txt\r\n");
  Interpreter in = MakeInterpreter(drives);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunMenuScript(&in), 0);
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(FileExists(drives.c + "/here.txt"));
  EXPECT_FALSE(FileExists(drives.root + "/here.txt"));
}

TEST(MenuScript, ALauncherThatDidNotEndNormallyStopsTheLoop) {
  struct Case {
    LauncherEnd end;
    int status;
  };
  const Case cases[] = {{LauncherEnd::Failed, 1}, {LauncherEnd::NoDisplay, kNoDisplayStatus}};
  for (const Case& c : cases) {
    TempDrives drives;
    WriteFile(Script(drives), "ZYMSHELL\r\necho stale > stale.txt\r\nZYMMENU\r\n");
    Interpreter in = MakeInterpreter(drives, [&](DosDriveTable*) { return c.end; });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunMenuScript(&in), c.status);
    std::string said = ::testing::internal::GetCapturedStderr();
    if (c.end == LauncherEnd::Failed) {
      EXPECT_NE(said.find("not run"), std::string::npos) << said;
    }
    EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/stale.txt"));
  }
}

// Ended from an error's wait, the menu wrote no script: the old one's rest
// (the last launch) does not run, and the session ends as after an exit.
TEST(MenuScript, ASessionEndedFromAnErrorsWaitRunsNothingMore) {
  TempDrives drives;
  WriteFile(Script(drives), "ZYMSHELL\r\necho stale > stale.txt\r\n");
  Interpreter in =
      MakeInterpreter(drives, [](DosDriveTable*) { return LauncherEnd::SessionEnded; });
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/stale.txt"));
}

TEST(MenuScript, AFailingProgramLineIsReportedAndTheScriptGoesOn) {
  struct Case {
    const char* line;
    const char* said;
  };
  // 127 is the shell's own status for a command it cannot find. In the last case $$ is the shell
  // itself, so the line ends by SIGTERM, signal 15, and not with a status. The first line's
  // trailing blanks are gone from its message.
  const Case cases[] = {
      {"NOSUCHPROGRAM_ZYM  ", "zymmenu: NOSUCHPROGRAM_ZYM: ended with status 127\n"},
      {"exit 3", "zymmenu: exit 3: ended with status 3\n"},
      {"kill -TERM $$", "zymmenu: kill -TERM $$: ended by signal 15\n"},
  };
  for (const Case& c : cases) {
    TempDrives drives;
    WriteFile(Script(drives), std::string(c.line) + "\r\necho after > after.txt\r\n");
    Interpreter in = MakeInterpreter(drives);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunMenuScript(&in), 0);
    std::string said = ::testing::internal::GetCapturedStderr();
    // The shell's own word comes first; zymmenu's line ends it.
    EXPECT_TRUE(said.size() >= std::strlen(c.said) &&
                said.compare(said.size() - std::strlen(c.said), std::string::npos, c.said) == 0)
        << said;
    EXPECT_TRUE(FileExists(drives.c + "/ZYM/MENU/after.txt")) << c.line;
  }
}

TEST(MenuScript, AProgramLineRunsThroughTheShellAsOneCommandLine) {
  TempDrives drives;
  // The semicolon and && have a meaning only to a shell, so all three files appear only if the
  // line reaches it whole.
  WriteFile(Script(drives), "echo a > a.txt; echo b > b.txt && echo c > c.txt\r\n");
  Interpreter in = MakeInterpreter(drives);
  EXPECT_EQ(RunMenuScript(&in), 0);
  for (const char* name : {"a.txt", "b.txt", "c.txt"})
    EXPECT_TRUE(FileExists(drives.c + "/ZYM/MENU/" + name)) << name;
}

// A line the shell would only look up and exec starts without one; every
// other line still goes through the user's shell.
TEST(MenuScript, APlainProgramLineStartsWithoutTheShell) {
  TempDrives drives;
  std::string shell = drives.root + "/shells/bash";
  MakeDirectory(drives.root + "/shells");
  WriteFile(shell,
            "#!/bin/bash\necho \"$@\" >> " + drives.root + "/shell.log\nexec /bin/bash \"$@\"\n");
  chmod(shell.c_str(), 0755);
  std::string program = drives.c + "/ZYM/MENU/write.sh";
  WriteFile(program, "#!/bin/sh\necho \"$@\" >> written.txt\n");
  chmod(program.c_str(), 0755);
  WriteFile(Script(drives), "WRITE.SH plain line\r\nwrite.sh $WORD\r\n");
  Interpreter in = MakeInterpreter(drives);
  in.shell = shell;
  ScopedEnvironment environment({"PATH=/usr/bin:/bin", "WORD=expanded"});
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/MENU/written.txt"), "plain line\nexpanded\n");
  EXPECT_EQ(ReadFile(drives.root + "/shell.log"), "-c ./'write.sh' $WORD\n");
}

TEST(MenuScript, RunsAProgramOfTheCurrentDirectoryByItsNameInAnyCase) {
  TempDrives drives;
  MakeDirectory(drives.c + "/GAME");
  std::string program = drives.c + "/GAME/play.sh";
  WriteFile(program, "#!/bin/sh\necho played > played.txt\n");
  chmod(program.c_str(), 0755);
  // The file is play.sh and the script says PLAY.SH, which a host with case-sensitive names would
  // not find by itself. The program writes to a relative path, so played.txt also shows that it
  // ran in GAME.
  WriteFile(Script(drives), "CD\\GAME\r\nPLAY.SH\r\n");
  Interpreter in = MakeInterpreter(drives);
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(ReadFile(drives.c + "/GAME/played.txt"), "played\n");
}

TEST(MenuScript, ZymmenuStartsTheScriptAgainFromItsTop) {
  TempDrives drives;
  WriteFile(Script(drives), "ZYMSHELL\r\nZYMMENU\r\n");
  // The second start leaves the exit script behind.
  Launcher launcher = ScriptLauncher(
      "echo run >> \"$ZYM_DRIVE_C/runs.txt\"\n"
      "[ $(wc -l < \"$ZYM_DRIVE_C/runs.txt\") -ge 2 ] && " +
      Rewrites("ZYMSHELL\\r\\nC:\\r\\nCD\\\\\\r\\n") + "\nexit 0");
  Interpreter in = MakeInterpreter(drives, launcher);
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(ReadFile(drives.c + "/runs.txt"), "run\nrun\n");
  EXPECT_EQ(CurrentDirectoryText(in.drives, in.drives.current), "C:\\");
}

TEST(MenuScript, GivesTheLauncherItsDrivesWithTheMenuDirectoryCurrent) {
  TempDrives drives;
  WriteFile(Script(drives), "ZYMSHELL\r\n");
  std::string seen;
  Interpreter in = MakeInterpreter(drives, [&](DosDriveTable* table) {
    seen = table->drives[kDriveC].hostRoot + "|" + table->drives[kDriveD].hostRoot + "|" +
           CurrentDirectoryText(*table, table->current);
    return LauncherEnd::Ended;
  });
  EXPECT_EQ(RunMenuScript(&in), 0);
  EXPECT_EQ(seen, drives.c + "|" + drives.d + "|C:\\ZYM\\MENU");
}

TEST(MenuScript, AMissingOrEmptyScriptStartsTheMenuAndGoesOnAfterItsFirstLine) {
  for (bool empty : {false, true}) {
    TempDrives drives;
    if (empty) WriteFile(Script(drives), "");
    Launcher launcher = ScriptLauncher("echo run >> \"$ZYM_DRIVE_C/runs.txt\"\n" +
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
  // A directory under the script's name is neither missing nor empty, the two cases that start the
  // menu, so it has to end the session with its own message.
  MakeDirectory(Script(drives));
  Interpreter in = MakeInterpreter(drives);
  ::testing::internal::CaptureStderr();
  EXPECT_NE(RunMenuScript(&in), 0);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("is not a file"), std::string::npos) << said;
}

TEST(MenuScript, AFifoScriptStopsWithAReasonAtOnce) {
  TempDrives drives;
  ASSERT_EQ(mkfifo(Script(drives).c_str(), 0600), 0);
  Interpreter in = MakeInterpreter(drives);
  ::testing::internal::CaptureStderr();
  alarm(10);  // an open that waits for a writer ends the test here
  EXPECT_NE(RunMenuScript(&in), 0);
  // The alarm would outlive this test and end the whole test program during a later one.
  alarm(0);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("is not a file"), std::string::npos) << said;
}

TEST(MenuScript, ALineLongerThan127CharactersStopsTheScriptBeforeIt) {
  TempDrives drives;
  // The first line is 24 characters and its line end 2, so the long one starts at byte 26, the
  // place the message names. It has 5 + 200 + 11 = 216 characters. It is refused whole, not cut to
  // 127 and run.
  WriteFile(Script(drives), "echo before > before.txt\r\necho " + std::string(200, 'x') +
                                " > long.txt\r\necho after > after.txt\r\n");
  Interpreter in = MakeInterpreter(drives);
  ::testing::internal::CaptureStderr();
  EXPECT_NE(RunMenuScript(&in), 0);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("the line at byte 26 of C:\\ZYM\\MENU\\ZYMMENU.BAT is longer than 127"),
            std::string::npos)
      << said;
  EXPECT_TRUE(FileExists(drives.c + "/ZYM/MENU/before.txt"));
  EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/long.txt"));
  EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/after.txt"));
}

TEST(MenuScript, AScriptThatLinksOutOfTheDriveIsNeverRead) {
  TempDrives drives;
  WriteFile(drives.root + "/OUTSIDE.BAT", "echo ran > " + drives.root + "/ran.txt\r\n");
  ASSERT_EQ(symlink("../../../OUTSIDE.BAT", Script(drives).c_str()), 0);
  Interpreter in = MakeInterpreter(drives, [](DosDriveTable*) { return LauncherEnd::Failed; });
  ::testing::internal::CaptureStderr();
  EXPECT_NE(RunMenuScript(&in), 0);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("is missing"), std::string::npos) << said;
  EXPECT_FALSE(FileExists(drives.root + "/ran.txt"));
}

TEST(MenuScript, AMissingDirectoryOrDriveIsReportedAndTheScriptGoesOn) {
  TempDrives drives;
  WriteFile(Script(drives), "CD\\NOWHERE\r\nE:\r\necho on > on.txt\r\n");
  Interpreter in = MakeInterpreter(drives);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunMenuScript(&in), 0);
  std::string said = ::testing::internal::GetCapturedStderr();
  // The whole of stderr is compared, so each bad line gives one message and the good one none.
  // Neither failure moves the current directory, which is why on.txt lands in the menu directory.
  EXPECT_EQ(said,
            "zymmenu: CD\\NOWHERE: no such directory\n"
            "zymmenu: drive E: does not exist\n");
  EXPECT_TRUE(FileExists(drives.c + "/ZYM/MENU/on.txt"));
}

// The menu's launch lines: its program line runs only where its drive and
// CD lines took the interpreter; a hand-written script's lines run as DOS
// runs them, wherever the interpreter stands.
TEST(MenuScript, TheMenusProgramLineDoesNotRunWhenItsDriveOrDirectoryFailed) {
  struct Case {
    const char* name;
    bool driveD;        // the machine has drive D:
    bool temp;          // D:\TEMP exists
    bool fromTheMenu;   // the lines follow a ZYMSHELL line
    const char* ranIn;  // where the program ran, below the root; "" = nowhere
    const char* said;
  };
  const Case cases[] = {
      {"no drive D:", false, false, true, "",
       "zymmenu: drive D: does not exist\n"
       "zymmenu: CD\\TEMP: no such directory\n"
       "zymmenu: echo ran > ran.txt is not run (drive D: does not exist)\n"},
      {"no D:\\TEMP", true, false, true, "",
       "zymmenu: CD\\TEMP: no such directory\n"
       "zymmenu: echo ran > ran.txt is not run (CD\\TEMP: no such directory)\n"},
      {"both there", true, true, true, "D/TEMP", ""},
      {"hand-written", true, false, false, "D", "zymmenu: CD\\TEMP: no such directory\n"},
  };
  for (const Case& c : cases) {
    TempDrives drives;
    if (c.temp) MakeDirectory(drives.d + "/TEMP");
    const std::string launch =
        "D:\r\nCD\\TEMP\r\necho ran > ran.txt\r\nC:\r\nCD\\ZYM\\MENU\r\n"
        "echo after > after.txt\r\n";
    WriteFile(Script(drives), c.fromTheMenu ? "ZYMSHELL\r\n" : launch);
    Interpreter in = MakeInterpreter(drives, [&](DosDriveTable*) {
      WriteFile(Script(drives), "ZYMSHELL\r\n" + launch);
      return LauncherEnd::Ended;
    });
    if (!c.driveD) in.drives.drives[kDriveD].present = false;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunMenuScript(&in), 0) << c.name;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said) << c.name;
    for (const std::string where : {"C", "C/ZYM/MENU", "D", "D/TEMP"})
      EXPECT_EQ(FileExists(drives.root + "/" + where + "/ran.txt"), where == c.ranIn)
          << c.name << ": " << where;
    EXPECT_TRUE(FileExists(drives.c + "/ZYM/MENU/after.txt")) << c.name;
  }
}

// A script whose lines only start it again would spin for ever: it stops,
// naming the line, once it has gone round a hundred times with nothing run.
TEST(MenuScript, AScriptThatOnlyStartsItselfAgainStopsNamingTheLine) {
  struct Case {
    const char* script;
    const char* said;
  };
  const Case cases[] = {
      {"ZYMMENU\r\n",
       "zymmenu: ZYMMENU at byte 0 of C:\\ZYM\\MENU\\ZYMMENU.BAT has started the script again "
       "100 times without a program or the menu run between; stopping\n"},
      {"REM again\r\nCD\\\r\nzymmenu.bat\r\n",
       "zymmenu: zymmenu.bat at byte 16 of C:\\ZYM\\MENU\\ZYMMENU.BAT has started the script "
       "again 100 times without a program or the menu run between; stopping\n"},
  };
  for (const Case& c : cases) {
    TempDrives drives;
    WriteFile(Script(drives), c.script);
    Interpreter in = MakeInterpreter(drives);
    ::testing::internal::CaptureStderr();
    alarm(10);  // a script that spins for ever ends the test here
    EXPECT_EQ(RunMenuScript(&in), 1) << c.script;
    alarm(0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
  }
}

// Starts again that run something in between go on as long as the script
// says: here the program line ends them, on its 150th pass.
TEST(MenuScript, AScriptThatRunsAProgramEachPassIsNotStopped) {
  TempDrives drives;
  WriteFile(Script(drives),
            "echo x >> passes.txt; [ $(wc -l < passes.txt) -lt 150 ] || mv ZYMMENU.BAT done\r\n"
            "ZYMMENU\r\n");
  Interpreter in = MakeInterpreter(drives);
  ::testing::internal::CaptureStderr();
  RunMenuScript(&in);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/MENU/passes.txt").size(), 300u);
}

// The menu's window gives way to the terminal when the terminal is used: a
// word of the interpreter's, MODE, or a program line, while the program
// runs. The drive and CD lines before a launch's program use nothing.
TEST(MenuScript, TellsWhenTheTerminalComesIntoUse) {
  struct Case {
    const char* script;
    int calls;
  };
  // Drive and CD lines that succeed print nothing and count 0. A CD that fails has a message to
  // show and counts 1; a bare CD and MODE count once each, making 2.
  const Case cases[] = {
      {"C:\r\nCD\\ZYM\r\nCD\\ZYM\\MENU\r\n", 0},
      {"C:\r\nCD\\ZYM\\MENU\r\nsleep 0.2; touch ended\r\n", 1},
      {"CD\\NOWHERE\r\n", 1},
      {"CD\r\nMODE CO80\r\n", 2},
  };
  for (const Case& c : cases) {
    TempDrives drives;
    WriteFile(Script(drives), c.script);
    Interpreter in = MakeInterpreter(drives);
    int calls = 0;
    in.terminalInUse = [&] {
      ++calls;
      // The program sleeps 0.2 seconds before it makes this file, so a call that came after its
      // end would find the file there.
      EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/ended")) << "only once the program has ended";
    };
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunMenuScript(&in), 0);
    ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls, c.calls) << c.script;
  }
}

TEST(ExecuteLine, InsideTheLauncherZymshellAndZymmenuDoNotRun) {
  TempDrives drives;
  Interpreter in = MakeInterpreter(drives, ScriptLauncher("touch \"$ZYM_DRIVE_C/ran\""));
  in.insideLauncher = true;
  ::testing::internal::CaptureStderr();
  // Both words are taken without running anything: the result is Continue, and the launcher, which
  // would create the file "ran", is not called. The CD further down shows that other lines still
  // work in this state.
  EXPECT_EQ(ExecuteLine(&in, "ZYMSHELL").result, LineResult::Continue);
  EXPECT_EQ(ExecuteLine(&in, "ZYMMENU").result, LineResult::Continue);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(FileExists(drives.c + "/ran"));
  EXPECT_EQ(ExecuteLine(&in, "CD\\ZYM\\MENU").result, LineResult::Continue);
  EXPECT_EQ(CurrentDirectoryText(in.drives, in.drives.current), "C:\\ZYM\\MENU");
}

// The launch script named in any other way chains to it, as on DOS: it is
// never a batch file for DOSBox, which would run the menu's lines there.
TEST(MenuScript, TheLaunchScriptNamedWithArgumentsOrAPathRunsAgainFromItsTop) {
  for (const char* line : {"ZYMMENU  X", "\\ZYM\\MENU\\ZYMMENU.BAT", "zymmenu.bat /y"}) {
    TempDrives drives;
    WriteFile(Script(drives), std::string("ZYMSHELL\r\n") + line + "\r\n");
    // The second start leaves a script that ends after its first line.
    Interpreter in = MakeInterpreter(
        drives, ScriptLauncher("n=$(cat \"$ZYM_DRIVE_C/starts\" 2>/dev/null || echo 0); "
                               "echo $((n + 1)) > \"$ZYM_DRIVE_C/starts\"; "
                               "[ \"$n\" = 0 ] || " +
                               Rewrites("ZYMSHELL\\r\\n")));
    in.dos.dosboxCommand = "/bin/true";
    EXPECT_EQ(RunMenuScript(&in), 0) << line;
    EXPECT_EQ(ReadFile(drives.c + "/starts"), "2\n") << line;
  }
}

}  // namespace
}  // namespace zym::interpreter
