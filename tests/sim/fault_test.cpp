// Injected file failures: the next matching operation fails once with the
// given code, matched by the last path component the launcher gave.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Machine.h"
#include "platform/sim/SimMachine.h"
#include "tests/support/ZymTest.h"

namespace {

// Each program puts the codes the machine answered into `codes`.
int OpenTwice(std::vector<int>* codes) {
  // Opens one file twice and another once, giving three codes. The pair shows whether a failure is
  // used up by its first match.
  machine::FileHandle h;
  for (int i = 0; i < 2; ++i) {
    codes->push_back(machine::DosOpenRecordFile("c:\\zym\\menu\\ZYMMENU.DAT", &h));
    // Closed only after a successful open, since a failed one may leave `h` without a valid
    // handle.
    if (codes->back() == 0) machine::DosCloseFile(h);
  }
  codes->push_back(machine::DosOpenRecordFile("Memory.zym", &h));
  return 0;
}

// Gives seven values in order: open, two writes, two reads, the byte count of the last read, and
// close. Doing each operation twice shows the second one recovering on the same handle.
int ReadsAndWrites(std::vector<int>* codes) {
  machine::FileHandle h;
  codes->push_back(machine::DosOpenRecordFile("ZYMMENU.CFG", &h));
  std::uint8_t b[4] = {1, 2, 3, 4};
  std::size_t got = 0;
  codes->push_back(machine::DosWriteAt(h, 0, b, 4));
  codes->push_back(machine::DosWriteAt(h, 0, b, 4));
  codes->push_back(machine::DosReadAt(h, 0, b, 4, &got));
  codes->push_back(machine::DosReadAt(h, 0, b, 4, &got));
  codes->push_back(static_cast<int>(got));
  codes->push_back(machine::DosCloseFile(h));
  return 0;
}

int WritesTheScript(std::vector<int>* codes) {
  machine::FileHandle h;
  codes->push_back(machine::DosCreateTextFile("C:\\ZYM\\MENU\\ZYMMENU.BAT", &h));
  codes->push_back(machine::DosWriteText(h, "ZYMSHELL\r\n"));
  codes->push_back(machine::DosWriteText(h, "CD\\GAMES\r\n"));
  // Ends without a close, so the text written must not reach ZYMMENU.BAT.
  machine::DosAbandonAllFiles();
  return 0;
}

sim::Result RunSim(const zymtest::TempDrive& c, const std::string& script,
                   const std::function<int()>& launcher) {
  sim::Options options;
  options.driveC = c.root;
  return sim::RunScenario(options, script, launcher);
}

TEST(Faults, OpenFailsOnceByNameIgnoringCase) {
  zymtest::TempDrive c;
  std::vector<int> codes;
  // No wait comes before the fail commands, so both are in force at the launcher's first open.
  sim::Result r = RunSim(c, "fail open zymmenu.dat 71\nfail open MEMORY.ZYM 70\nwait 1\n",
                         [&] { return OpenTwice(&codes); });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(codes, (std::vector<int>{71, 0, 70}));
  // The second open got through and left its file there. The failed open of Memory.zym created
  // nothing.
  EXPECT_TRUE(zymtest::FileExists(c.Menu("ZYMMENU.DAT")));
  EXPECT_FALSE(zymtest::FileExists(c.Menu("Memory.zym")));
}

TEST(Faults, OnlyTheNamedFileAndOperationFail) {
  zymtest::TempDrive c;
  std::vector<int> codes;
  // The first fault names a file that is never opened, the second an operation that never takes
  // place, so all three opens succeed.
  sim::Result r = RunSim(c, "fail open ZYMMENU.CFG 71\nfail read ZYMMENU.DAT 57\nwait 1\n",
                         [&] { return OpenTwice(&codes); });
  EXPECT_EQ(codes, (std::vector<int>{0, 0, 0}));
}

TEST(Faults, ReadAndWriteFailOnceEach) {
  zymtest::TempDrive c;
  std::vector<int> codes;
  RunSim(c, "fail write ZYMMENU.CFG 61\nfail read ZYMMENU.CFG 72\nwait 1\n",
         [&] { return ReadsAndWrites(&codes); });
  // The first write gives 61 and the first read 72. Their repeats succeed, and the last read gets
  // all 4 bytes back.
  EXPECT_EQ(codes, (std::vector<int>{0, 61, 0, 72, 0, 4, 0}));
}

TEST(Faults, AFailureScriptedLaterWaitsForItsTime) {
  zymtest::TempDrive c;
  std::vector<int> seen;
  RunSim(c, "wait 1\nfail open X.DAT 53\nwait 2\n", [&] {
    machine::FileHandle h;
    seen.push_back(machine::DosOpenRecordFile("X.DAT", &h));
    // Moves the clock past the fail command at 1 s and stays within the script's 3 s. The second
    // open then gives 53 although the first has already opened the same file.
    machine::DosWaitOrKey(1.5);
    seen.push_back(machine::DosOpenRecordFile("X.DAT", &h));
    machine::DosCloseAllFiles();
    return 0;
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 53}));
}

TEST(Faults, TextFileKeepsTheNameTheLauncherOpened) {
  zymtest::TempDrive c;
  std::vector<int> codes;
  zymtest::WriteBytes(c.Menu("ZYMMENU.BAT"), "ZYMSHELL\r\nOLD\r\n");
  RunSim(c, "fail write zymmenu.bat 61\nwait 1\n", [&] { return WritesTheScript(&codes); });
  // The fault written in lower case hits the first write, and the second goes through. It is
  // matched by the opened name, although the text has not reached that file yet.
  EXPECT_EQ(codes, (std::vector<int>{0, 61, 0}));
  // After the abandon, the old script is still there byte for byte.
  EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.BAT")), "ZYMSHELL\r\nOLD\r\n");
}

}  // namespace
