// The setup screen over time: the one-second wait after a toggle, a held
// button, the 60-second time-out and its restart, midnight.
#include <gtest/gtest.h>

#include "tests/setup/SetupScenario.h"
#include "tests/support/Lamps.h"

namespace setup_test {
namespace {

using zymtest::lamp::kGreen;
using zymtest::lamp::kYellow;

// Plays scripts against the simulator's virtual clock and takes shots just before and after the
// moments when the setup screen should react. Every test starts from these settings: all switches
// are off, so the screen opens without a password and an odd number of toggles leaves a row ON.
// The times in the script comments add up the waits and the short time the clicks take. A changed
// wait therefore shifts all later shots and can move them across a deadline.
Settings AllOff() {
  return {{2, "OFF"}, {3, "OFF"}, {4, "DATE"},     {5, "OFF"},
          {6, "OFF"}, {7, "OFF"}, {8, "DOSPASS "}, {9, "CFGPASS "}};
}

TEST(SetupHeldButton, TogglesOnceASecond) {
  Settings settings = AllOff();
  MenuDrive drive(&settings);
  // The toggles fall about 0, 1 and 2 seconds after the press and the shots 0.5, 1.5 and 2.5
  // seconds after it, midway between them. The release at 2.7 seconds comes before a fourth
  // toggle, and the two idle seconds show that none follows.
  sim::Result r = RunMenu(drive, std::string("wait 1\n") + kOpenSetup +
                                     "move 150 155\npress\nwait 0.5\nshot t0\nwait 1\nshot t1\n"
                                     "wait 1\nshot t2\nwait 0.2\nrelease\nwait 2\nshot released\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  struct Expect {
    const char* shot;
    const char* label;
    int lamp;
  };
  const Expect expects[] = {
      {"t0", "AutoDate          ON", kYellow},
      {"t1", "AutoDate         OFF", kGreen},
      {"t2", "AutoDate          ON", kYellow},
      {"released", "AutoDate          ON", kYellow},
  };
  for (const Expect& e : expects) {
    const sim::Shot& shot = zymtest::ShotNamed(r, e.shot);
    EXPECT_EQ(RowLabel(shot, 0), e.label) << e.shot;
    EXPECT_EQ(RowLamp(shot, 0), e.lamp) << e.shot;
  }
  EXPECT_EQ(RecordOf(drive.SettingsBytes(), 2), SettingsRecordBytes("ON"));
}

struct WaitCase {
  const char* name;
  std::string between;  // script between two clicks on AutoDate
  // ON means that one click counted, OFF that both did.
  std::string after;    // AutoDate as stored at the end
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class SetupToggleWait : public ::testing::TestWithParam<WaitCase> {};

// A second click during the one-second wait is lost, unless a key has ended
// the wait.
TEST_P(SetupToggleWait, AKeyEndsTheWait) {
  const WaitCase& c = GetParam();
  Settings settings = AllOff();
  MenuDrive drive(&settings);
  sim::Result r = RunMenu(drive, std::string("wait 1\n") + kOpenSetup + ClickRow(0) + c.between +
                                     ClickRow(0) + "wait 0.2\nshot after\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_EQ(drive.Record(2), c.after);
  EXPECT_EQ(RowLabel(zymtest::ShotNamed(r, "after"), 0),
            c.after == "ON" ? "AutoDate          ON" : "AutoDate         OFF");
}

INSTANTIATE_TEST_SUITE_P(
    SecondClick, SetupToggleWait,
    ::testing::Values(WaitCase{"DuringTheWait", "wait 0.3\n", "ON"},
                      WaitCase{"AfterAKey", "wait 0.2\nkey Esc\nwait 0.1\n", "OFF"},
                      WaitCase{"AfterTheWait", "wait 1.2\n", "OFF"}),
    [](const ::testing::TestParamInfo<WaitCase>& test) { return test.param.name; });

// Opened at 08:00:01: the screen closes at 08:01:01 whatever is clicked or
// held meanwhile.
TEST(SetupTimeOut, SixtySecondsAfterOpeningEvenWhileToggling) {
  Settings settings = AllOff();
  MenuDrive drive(&settings);
  std::string script = std::string("wait 1\n") + kOpenSetup;         // 08:00:01.6
  // A click takes about 0.1 seconds, so each round lasts 10 seconds and the wait after each toggle
  // is long over by the next click. Five toggles leave Memory ON.
  for (int i = 0; i < 5; ++i) script += ClickRow(1) + "wait 9.9\n";  // to 08:00:51.6
  script += "wait 4.7\nmove 150 155\npress\n";            // held on AutoDate from 08:00:56.3
  // This shot and the next lie on either side of 08:01:01. The button is still down in both, so
  // the time-out has to work while the held row keeps toggling.
  script += "wait 4.6\nshot before\n";                    // 08:01:00.9
  script += "wait 1.2\nshot after\nrelease\nwait 0.5\n";  // 08:01:02.1
  sim::Result r = RunMenu(drive, script);
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_TRUE(SetupIsOpen(zymtest::ShotNamed(r, "before")));
  const sim::Shot& after = zymtest::ShotNamed(r, "after");
  EXPECT_FALSE(SetupIsOpen(after));
  EXPECT_EQ(zymtest::Cells(after, 14, 7, 7), "Zymware");
  EXPECT_EQ(CommandLampColours(after).configuration, kGreen);
  EXPECT_EQ(CommandLampColours(after).maintenance, kGreen);
  std::string file = drive.SettingsBytes();
  EXPECT_EQ(drive.Record(3), "ON");  // five clicks
  EXPECT_EQ(drive.Record(2), "ON");  // toggled at 56, 57, 58, 59 and 60
}

TEST(SetupTimeOut, ANewPasswordStartsTheSixtySecondsAgain) {
  Settings settings = AllOff();
  MenuDrive drive(&settings);
  std::string script = std::string("wait 1\n") + kOpenSetup;  // opened 08:00:01
  script += "wait 29.5\n" + ClickRow(5);                      // 08:00:31.1
  script += "wait 0.5\ntype pass\nkey Enter\n";  // reopened 08:00:31.7, closes 08:01:32
  // Without a restart the screen would have closed at 08:01:01, so finding it open here proves
  // that the new password moved the deadline.
  script += "wait 40\nshot before\n";            // 08:01:11.7
  script += "wait 18.9\nshot still\n";           // 08:01:30.6
  script += "wait 2.5\nshot after\n";            // 08:01:33.1
  sim::Result r = RunMenu(drive, script);
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_TRUE(SetupIsOpen(zymtest::ShotNamed(r, "before")));
  EXPECT_EQ(RowLabel(zymtest::ShotNamed(r, "before"), 5), "Password DOS      ON");
  EXPECT_TRUE(SetupIsOpen(zymtest::ShotNamed(r, "still")));
  EXPECT_FALSE(SetupIsOpen(zymtest::ShotNamed(r, "after")));
  EXPECT_EQ(CommandLampColours(zymtest::ShotNamed(r, "after")).exitToDos, 11);
}

// The screen opens at 23:59:31, second 86,371 of the day, so sixty seconds later would be second
// 86,431. The time of day starts again from 0 at 86,400 and does not get there. The screen is
// therefore still open after 90 seconds, and it takes a click on "Menu Principale" to close it.
TEST(SetupTimeOut, NotWrappedAtMidnight) {
  Settings settings = AllOff();
  MenuDrive drive(&settings);
  sim::Result r = RunMenu(drive,
                          std::string("wait 1\n") + kOpenSetup + "wait 90\nshot next_day\n" +
                              ClickRow(6) + "wait 0.5\nshot closed\n",
                          "12-31-1999 23:59:30");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_TRUE(SetupIsOpen(zymtest::ShotNamed(r, "next_day")));
  EXPECT_FALSE(SetupIsOpen(zymtest::ShotNamed(r, "closed")));
}

}  // namespace
}  // namespace setup_test
