// Lines that name DOS programs, run in a real DOSBox without a window or
// sound, against programs of our own (tests/dos): what each DOS program
// wrote on the host drive shows what DOSBox gave it.
#include <sys/stat.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "interpreter/DosBox.h"
#include "interpreter/Interpreter.h"
#include "interpreter/Processes.h"

namespace zym::interpreter {
namespace {

using testing::FileExists;
using testing::MakeDirectory;
using testing::MakeInterpreter;
using testing::ReadFile;
using testing::TempDrives;
using testing::WriteFile;

// ZYM_DOS_PROGRAMS is a macro naming the directory of the assembled test programs.
std::string DosProgramFile(const std::string& name) {
  return std::string(ZYM_DOS_PROGRAMS) + "/" + name;
}

// Both helpers work in binary mode, so the program's bytes arrive unchanged. A source that cannot
// be opened yields an empty file, not an error.
void CopyProgram(const std::string& name, const std::string& to) {
  WriteFile(to, ReadFile(DosProgramFile(name)));
}

// DOSBox headless, reading no settings of the caller's.
class DosBoxRun : public ::testing::Test {
 protected:
  // A fatal assertion here keeps the test body from running, so a missing tool is reported by its
  // own message and not by failed comparisons later.
  void SetUp() override {
    ASSERT_FALSE(FindCommand("dosbox").empty())
        << "dosbox is not installed (Debian package dosbox)";
    ASSERT_TRUE(FileExists(DosProgramFile("TAIL.COM")))
        << "the DOS test programs were not assembled: nasm is not installed (Debian package nasm)";
    // HOME points into the temporary tree and XDG_CONFIG_HOME is removed, since either could lead
    // to the caller's settings.
    setenv("HOME", drives.root.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    // SDL's dummy drivers need neither a display nor a sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  TempDrives drives;
};

struct Case {
  const char* what;
  std::string script;   // run from C:\ZYM\MENU
  std::string written;  // the file the DOS program writes, below the drives' root
  std::string content;
};

TEST_F(DosBoxRun, ADosProgramGetsTheDrivesTheDirectoryAndItsTailAsTyped) {
  MakeDirectory(drives.c + "/PROG");
  MakeDirectory(drives.c + "/UTIL");
  MakeDirectory(drives.c + "/WORK");
  MakeDirectory(drives.d + "/GAMES");
  CopyProgram("TAIL.COM", drives.c + "/PROG/TAIL.COM");
  CopyProgram("EXE.EXE", drives.c + "/PROG/EXE.EXE");
  CopyProgram("TWICE.BAT", drives.c + "/PROG/TWICE.BAT");
  // This name is also a host command; the DOS file in the current directory must win over it.
  CopyProgram("TAIL.COM", drives.c + "/PROG/ls.com");
  // PATHONLY.COM exists only in C:\UTIL, so C:\WORK can reach it only through the search path set
  // below.
  CopyProgram("TAIL.COM", drives.c + "/UTIL/PATHONLY.COM");
  CopyProgram("TAIL.COM", drives.d + "/GAMES/tail.com");
  // OUT.TXT holds the tail, a bar and the current directory: "TAIL.COM a" run in C:\PROG leaves "
  // a|C:\PROG". The blank typed after /y:z in the second row is not part of the tail.
  const Case cases[] = {
      {"the extension given", "CD\\PROG\r\nTAIL.COM a\r\n", "C/PROG/OUT.TXT", " a|C:\\PROG\r\n"},
      {"blanks and switches", "CD\\PROG\r\ntail  Hello  /X /y:z \r\n", "C/PROG/OUT.TXT",
       "  Hello  /X /y:z|C:\\PROG\r\n"},
      // DOSBox's shell puts a blank before a switch that touches the name.
      {"a switch against the name", "CD\\PROG\r\nTAIL/R\r\n", "C/PROG/OUT.TXT", " /R|C:\\PROG\r\n"},
      {"an MZ .EXE", "CD\\PROG\r\nEXE /sw\r\n", "C/PROG/EXE.TXT", "MZ /sw"},
      {"a .BAT that runs the .COM twice", "CD\\PROG\r\nTWICE\r\n", "C/PROG/OUT.TXT",
       " one|C:\\PROG\r\n two|C:\\PROG\r\n"},
      {"found only along the DOS path", "CD\\WORK\r\nPATHONLY p\r\n", "C/WORK/OUT.TXT",
       " p|C:\\WORK\r\n"},
      {"a DOS file that is a host command too", "CD\\PROG\r\nls -l\r\n", "C/PROG/OUT.TXT",
       " -l|C:\\PROG\r\n"},
      {"on drive D:", "D:\r\nCD\\GAMES\r\nTAIL d\r\n", "D/GAMES/OUT.TXT", " d|D:\\GAMES\r\n"},
  };
  for (const Case& c : cases) {
    // Several rows share one output file, and the batch row expects two runs to add up in it, so
    // what an earlier row left must go first.
    std::remove((drives.root + "/" + c.written).c_str());
    WriteFile(drives.c + "/ZYM/MENU/ZYMMENU.BAT", c.script);
    // A new interpreter starts in the menu directory again, whatever drive or directory the last
    // script ended on.
    Interpreter in = MakeInterpreter(drives);
    in.dos.searchPath = {"C:\\UTIL"};
    EXPECT_EQ(RunMenuScript(&in), 0) << c.what;
    EXPECT_EQ(ReadFile(drives.root + "/" + c.written), c.content) << c.what;
  }
}

TEST_F(DosBoxRun, ADriveWithBlanksAndPercentInItsHostNameAndNoDriveD) {
  std::string c = drives.root + "/my 100% C";
  MakeDirectory(c + "/ZYM/MENU");
  CopyProgram("TAIL.COM", c + "/ZYM/MENU/TAIL.COM");
  // This is set up by hand because MakeInterpreter uses the usual two directories, while here C:
  // has another host name and D: is empty.
  Interpreter in;
  in.drives = DriveTableFor({c, ""});
  DosChangeDirectory(&in.drives, kMenuDirectory);
  in.shell = "/bin/sh";
  ExecuteLine(&in, "TAIL x");
  EXPECT_EQ(ReadFile(c + "/ZYM/MENU/OUT.TXT"), " x|C:\\ZYM\\MENU\r\n");
}

// What names no DOS program runs through the host's shell, as before.
TEST_F(DosBoxRun, OtherLinesRunThroughTheShell) {
  std::string fake = drives.c + "/ZYM/MENU/FAKE.EXE";
  // The file has an .EXE name but starts with #! and not MZ, so it does not count as a DOS
  // program. It needs the execute bit to run on the host.
  WriteFile(fake, "#!/bin/sh\necho host > HOST.TXT\n");
  chmod(fake.c_str(), 0755);
  Interpreter in = MakeInterpreter(drives);
  ExecuteLine(&in, "FAKE.EXE");
  ExecuteLine(&in, "echo nowhere > NOWHERE.TXT");
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/MENU/HOST.TXT"), "host\n");
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/MENU/NOWHERE.TXT"), "nowhere\n");
}

// Without DOSBox, or when it cannot start, the line says so in one line
// and the script goes on.
TEST_F(DosBoxRun, ADosBoxThatIsMissingOrCannotStartIsSaid) {
  CopyProgram("TAIL.COM", drives.c + "/ZYM/MENU/TAIL.COM");
  struct Setting {
    std::string command;
    std::string path;
    std::string video;
    std::string said;
  };
  // The rows differ in what fails: the default command is not on PATH, a configured command is not
  // found, or DOSBox is found but SDL has no such video driver.
  const Setting cases[] = {
      {"dosbox", "/nonexistent", "dummy",
       "zymmenu: TAIL x: a DOS program; DOSBox runs it, and dosbox is not installed (Debian "
       "package dosbox)\n"},
      {"my-dosbox", std::getenv("PATH"), "dummy",
       "zymmenu: TAIL x: a DOS program; DOSBox runs it, and the DOSBox command \"my-dosbox\" is "
       "not found (Debian's DOSBox is the package dosbox)\n"},
      {"dosbox", std::getenv("PATH"), "no-such-driver",
       "zymmenu: TAIL x: DOSBox could not run it: Can't init SDL No available video device\n"},
  };
  // This must be a copy, since the setenv calls below may invalidate the pointer getenv returned.
  std::string path = std::getenv("PATH");
  for (const Setting& c : cases) {
    // The second line can still write NEXT.TXT with PATH set to /nonexistent, because /bin/sh is
    // named by its full path and echo is built into it.
    WriteFile(drives.c + "/ZYM/MENU/ZYMMENU.BAT", "TAIL x\r\necho on > NEXT.TXT\r\n");
    Interpreter in = MakeInterpreter(drives);
    in.dos.dosboxCommand = c.command;
    setenv("PATH", c.path.c_str(), 1);
    setenv("SDL_VIDEODRIVER", c.video.c_str(), 1);
    ::testing::internal::CaptureStderr();
    // The script's result is 0 even though its first line could not run: NEXT.TXT shows that the
    // second line ran, and the absence of OUT.TXT that TAIL.COM did not.
    EXPECT_EQ(RunMenuScript(&in), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(FileExists(drives.c + "/ZYM/MENU/NEXT.TXT")) << c.said;
    EXPECT_FALSE(FileExists(drives.c + "/ZYM/MENU/OUT.TXT")) << c.said;
  }
}

}  // namespace
}  // namespace zym::interpreter
