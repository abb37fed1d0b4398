// The main screen's fixed picture, its command lamps and the toolkit's
// pixel geometry, as drawn by the real launcher on the simulated machine.
#include <gtest/gtest.h>

#include "tests/mainscreen/MainScreenFixture.h"

using namespace mainscreen;
using zymtest::AreaIs;
using zymtest::Cells;

namespace {

constexpr int kBlack = 0, kBlue = 1, kGrey = 7, kDarkGrey = 8, kWhite = 15;

TEST(MainFrame, EmptyInstallationScreen) {
  zymtest::TempDrive c;
  sim::Result r = zymtest::Run(c, "wait 1.5\nshot main\n");
  const sim::Shot& s = zymtest::ShotNamed(r, "main");

  // Top bar: raised panel outline, highlight, title strip and title.
  EXPECT_EQ(s.ColourAt(0, 0), kBlack);
  EXPECT_EQ(s.ColourAt(639, 0), kBlack);
  EXPECT_EQ(s.ColourAt(0, 82), kBlack);
  EXPECT_EQ(s.ColourAt(300, 83), kBlue);  // the work area is cleared from y 83
  EXPECT_EQ(s.ColourAt(1, 1), kWhite);
  EXPECT_EQ(s.ColourAt(638, 82), kDarkGrey);
  EXPECT_EQ(s.ColourAt(9, 4), kDarkGrey);  // sunken title strip's dark edge
  EXPECT_EQ(s.ColourAt(630, 18), kWhite);
  EXPECT_EQ(Cells(s, 2, 3, 23), "ZYM Menu Version 2.60 E");
  // The clock in the strip: time, month and day, year.
  EXPECT_EQ(Cells(s, 2, 37, 8), "08:00:01");
  EXPECT_EQ(Cells(s, 2, 60, 14), "   January 01,");
  EXPECT_EQ(Cells(s, 2, 75, 4), "2000");

  // "End of Session" (10, 27), width 155: x 10..165, y 27..43, lamp (20,33)-(33,36).
  EXPECT_EQ(s.ColourAt(10, 27), kBlack);
  EXPECT_EQ(s.ColourAt(165, 43), kBlack);
  EXPECT_EQ(s.ColourAt(11, 28), kWhite);
  EXPECT_EQ(s.ColourAt(164, 42), kDarkGrey);
  EXPECT_TRUE(AreaIs(s, 20, 33, 33, 36, 10));
  EXPECT_EQ(s.ColourAt(19, 32), kDarkGrey);  // the lamp's recess
  EXPECT_EQ(s.ColourAt(34, 37), kWhite);
  EXPECT_EQ(Cells(s, 5, 7, 14), "End of Session");
  EXPECT_EQ(Cells(s, 7, 26, 11), "Maintenance");
  EXPECT_EQ(Cells(s, 9, 46, 8), "Hardware");

  // Empty settings: neither "ON" nor "OFF", so the guarded buttons are not drawn.
  EXPECT_TRUE(AreaIs(s, 11, 44, 160, 57, kGrey));
  EXPECT_EQ(Cells(s, 7, 7, 11), "           ");
  EXPECT_EQ(Cells(s, 5, 26, 13), "             ");

  // Blue between the top bar and the lower panel, and below it.
  EXPECT_TRUE(AreaIs(s, 0, 84, 639, 91, kBlue));
  EXPECT_TRUE(AreaIs(s, 0, 347, 639, 349, kBlue));

  // The group list: a sunken panel whose outer ring stays grey.
  EXPECT_EQ(s.ColourAt(8, 200), kGrey);
  EXPECT_EQ(s.ColourAt(312, 200), kGrey);
  EXPECT_EQ(s.ColourAt(100, 97), kGrey);
  EXPECT_EQ(s.ColourAt(9, 200), kDarkGrey);
  EXPECT_EQ(s.ColourAt(100, 98), kDarkGrey);
  EXPECT_EQ(s.ColourAt(311, 200), kWhite);

  EXPECT_EQ(Cells(s, 14, 7, 7), "Zymware");
  for (int n = 1; n <= 15; ++n) {
    EXPECT_EQ(Cells(s, 2 * n + 12, 34, 5), "Items") << n;
    EXPECT_EQ(GroupLamp(s, n), n == 1 ? 10 : 12) << n;
    EXPECT_EQ(ProgramLamp(s, n), 12) << n;
  }
}

TEST(MainFrame, CommandLampsFollowThePasswordSettings) {
  struct Case {
    const char* config;
    const char* dos;
    int exitLamp, configLamp;  // 0: not drawn
  } cases[] = {
      {"OFF", "OFF", 10, 10}, {"OFF", "ON", 11, 10}, {"ON", "OFF", 10, 11},
      {"ON", "ON", 11, 11},   {"on", "OFF", 10, 0},  {"OFF", "", 0, 10},
  };
  for (const Case& k : cases) {
    zymtest::TempDrive c;
    WriteSettings(c, "OFF", "OFF", "DATE", "OFF", k.config, k.dos);
    sim::Result r = zymtest::Run(c, "wait 1\nshot main\n");
    const sim::Shot& s = zymtest::ShotNamed(r, "main");
    SCOPED_TRACE(std::string(k.config) + "/" + k.dos);
    EXPECT_EQ(Lamp(s, 10, 27), 10);
    EXPECT_EQ(Lamp(s, 165, 43), 10);
    EXPECT_EQ(Lamp(s, 320, 59), 10);
    if (k.exitLamp) {
      EXPECT_EQ(Lamp(s, 10, 43), k.exitLamp);
      EXPECT_EQ(Lamp(s, 10, 59), k.exitLamp);
      EXPECT_EQ(Cells(s, 7, 7, 11), "Exit to DOS");
      EXPECT_EQ(Cells(s, 9, 7, 9), "DOS Shell");
    } else {
      EXPECT_EQ(Lamp(s, 10, 43), kGrey);
      EXPECT_EQ(Lamp(s, 10, 59), kGrey);
      EXPECT_EQ(s.ColourAt(11, 60), kGrey);  // no highlight: no button
    }
    if (k.configLamp) {
      EXPECT_EQ(Lamp(s, 165, 27), k.configLamp);
      EXPECT_EQ(Cells(s, 5, 26, 13), "Configuration");
    } else {
      EXPECT_EQ(Lamp(s, 165, 27), kGrey);
    }
  }
}

TEST(MainFrame, ClockRunsAcrossAMinuteAndAcrossTheNewYear) {
  zymtest::TempDrive c;
  sim::Options o;
  o.clock = "12-31-1999 23:59:58";
  sim::Result r = zymtest::Run(c, "wait 1.5\nshot before\nwait 1.2\nshot after\n", o);
  const sim::Shot& before = zymtest::ShotNamed(r, "before");
  EXPECT_EQ(Cells(before, 2, 37, 8), "23:59:59");
  EXPECT_EQ(Cells(before, 2, 60, 14), "  December 31,");
  EXPECT_EQ(Cells(before, 2, 75, 4), "1999");
  const sim::Shot& after = zymtest::ShotNamed(r, "after");
  EXPECT_EQ(Cells(after, 2, 37, 8), "00:00:00");
  EXPECT_EQ(Cells(after, 2, 60, 14), "   January 01,");
  EXPECT_EQ(Cells(after, 2, 75, 4), "2000");

  zymtest::TempDrive d;
  sim::Options m;
  m.clock = "06-15-2026 10:20:58";
  r = zymtest::Run(d, "wait 2.5\nshot next\n", m);
  EXPECT_EQ(Cells(zymtest::ShotNamed(r, "next"), 2, 37, 8), "10:21:00");
  EXPECT_EQ(Cells(zymtest::ShotNamed(r, "next"), 2, 60, 14), "      June 15,");
}

}  // namespace
