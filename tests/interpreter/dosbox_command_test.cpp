// The DOSBox command line that gives a DOS program the interpreter's
// machine: written out whole for each kind of run.
#include "interpreter/DosBoxCommand.h"

#include <gtest/gtest.h>

#include "interpreter/Drives.h"

namespace zym::interpreter {
namespace {

using Args = std::vector<std::string>;

// An empty host path leaves the drive out, so no MOUNT line is expected for it.
DosDriveTable Drives(const std::string& c, const std::string& d) { return DriveTableFor({c, d}); }

// EXPECT_TRUE does not stop the test, so after a refusal the problem text is printed and the
// caller's comparison still runs on whatever argv holds.
Args Arguments(const DosBoxRun& run, const DosDriveTable& drives) {
  Args argv;
  std::string problem;
  EXPECT_TRUE(DosBoxArguments(run, drives, &argv, &problem)) << problem;
  return argv;
}

// The -c commands run in the order given: drives are mounted before CD names them, the current
// drive is chosen after that, and EXIT comes last so that DOSBox closes once the program ends.
TEST(DosBoxArguments, RunsAProgramOnTheSameDrivesAndDirectories) {
  // The percent sign in D:'s host name is expected doubled: "100% D" becomes "100%% D" in the
  // MOUNT line.
  DosDriveTable drives = Drives("/home/u/C", "/home/u/100% D");
  // Both drives get a CD line with their own directory, though only D: is current, because DOS
  // keeps a current directory for each drive.
  drives.Drive(kDriveC).currentDir = {"ZYM", "MENU"};
  drives.Drive(kDriveD).currentDir = {"GAMES", "KEEN"};
  drives.current = kDriveD;
  // The tail starts with its own blank and is joined straight to the path, so the two blanks
  // before x must come through unchanged.
  DosProgram keen{true, DosProgramKind::Exe, "D:\\GAMES\\KEEN\\KEEN1.EXE", " /nosound  x", ""};
  DosBoxRun run;
  run.command = "/usr/bin/dosbox";
  run.shows.program = &keen;
  EXPECT_EQ(Arguments(run, drives), (Args{"/usr/bin/dosbox",
                                          "-conf",
                                          "/dev/null",
                                          "-noautoexec",
                                          "-c",
                                          "@ECHO OFF",
                                          "-c",
                                          "MOUNT C \"/home/u/C\" >NUL",
                                          "-c",
                                          "MOUNT D \"/home/u/100%% D\" >NUL",
                                          "-c",
                                          "CD C:\\ZYM\\MENU",
                                          "-c",
                                          "CD D:\\GAMES\\KEEN",
                                          "-c",
                                          "D:",
                                          "-c",
                                          "CLS",
                                          "-c",
                                          "D:\\GAMES\\KEEN\\KEEN1.EXE /nosound  x",
                                          "-c",
                                          "EXIT"}));
}

// Without CALL, a batch file started from another does not return to it, and the EXIT line after
// it would not be reached.
TEST(DosBoxArguments, ABatchFileIsCalledSoThatDosBoxEndsAfterIt) {
  // C: is at its root here and D: has no host directory, so neither a CD line nor a second MOUNT
  // is expected.
  DosDriveTable drives = Drives("/c", "");
  DosProgram backup{true, DosProgramKind::Batch, "C:\\UTIL\\BACKUP.BAT", "", ""};
  DosBoxRun run;
  run.command = "/opt/dosbox";
  run.userConfiguration = true;
  run.fullScreen = true;
  // Z:\, DOSBox's own drive, is expected ahead of these entries: SET PATH=Z:\;C:\DOS;C:\UTIL. With
  // an empty list, as in the test before, there is no SET PATH line.
  run.searchPath = {"C:\\DOS", "C:\\UTIL"};
  run.shows.program = &backup;
  EXPECT_EQ(Arguments(run, drives), (Args{"/opt/dosbox", "-userconf",
                                          "-conf",       "/dev/null",
                                          "-noautoexec", "-fullscreen",
                                          "-c",          "@ECHO OFF",
                                          "-c",          "MOUNT C \"/c\" >NUL",
                                          "-c",          "C:",
                                          "-c",          "SET PATH=Z:\\;C:\\DOS;C:\\UTIL",
                                          "-c",          "CLS",
                                          "-c",          "CALL C:\\UTIL\\BACKUP.BAT",
                                          "-c",          "EXIT"}));
}

// With no program set, the run ends at a prompt: ECHO ON takes the place of EXIT as the last
// command.
TEST(DosBoxArguments, ThePromptShowsTheBannerInItsColourAndEchoesAgain) {
  DosDriveTable drives = Drives("/c", "/d");
  drives.Drive(kDriveC).currentDir = {"ZYM", "MENU"};
  DosBoxRun run;
  run.command = "/usr/bin/dosbox";
  run.shows.bannerLine = "Enter EXIT to return";
  // Colour 10 is 8 + 2, bright plus green, which becomes the escape sequence 1;32; the sequence
  // ending in 0m resets the colour after the text.
  run.shows.bannerColour = 10;
  Args argv = Arguments(run, drives);
  // Six arguments are three -c pairs: CLS, the banner and ECHO ON.
  Args tail(argv.end() - 6, argv.end());
  EXPECT_EQ(tail, (Args{"-c", "CLS", "-c", "ECHO.\x1b[1;32mEnter EXIT to return\x1b[0m", "-c",
                        "ECHO ON"}));
  // Lines DOSBox would read a redirection in are not echoed.
  run.shows.bannerLine = "a > b";
  argv = Arguments(run, drives);
  EXPECT_EQ(argv.back(), "ECHO ON");
  // With the banner dropped, the list ends in CLS, -c, ECHO ON, so the third argument from the end
  // is CLS.
  EXPECT_EQ(argv[argv.size() - 3], "CLS");
}

TEST(DosBoxArguments, RefusesWhatDosBoxWouldReadOtherwise) {
  struct Case {
    std::string hostC;
    std::vector<std::string> currentDir;
    std::vector<std::string> searchPath;
    std::string problem;
  };
  // Each row spoils one setting: a quote would end the quoted MOUNT path early, a blank would
  // split a directory name, and > would be read as a redirection.
  const Case cases[] = {
      {"/home/u/\"C\"", {}, {}, "the host directory of drive C: has a quote in its name"},
      {"/c", {"MY GAMES"}, {}, "the directory name \"MY GAMES\" is not one DOS can give"},
      {"/c", {"A>B"}, {}, "the directory name \"A>B\" is not one DOS can give"},
      {"/c", {}, {"C:\\DOS>X"}, "the DOS path entry \"C:\\DOS>X\" is not a DOS directory"},
  };
  for (const Case& c : cases) {
    DosDriveTable drives = Drives(c.hostC, "");
    drives.Drive(kDriveC).currentDir = c.currentDir;
    // The program itself is valid, so the refusal can come only from the row's own setting.
    DosProgram program{true, DosProgramKind::Com, "C:\\X.COM", "", ""};
    DosBoxRun run;
    run.command = "/usr/bin/dosbox";
    run.searchPath = c.searchPath;
    run.shows.program = &program;
    Args argv;
    std::string problem;
    EXPECT_FALSE(DosBoxArguments(run, drives, &argv, &problem)) << c.problem;
    EXPECT_EQ(problem, c.problem);
  }
}

}  // namespace
}  // namespace zym::interpreter
