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

std::vector<int> g_codes;

int OpenTwice() {
  machine::FileHandle h;
  for (int i = 0; i < 2; ++i) {
    g_codes.push_back(machine::DosOpenRecordFile("c:\\zym\\menu\\ZYMMENU.DAT", &h));
    if (g_codes.back() == 0) machine::DosCloseFile(h);
  }
  g_codes.push_back(machine::DosOpenRecordFile("Memory.zym", &h));
  return 0;
}

int ReadsAndWrites() {
  machine::FileHandle h;
  g_codes.push_back(machine::DosOpenRecordFile("ZYMMENU.CFG", &h));
  std::uint8_t b[4] = {1, 2, 3, 4};
  std::size_t got = 0;
  g_codes.push_back(machine::DosWriteAt(h, 0, b, 4));
  g_codes.push_back(machine::DosWriteAt(h, 0, b, 4));
  g_codes.push_back(machine::DosReadAt(h, 0, b, 4, &got));
  g_codes.push_back(machine::DosReadAt(h, 0, b, 4, &got));
  g_codes.push_back(static_cast<int>(got));
  g_codes.push_back(machine::DosCloseFile(h));
  return 0;
}

int WritesTheScript() {
  machine::FileHandle h;
  g_codes.push_back(machine::DosCreateTextFile("C:\\ZYM\\MENU\\ZYMMENU.BAT", &h));
  g_codes.push_back(machine::DosWriteText(h, "ZYMSHELL\r\n"));
  g_codes.push_back(machine::DosWriteText(h, "CD\\GAMES\r\n"));
  machine::DosAbandonAllFiles();
  return 0;
}

sim::Result RunSim(const zymtest::TempDrive& c, const std::string& script,
                   const std::function<int()>& launcher) {
  g_codes.clear();
  sim::Options options;
  options.driveC = c.root;
  return sim::RunScenario(options, script, launcher);
}

TEST(Faults, OpenFailsOnceByNameIgnoringCase) {
  zymtest::TempDrive c;
  sim::Result r = RunSim(c, "fail open zymmenu.dat 71\nfail open MEMORY.ZYM 70\nwait 1\n",
                         OpenTwice);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(g_codes, (std::vector<int>{71, 0, 70}));
  EXPECT_TRUE(zymtest::FileExists(c.Menu("ZYMMENU.DAT")));
  EXPECT_FALSE(zymtest::FileExists(c.Menu("Memory.zym")));
}

TEST(Faults, OnlyTheNamedFileAndOperationFail) {
  zymtest::TempDrive c;
  sim::Result r = RunSim(c, "fail open ZYMMENU.CFG 71\nfail read ZYMMENU.DAT 57\nwait 1\n",
                         OpenTwice);
  EXPECT_EQ(g_codes, (std::vector<int>{0, 0, 0}));
}

TEST(Faults, ReadAndWriteFailOnceEach) {
  zymtest::TempDrive c;
  RunSim(c, "fail write ZYMMENU.CFG 61\nfail read ZYMMENU.CFG 72\nwait 1\n",
         ReadsAndWrites);
  EXPECT_EQ(g_codes, (std::vector<int>{0, 61, 0, 72, 0, 4, 0}));
}

TEST(Faults, AFailureScriptedLaterWaitsForItsTime) {
  zymtest::TempDrive c;
  static std::vector<int> s_seen;
  s_seen.clear();
  RunSim(c, "wait 1\nfail open X.DAT 53\nwait 2\n", [] {
    machine::FileHandle h;
    s_seen.push_back(machine::DosOpenRecordFile("X.DAT", &h));
    machine::DosWaitOrKey(1.5);
    s_seen.push_back(machine::DosOpenRecordFile("X.DAT", &h));
    machine::DosCloseAllFiles();
    return 0;
  });
  EXPECT_EQ(s_seen, (std::vector<int>{0, 53}));
}

TEST(Faults, TextFileKeepsTheNameTheLauncherOpened) {
  zymtest::TempDrive c;
  zymtest::WriteBytes(c.Menu("ZYMMENU.BAT"), "ZYMSHELL\r\nOLD\r\n");
  RunSim(c, "fail write zymmenu.bat 61\nwait 1\n", WritesTheScript);
  EXPECT_EQ(g_codes, (std::vector<int>{0, 61, 0}));
  EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.BAT")), "ZYMSHELL\r\nOLD\r\n");
}

}  // namespace
