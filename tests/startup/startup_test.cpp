// Start-up, the no-mouse exit and the error restart, on the simulated
// machine.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/launch/MenuFixture.h"
#include "tests/support/ZymTest.h"

namespace {

constexpr const char* kLoading = "ZYM Menu Version 2.60f.....Loading...";

bool DirectoryIsEmpty(const std::string& dir) { return std::filesystem::is_empty(dir); }

TEST(StartUp, WithoutAMouseShowsTheMessageWaitsAndEnds) {
  zymtest::TempDrive c;
  sim::Options o;
  o.noMouse = true;
  sim::Result r = zymtest::Run(c, "wait 20\n", o);
  EXPECT_EQ(r.status, 0);
  ASSERT_GE(r.console.size(), 3u);
  EXPECT_EQ(r.console[0], kLoading);
  EXPECT_EQ(r.console[1], "This Program Required an EGA Adapter");
  EXPECT_EQ(r.console[2], "and a Microsoft Mouse or Compatible......");
  EXPECT_TRUE(DirectoryIsEmpty(c.Menu("")));  // no file opened or created
  EXPECT_FALSE(zymtest::HasEvent(r, "graphics"));
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(zymtest::EventNames(r).back(), "end");
  // 15 seconds from the start (08:00:00) to the end.
  std::int64_t end_ms = zymtest::EventTime_ms(r.events.back());
  EXPECT_NEAR(static_cast<double>(end_ms - 8 * 3600 * 1000), 15000, 50);
}

TEST(StartUp, AKeyEndsTheNoMouseWaitAtOnce) {
  zymtest::TempDrive c;
  sim::Options o;
  o.noMouse = true;
  sim::Result r = zymtest::Run(c, "wait 2\nkey Enter\nwait 20\n", o);
  EXPECT_EQ(r.status, 0);
  std::int64_t end_ms = zymtest::EventTime_ms(r.events.back());
  EXPECT_NEAR(static_cast<double>(end_ms - 8 * 3600 * 1000), 2000, 50);
}

TEST(StartUp, MissingMenuDirectoryRestartsAgainAndAgain) {
  zymtest::TempDrive c;
  std::filesystem::remove_all(c.Menu(""));
  sim::Result r = zymtest::Run(c, "wait 31\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  int errors = 0, loads = 0;
  for (const std::string& line : r.console) {
    if (line == "Error Number  76 ") ++errors;
    if (line == kLoading) ++loads;
  }
  EXPECT_EQ(errors, 3);  // at 0, 15 and 30 seconds
  EXPECT_EQ(loads, 3);
  EXPECT_FALSE(zymtest::HasEvent(r, "graphics"));
}

TEST(StartUp, AnErrorAfterTheScreenIsUpRestartsCleanly) {
  struct Case {
    const char* fail;
    const char* message;
  } cases[] = {
      {"fail open ZYMMENU.DAT 71", "Error Number  71 "},
      {"fail read ZYMMENU.CFG 57", "Error Number  57 "},
      {"fail open Memory.zym 70", "Error Number  70 "},
  };
  for (const auto& k : cases) {
    zymtest::TempDrive c;
    zymtest::WriteRecords(c.Menu("ZYMMENU.CFG"), zym::kSettingsRecordLength,
                          {"", "OFF", "ON", "DATE", "OFF", "OFF", "OFF"});
    zymtest::WriteRecords(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, {" 3"});
    std::string before = zymtest::ReadBytes(c.Menu("ZYMMENU.CFG"));
    sim::Result r =
        zymtest::Run(c, std::string(k.fail) + "\nwait 1\nkey Esc\nwait 1\nshot again\n");
    SCOPED_TRACE(k.fail);
    std::vector<std::string> expected = {kLoading, k.message, kLoading};
    EXPECT_EQ(r.console, expected);
    // The second start reaches the main screen, the files as they were.
    const sim::Shot& again = zymtest::ShotNamed(r, "again");
    EXPECT_TRUE(again.graphics);
    EXPECT_EQ(zymtest::Cells(again, 14, 7, 7), "Zymware");
    EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.CFG")), before);
  }
}

// Memory on, group 3 remembered and in use, its program in slot 1.
void LayDownRememberingMenu(const zymtest::TempDrive& c) {
  menu_fixture::Settings on;
  on.memory = "ON";
  menu_fixture::LayDownMenu(c, on, {3});
  menu_fixture::WriteLastGroup(c, " 3");
  zymtest::WriteRecords(
      c.Menu("ZYMMENU.MN3"), zym::kGroupFileRecordLength,
      {zymtest::ProgramRecord({.title = "Three", .directory = "THREE", .command = "RUN"})});
}

// The remembered group's file cannot be read (a directory stands in its
// place): two starts fail before their main screen, and the next one goes
// on without the remembered group, so the main screen takes clicks and
// maintenance is within reach.
TEST(StartUp, AnErrorBeforeTheFirstMainScreenTwiceStartsAgainWithoutTheRememberedGroup) {
  zymtest::TempDrive c;
  LayDownRememberingMenu(c);
  std::filesystem::remove(c.Menu("ZYMMENU.MN3"));
  std::filesystem::create_directory(c.Menu("ZYMMENU.MN3"));
  sim::Result r = zymtest::Run(c, "wait 1\nkey Esc\nwait 1\nkey Esc\nwait 1\nshot again\n" +
                                      menu_fixture::ClickGroupRow(2) + "shot clicked\n");
  ASSERT_EQ(r.console.size(), 5u);
  for (std::size_t i : {0u, 2u, 4u}) EXPECT_EQ(r.console[i], kLoading);
  for (std::size_t i : {1u, 3u})
    EXPECT_EQ(r.console[i].rfind("Error Number ", 0), 0u) << r.console[i];
  const sim::Shot& again = zymtest::ShotNamed(r, "again");
  EXPECT_TRUE(again.graphics);
  EXPECT_EQ(zymtest::Cells(again, 14, 7, 7), "Zymware");
  EXPECT_EQ(zymtest::Cells(again, 14, 47, 5), "     ");  // no program list
  EXPECT_TRUE(zymtest::ShotNamed(r, "clicked").graphics);
  // Nothing was forgotten: the next start that succeeds may list it again.
  EXPECT_EQ(zymtest::ReadRecord(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, 1), " 3");
}

// Two one-off read errors in a row: the third start comes up without the
// remembered group, and leaving then keeps it in Memory.zym; choosing a
// group is what replaces it.
TEST(StartUp, TheGroupSetAsideForOneStartStaysRemembered) {
  const std::string kTwoErrors =
      "fail read ZYMMENU.MN3 71\nwait 1\nkey Esc\n"
      "fail read ZYMMENU.MN3 71\nwait 1\nkey Esc\nwait 1\n";
  const struct {
    std::string then;
    const char* remembered;
  } cases[] = {
      {menu_fixture::kClickExitToDos, " 3"},
      {menu_fixture::ClickGroupRow(5) + menu_fixture::kClickExitToDos, " 5"},
  };
  for (const auto& k : cases) {
    zymtest::TempDrive c;
    menu_fixture::Settings on;
    on.memory = "ON";
    menu_fixture::LayDownMenu(c, on, {3, 5});
    menu_fixture::WriteLastGroup(c, " 3");
    sim::Result r = zymtest::Run(c, kTwoErrors + "shot aside\n" + k.then + "wait 1\n");
    EXPECT_EQ(zymtest::CountEvents(r, "bell"), 0);
    ASSERT_EQ(r.console.size(), 5u);
    EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "aside"), 14, 47, 5), "     ");
    EXPECT_EQ(zymtest::ReadRecord(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, 1),
              k.remembered)
        << k.then;
  }
}

// An error that happens once, while the remembered group is listed at
// start-up or after the main screen was up: the next start lists it again.
TEST(StartUp, AnErrorThatHappensOnceKeepsTheRememberedGroup) {
  const std::string kRestart = "wait 1\nkey Esc\nwait 1\nshot again\n";
  struct Case {
    std::string script;
    bool firstScreenShown;
  } cases[] = {
      {"fail read ZYMMENU.MN3 71\n" + kRestart, false},
      {"wait 1\nshot first\nfail open ZYMMENU.MN3 71\n" + menu_fixture::ClickProgramRow(1) +
           kRestart,
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.script);
    zymtest::TempDrive c;
    LayDownRememberingMenu(c);
    sim::Result r = zymtest::Run(c, k.script);
    std::vector<std::string> expected = {kLoading, "Error Number  71 ", kLoading};
    EXPECT_EQ(r.console, expected);
    if (k.firstScreenShown) {
      EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "first"), 14, 47, 5), "Three");
    }
    EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "again"), 14, 47, 5), "Three");
  }
}

// A directory in place of the settings file fails every start. At the
// error's wait, Ctrl+C or Ctrl+Break ends the session, writing nothing;
// any other key starts over.
TEST(StartUp, CtrlCOrCtrlBreakAtTheErrorsWaitEndsTheSession) {
  struct Case {
    const char* key;
    bool ends;
  } cases[] = {{"0x03", true}, {"0,0", true}, {"Enter", false}, {"0x1C", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.key);
    zymtest::TempDrive c;
    std::filesystem::create_directory(c.Menu("ZYMMENU.CFG"));
    sim::Result r = zymtest::Run(c, std::string("wait 1\nkey ") + k.key + "\nwait 1\n");
    EXPECT_EQ(r.status, k.ends ? 0 : 3);
    std::vector<std::string> ended = {kLoading, "Error Number  75 "};
    std::vector<std::string> again = {kLoading, "Error Number  75 ", kLoading, "Error Number  75 "};
    EXPECT_EQ(r.console, k.ends ? ended : again);
    EXPECT_EQ(zymtest::HasEvent(r, "end"), k.ends);
    EXPECT_FALSE(zymtest::FileExists(c.Menu("ZYMMENU.BAT")));
  }
}

// The same start-up error for five minutes on end: the error screen names
// the file and says how to get a fresh one, and the restarts go on.
TEST(StartUp, TheSameStartUpErrorForFiveMinutesNamesItsFile) {
  zymtest::TempDrive c;
  std::filesystem::create_directory(c.Menu("ZYMMENU.CFG"));
  sim::Result r = zymtest::Run(c, "wait 316\n");
  EXPECT_EQ(r.status, 3);
  const std::vector<std::string> note = {
      "c:\\zym\\menu\\ZYMMENU.CFG has failed (Error 75) for 5 minutes on end.",
      "For a fresh one: move it away, press Ctrl+C here to end the session,",
      "and start zymmenu again."};
  // Errors at 0, 15, ..., 315 seconds: the 21st and 22nd have lasted five
  // minutes and more.
  std::vector<std::string> expected;
  for (int error = 1; error <= 22; ++error) {
    expected.push_back(kLoading);
    expected.push_back("Error Number  75 ");
    if (error >= 21) expected.insert(expected.end(), note.begin(), note.end());
  }
  EXPECT_EQ(r.console, expected);
}

TEST(StartUp, MissingFilesAreCreatedEmptyAndAreNoError) {
  zymtest::TempDrive c;
  sim::Result r = zymtest::Run(c, "wait 1\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_EQ(r.console, std::vector<std::string>{kLoading});
  EXPECT_TRUE(zymtest::FileExists(c.Menu("ZYMMENU.DAT")));
  EXPECT_TRUE(zymtest::FileExists(c.Menu("ZYMMENU.CFG")));
  EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.DAT")), "");
  EXPECT_FALSE(zymtest::FileExists(c.Menu("Memory.zym")));
  EXPECT_FALSE(zymtest::FileExists(c.Menu("ZYMMENU.BAT")));
  std::vector<std::string> names = zymtest::EventNames(r);
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "graphics");
}

}  // namespace
