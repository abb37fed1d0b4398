// zymsim as a program: its options, exit statuses and output files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/ZymTest.h"

namespace {

// Starts the built zymsim program through the shell and judges it from outside, by its exit
// status, its error text and the files it leaves behind. Each test writes its scripts and machine
// files into a temporary work directory, which is also the current directory of the run, so the
// relative names in the arguments resolve there. A second temporary directory serves as drive C.
// The path comes from the build, and the program must exist before these tests run.
const std::string kZymsim = std::string(ZYM_BINARY_DIR) + "/zymsim";

struct Outcome {
  // Stays -1 when the program did not exit normally, for example when a signal ended it.
  int status = -1;
  std::string stderrText;
};

// Runs `arguments` through the shell from `directory`, `input` on stdin.
Outcome Zymsim(const std::string& directory, const std::string& arguments,
               const std::string& input = "") {
  std::string errors = directory + "/stderr.txt";
  std::string in = directory + "/stdin.txt";
  // Standard input is redirected even when there is nothing to send, so a run that reads its
  // script from "-" meets the end of a file instead of waiting at a terminal.
  zymtest::WriteBytes(in, input);
  // The directory change happens in the child shell and leaves the test process where it was. The
  // paths are quoted but the arguments are not, so the shell splits them and a value with a blank,
  // such as a clock setting, needs its own quotes.
  std::string command = "cd '" + directory + "' && '" + kZymsim + "' " + arguments + " <'" + in +
                        "' 2>'" + errors + "' >/dev/null";
  int raw = std::system(command.c_str());
  Outcome outcome;
  // The value from system() is a wait status, not the exit code, and has to be unpacked first.
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  outcome.stderrText = zymtest::ReadBytes(errors);
  return outcome;
}

// GoogleTest builds a new fixture for each test, so no test sees the files of another.
struct CommandLine : ::testing::Test {
  zymtest::TempDrive work;  // the current directory of the run
  zymtest::TempDrive c;
  void SetUp() override {
    ASSERT_TRUE(zymtest::FileExists(kZymsim)) << "build zymsim first: " << kZymsim;
  }
};

TEST_F(CommandLine, RunsAScriptAndWritesItsFilesToTheDefaultPlace) {
  zymtest::WriteBytes(work.Path("s.txt"), "wait 2\nshot up\nwait 1\n");
  Outcome o = Zymsim(work.root, "--drive C=" + c.root + " s.txt");
  EXPECT_EQ(o.status, sim::kStatusScriptUsedUp) << o.stderrText;
  // Only "up" is asked for in the script. The final shot, the console text and the event log are
  // written without a request, into zymsim-out when no --out is given.
  for (const char* name :
       {"up.png", "up.txt", "final.png", "final.txt", "console.txt", "events.log"})
    EXPECT_TRUE(zymtest::FileExists(work.Path(std::string("zymsim-out/") + name))) << name;
  EXPECT_NE(zymtest::ReadBytes(work.Path("zymsim-out/events.log")).find("08:00:00.000 graphics"),
            std::string::npos);
  EXPECT_TRUE(zymtest::FileExists(c.Menu("ZYMMENU.DAT")));
}

TEST_F(CommandLine, ScriptFromStandardInputAndOptionsWithEquals) {
  // A lone "-" takes the script from standard input. Starting at 17:30:00, the wait of 1.5 seconds
  // leaves 17:30:01 on the final screen.
  Outcome o = Zymsim(work.root, "--drive=C=" + c.root + " --out=o --clock='12-24-2030 17:30:00' -",
                     "wait 1.5\n");
  EXPECT_EQ(o.status, sim::kStatusScriptUsedUp) << o.stderrText;
  EXPECT_NE(zymtest::ReadBytes(work.Path("o/final.txt")).find("17:30:01"), std::string::npos);
}

TEST_F(CommandLine, NoMouseEndsByItself) {
  // The menu gives up by itself long before the 20 seconds are over, so the status is its own 0
  // and not the one for a used-up script. Its message goes to the console text, and no final
  // picture is written.
  Outcome o = Zymsim(work.root, "--drive C=none --drive D=none --no-mouse --out o -", "wait 20\n");
  EXPECT_EQ(o.status, 0) << o.stderrText;
  std::string console = zymtest::ReadBytes(work.Path("o/console.txt"));
  EXPECT_NE(console.find("This Program Required an EGA Adapter\n"), std::string::npos);
  std::string events = zymtest::ReadBytes(work.Path("o/events.log"));
  EXPECT_NE(events.find(" end\n"), std::string::npos);
  EXPECT_FALSE(zymtest::FileExists(work.Path("o/final.png")));
}

struct BadUse {
  const char* arguments;
  // A part of the expected error text, not the whole message.
  const char* says;
};

TEST_F(CommandLine, BadOptionsAndLinesGiveStatusTwo) {
  zymtest::WriteBytes(work.Path("bad.txt"), "wait 1\njump 3\n");
  zymtest::WriteBytes(work.Path("good.txt"), "wait 1\n");
  zymtest::WriteBytes(work.Path("m1.txt"), "# machine\ncpu = 80286\nwarp = 9\n");
  zymtest::WriteBytes(work.Path("m2.txt"), "cpu 80286\n");
  // Apart from the fault under test, the cases name files that exist, so the expected message
  // cannot come from a missing one. In m1.txt the comment and the cpu line are accepted and only
  // the key warp is refused, while m2.txt lacks the equals sign.
  const BadUse cases[] = {
      {"bad.txt", "bad.txt: line 2: unknown command 'jump'"},
      {"", "no script"},
      {"--speed good.txt", "unknown option --speed"},
      {"--drive E=/tmp good.txt", "only C and D"},
      {"--drive C good.txt", "--drive needs L=DIR"},
      {"--drive C=/nonexistent-zym good.txt", "not a directory"},
      {"--clock '2000-01-01 08:00:00' good.txt", "bad clock"},
      {"--out", "--out needs a directory"},
      {"--machine m1.txt good.txt", "warp"},
      {"--machine m2.txt good.txt", "m2.txt: line 1: expected key = value"},
      {"--machine missing.txt good.txt", "cannot read missing.txt"},
      {"missing.txt", "cannot read the script missing.txt"},
      {"good.txt bad.txt", "more than one script"},
  };
  for (const BadUse& b : cases) {
    Outcome o = Zymsim(work.root, b.arguments);
    EXPECT_EQ(o.status, 2) << b.arguments;
    EXPECT_NE(o.stderrText.find(b.says), std::string::npos)
        << b.arguments << " -> " << o.stderrText;
  }
}

TEST_F(CommandLine, MachineFileSetsTheHardware) {
  // The layout is loose on purpose: blank lines, comments and blanks around keys and values must
  // all be accepted. XMS sizes are in kilobytes, so 15360 is reported as 15,728,640 bytes, and the
  // largest block, not given here, is reported as 0.
  zymtest::WriteBytes(
      work.Path("m.txt"),
      "cpu = 80286\n\n# no coprocessor\nfpu = none\n  dos=5.0  \nxms.total = 15360\n");
  // The final shot is the hardware report.
  zymtest::WriteBytes(work.Path("s.txt"), "wait 1\nclick 400 67\nwait 1\n");
  Outcome o =
      Zymsim(work.root, "--drive C=" + c.root + " --drive D=none --out o --machine m.txt s.txt");
  EXPECT_EQ(o.status, sim::kStatusScriptUsedUp) << o.stderrText;
  const std::string report = zymtest::ReadBytes(work.Path("o/final.txt"));
  for (const char* shown :
       {"Processor      | 80286", "Co-Processor   | Absent", "HardDrive D:   | Not Installed",
        "Version DOS    | 5.00",
        "XMS Memory     |          0 Bytes Continue         15,728,640 Bytes Free"})
    EXPECT_NE(report.find(shown), std::string::npos) << shown << "\n" << report;
}

// A key given again takes its last value, and a driver is there when either
// of its two keys ends up holding a number.
TEST_F(CommandLine, MemoryDriversFollowTheLastValueOfTheirKeys) {
  // In the first row every key ends as none, so both drivers are absent. In the second, xms.total
  // keeps 1024 KB, or 1,048,576 bytes, and ems.free keeps 32 pages of 16,384 bytes, or 524,288.
  // The key that ended as none in each pair is reported as 0.
  const struct {
    const char* machine;
    const char* xms;
    const char* ems;
  } rows[] = {
      {"xms.total = 1024\nxms.total = none\n"
       "ems.total = 64\nems.free = 10\nems.total = none\nems.free = none\n",
       "XMS Memory     | Not Installed ", "EMS Memory     | Not Installed "},
      {"xms.total = 1024\nxms.largest = none\nems.total = 64\nems.free = 32\nems.total = none\n",
       "XMS Memory     |          0 Bytes Continue          1,048,576 Bytes Free",
       "EMS Memory     |          0 Bytes Total               524,288 Bytes Free"},
  };
  // Both rows share this script and output directory, so only the machine file differs between the
  // runs.
  zymtest::WriteBytes(work.Path("s.txt"), "wait 1\nclick 400 67\nwait 1\n");
  for (const auto& row : rows) {
    zymtest::WriteBytes(work.Path("m.txt"), row.machine);
    Outcome o = Zymsim(work.root, "--drive C=" + c.root + " --out o --machine m.txt s.txt");
    EXPECT_EQ(o.status, sim::kStatusScriptUsedUp) << o.stderrText;
    const std::string report = zymtest::ReadBytes(work.Path("o/final.txt"));
    for (const char* shown : {row.xms, row.ems})
      EXPECT_NE(report.find(shown), std::string::npos) << row.machine << shown << "\n" << report;
  }
}

}  // namespace
