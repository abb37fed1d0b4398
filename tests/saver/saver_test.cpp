// The idle action of the main screen: a blank screen until the mouse moves
// or a key is pressed when the saver is on, a far deadline when it is off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launch/MenuFixture.h"

namespace {

using namespace menu_fixture;

constexpr int kBlack = 0;  // attribute 4 shows black

// Group 4 current through Memory, listing one program.
struct SaverMenu {
  zymtest::TempDrive c;
  explicit SaverMenu(const std::string& screenSavers) {
    Settings s;
    s.memory = "ON";
    s.screenSavers = screenSavers;
    LayDownMenu(c, s, {4});
    WriteLastGroup(c, " 4");
    zymtest::WriteRecords(
        c.Menu("ZYMMENU.MN4"), zym::kGroupFileRecordLength,
        {zymtest::ProgramRecord(
            {.title = "Games", .drive = "D:", .directory = "GAME", .command = "PLAY"})});
  }
};

bool IsBlank(const sim::Shot& shot) {
  if (!zymtest::AreaIs(shot, 0, 0, 639, 349, kBlack)) return false;
  for (int row = 1; row <= 43; ++row)
    if (zymtest::Cells(shot, row, 1, 80) != std::string(80, ' ')) return false;
  return true;
}

// The main screen as drawn, listing group 4's program.
bool IsMainScreen(const sim::Shot& shot) {
  return zymtest::Cells(shot, 2, 3, 23) == "ZYM Menu Version 2.60 E" &&
         zymtest::Cells(shot, 14, 47, 5) == "Games" &&
         zymtest::AreaIs(shot, 20, 99 + 16 * 3 + 6, 33, 99 + 16 * 3 + 9, 14);
}

// The same picture apart from the time of the clock.
bool SameApartFromTheTime(const sim::Shot& a, const sim::Shot& b) {
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) {
      bool timeCell = y >= 8 && y <= 15 && x >= 288 && x <= 351;
      if (!timeCell && a.ColourAt(x, y) != b.ColourAt(x, y)) return false;
    }
  return true;
}

TEST(ScreenSaver, BlanksAfterTwoIdleMinutesAndTheClockStops) {
  SaverMenu m("ON");
  sim::Result r =
      zymtest::Run(m.c, "wait 119\nshot idle\nwait 2\nshot blank\nwait 2\nshot later\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_TRUE(IsMainScreen(zymtest::ShotNamed(r, "idle")));
  EXPECT_TRUE(IsBlank(zymtest::ShotNamed(r, "blank")));
  EXPECT_TRUE(IsBlank(zymtest::ShotNamed(r, "later")));
}

TEST(ScreenSaver, MovementEndsTheBlankScreenAndTheListsComeBackAsBefore) {
  SaverMenu m("ON");
  sim::Result r = zymtest::Run(m.c,
                               "wait 100\nshot before\nwait 21\nshot blank\n"
                               "move 321 175\nwait 0.5\nshot after\n");
  EXPECT_TRUE(IsBlank(zymtest::ShotNamed(r, "blank")));
  const sim::Shot& after = zymtest::ShotNamed(r, "after");
  EXPECT_TRUE(IsMainScreen(after));
  EXPECT_TRUE(SameApartFromTheTime(zymtest::ShotNamed(r, "before"), after));
  EXPECT_EQ(zymtest::CountEvents(r, "graphics"), 2);
  EXPECT_EQ(zymtest::CountEvents(r, "text"), 0);
}

TEST(ScreenSaver, AMoveAlongOneAxisAloneEndsIt) {
  const char* moves[] = {"move 320 200", "move 345 175"};  // down, right
  for (const char* move : moves) {
    SaverMenu m("ON");
    sim::Result r = zymtest::Run(m.c, std::string("wait 1\nmove 320 175\nwait 121\nshot blank\n") +
                                          move + "\nwait 0.5\nshot after\n");
    EXPECT_TRUE(IsBlank(zymtest::ShotNamed(r, "blank"))) << move;
    EXPECT_TRUE(IsMainScreen(zymtest::ShotNamed(r, "after"))) << move;
  }
}

TEST(ScreenSaver, ButtonsWithoutMovementDoNotEndIt) {
  SaverMenu m("ON");
  sim::Result r = zymtest::Run(m.c,
                               "wait 121\npress\nwait 0.5\nrelease\nwait 0.5\n"
                               "press right\nwait 0.5\npress both\nwait 0.5\nrelease\n"
                               "wait 0.5\nshot clicked\n");
  EXPECT_TRUE(IsBlank(zymtest::ShotNamed(r, "clicked")));
  EXPECT_EQ(zymtest::CountEvents(r, "graphics"), 1);
}

TEST(ScreenSaver, AKeyEndsItAndIsConsumed) {
  SaverMenu m("ON");
  sim::Result r = zymtest::Run(m.c,
                               "wait 121\nkey Enter\nwait 0.5\nshot after\n"
                               "wait 121\nshot again\n");
  EXPECT_TRUE(IsMainScreen(zymtest::ShotNamed(r, "after")));
  // Had the key stayed, the next blank screen would have ended at once.
  EXPECT_TRUE(IsBlank(zymtest::ShotNamed(r, "again")));
}

TEST(ScreenSaver, AKeyLeftOnTheMainScreenEndsTheNextBlankScreenAtOnce) {
  SaverMenu m("ON");
  sim::Result r = zymtest::Run(m.c,
                               "wait 1\ntype x\nwait 121\nshot after\n"
                               "wait 121\nshot again\n");
  EXPECT_TRUE(IsMainScreen(zymtest::ShotNamed(r, "after")));
  EXPECT_EQ(zymtest::CountEvents(r, "graphics"), 2);
  EXPECT_TRUE(IsBlank(zymtest::ShotNamed(r, "again")));
}

// The end-of-session dialog and the setup screen wait on their own: the
// idle deadline is not looked at there, and the way back sets a fresh one.
TEST(ScreenSaver, StartsOnlyFromTheMainScreen) {
  {
    SaverMenu m("ON");
    sim::Result r = zymtest::Run(m.c, "wait 1\n" + kClickEndOfSession +
                                          "wait 200\nshot dialog\nclick 330 187\nwait 100\n"
                                          "shot main\nwait 25\nshot blank\n");
    const sim::Shot& dialog = zymtest::ShotNamed(r, "dialog");
    EXPECT_EQ(zymtest::Cells(dialog, 17, 34, 14), "End of Session");
    EXPECT_FALSE(zymtest::AreaIs(dialog, 0, 0, 639, 349, kBlack));
    EXPECT_TRUE(IsMainScreen(zymtest::ShotNamed(r, "main")));
    EXPECT_TRUE(IsBlank(zymtest::ShotNamed(r, "blank")));
  }
  {
    // The setup screen closes itself after 60 seconds; 120 more follow.
    SaverMenu m("ON");
    sim::Result r = zymtest::Run(m.c,
                                 "wait 1\nclick 250 35\nwait 30\nshot setup\n"
                                 "wait 100\nshot main\nwait 55\nshot blank\n");
    EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "setup"), 17, 7, 13), "Program Setup");
    EXPECT_TRUE(IsMainScreen(zymtest::ShotNamed(r, "main")));
    EXPECT_TRUE(IsBlank(zymtest::ShotNamed(r, "blank")));
  }
}

TEST(ScreenSaver, AnythingButOnNeverBlanks) {
  for (const std::string setting : {"OFF", "on", ""}) {
    SaverMenu m(setting);
    sim::Result r = zymtest::Run(m.c,
                                 "wait 121\nshot idle\nmove 300 200\nwait 0.5\nshot moved\n"
                                 "wait 121\nshot later\n");
    const sim::Shot& idle = zymtest::ShotNamed(r, "idle");
    EXPECT_TRUE(IsMainScreen(idle)) << setting;
    EXPECT_TRUE(SameApartFromTheTime(idle, zymtest::ShotNamed(r, "moved"))) << setting;
    EXPECT_TRUE(IsMainScreen(zymtest::ShotNamed(r, "later"))) << setting;
    EXPECT_EQ(zymtest::CountEvents(r, "graphics"), 1) << setting;
    // The pointer stays on screen throughout.
    EXPECT_EQ(zymtest::CountEvents(r, "cursor hidden"), 0) << setting;
  }
}

}  // namespace
