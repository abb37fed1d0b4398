// The maintenance menu: its lamps, its click bands, "Return to Main".
#include <gtest/gtest.h>

#include "tests/maintenance/MaintenanceFixture.h"

namespace maint {
namespace {

TEST(MaintenanceMenu, ShowsSevenButtonsAndLightsTheTopFrame) {
  Menu m(Directory({2, 5}));
  sim::Result r = m.Run(kOpenMaintenance + Shot("menu"));
  const sim::Shot& s = zymtest::ShotNamed(r, "menu");
  const char* labels[] = {"Add a Group",    "Modify a Group", "Delete a Group", "Add a Program",
                          "Modify Program", "Delete Program", "Return to Main"};
  // Button k has its label on text row 20 + 2k, so "Return to Main" (k = 6) is read on row 32.
  // Groups 2 and 5 leave both used and free slots in the directory, so each of the seven lamps is
  // expected green.
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(zymtest::Cells(s, 20 + 2 * k, 34, static_cast<int>(strlen(labels[k]))), labels[k]);
    EXPECT_EQ(MenuLamp(s, k), kGreen) << k;
  }
  // Maintenance yellow, the other five commands red.
  EXPECT_EQ(s.ColourAt(165 + 15, 43 + 7), kYellow);
  // The first element alone names std::pair; that fixes the element type, and the braced pairs
  // after it convert to it. Adding 15 and 7 to a frame's corner samples a pixel inside it.
  for (auto [x, y] : {std::pair{10, 27}, {10, 43}, {10, 59}, {165, 27}, {320, 59}})
    EXPECT_EQ(s.ColourAt(x + 15, y + 7), kRed) << x << "," << y;
  // Nothing of the main screen's lists below row 88.
  EXPECT_TRUE(zymtest::AreaIs(s, 0, 88, 639, 129, kShownBlue));
  // The main screen writes "Zymware" in these seven cells, as the return test below reads them.
  EXPECT_EQ(zymtest::Cells(s, 14, 7, 7), "       ");
}

TEST(MaintenanceMenu, FullDirectoryTurnsAddAGroupRedAndRefusesIt) {
  Menu m(Directory({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  std::string before = zymtest::ReadBytes(m.Dat());
  // The letter and Enter are there to be swallowed: had the dialog opened, they would name a group
  // X and save it, and the byte comparison below would fail.
  sim::Result r =
      m.Run(kOpenMaintenance + kAddGroup + "type X\nkey Enter\nwait 0.3\n" + Shot("after"));
  const sim::Shot& s = zymtest::ShotNamed(r, "after");
  EXPECT_EQ(MenuLamp(s, 0), kRed);
  EXPECT_EQ(MenuLamp(s, 1), kGreen);
  EXPECT_EQ(zymtest::Cells(s, 20, 34, 11), "Add a Group");  // still the menu
  EXPECT_EQ(zymtest::ReadBytes(m.Dat()), before);
}

TEST(MaintenanceMenu, NoGroupInUseTurnsModifyAndDeleteRed) {
  // This directory still holds slots marked free, which is why "Add a Group" stays green. The test
  // after this one starts with no records at all, and there that lamp is red too.
  Menu m(Directory({}));
  // "Delete a Group" has to be clicked first. It leaves the menu up, so the next click still lands
  // on a menu button, while "Modify a Group" replaces the menu with its list.
  sim::Result r = m.Run(kOpenMaintenance + Shot("menu") + kDeleteGroup + Shot("delete") +
                        kModifyGroup + Shot("modify"));
  const sim::Shot& menu = zymtest::ShotNamed(r, "menu");
  EXPECT_EQ(MenuLamp(menu, 0), kGreen);
  EXPECT_EQ(MenuLamp(menu, 1), kRed);
  EXPECT_EQ(MenuLamp(menu, 2), kRed);
  for (int k = 3; k < 7; ++k) EXPECT_EQ(MenuLamp(menu, k), kGreen);
  // "Delete a Group" does nothing; "Modify a Group" opens its list.
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "delete"), 20, 34, 11), "Add a Group");
  const sim::Shot& list = zymtest::ShotNamed(r, "modify");
  EXPECT_EQ(zymtest::Cells(list, 15, 25, 30), "Select the group for modifying");
  for (int slot = 1; slot <= 15; ++slot) EXPECT_EQ(SlotLamp(list, slot), kRed) << slot;
  EXPECT_EQ(CancelLamp(list), kGreen);
}

TEST(MaintenanceMenu, EmptyDirectoryHasNeitherFreeNorUsedSlots) {
  Menu m({});
  // An empty file gives no record with flag "0" and none with flag "1", so the menu finds neither
  // a free slot nor a used one. The typed name would reach the file if the dialog opened.
  sim::Result r =
      m.Run(kOpenMaintenance + Shot("menu") + kAddGroup + "type X\nkey Enter\n" + "wait 0.3\n");
  const sim::Shot& menu = zymtest::ShotNamed(r, "menu");
  EXPECT_EQ(MenuLamp(menu, 0), kRed);
  EXPECT_EQ(MenuLamp(menu, 1), kRed);
  EXPECT_EQ(MenuLamp(menu, 2), kRed);
  // No record is created.
  EXPECT_EQ(zymtest::ReadBytes(m.Dat()), "");
}

TEST(MaintenanceMenu, ClicksOnAButtonsEdgeRowsOrBesideTheBandAreIgnored) {
  Menu m(Directory({2}));
  // "Add a Group" answers from y 149 to 161 and x 248 to 397 only.
  sim::Result r = m.Run(kOpenMaintenance + "click 300 148\nwait 0.3\nclick 300 162\nwait 0.3\n" +
                        "click 247 155\nwait 0.3\nclick 398 155\nwait 0.3\n" + Shot("menu") +
                        "click 248 149\nwait 0.3\n" + Shot("dialog"));
  // Row 20 tells the two screens apart: the menu starts "Add a Group" at column 34, the dialog
  // "Enter the new" at column 32. The four misses are each one pixel outside an edge and come
  // first, because the corner hit at 248, 149 leaves the menu.
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "dialog"), 20, 32, 13), "Enter the new");
}

TEST(MaintenanceMenu, ReturnToMainRestoresTheLampsAndTheMainScreen) {
  Menu m(Directory({2}));
  sim::Result r = m.Run(kOpenMaintenance + kReturnToMain + Shot("main"));
  const sim::Shot& s = zymtest::ShotNamed(r, "main");
  EXPECT_EQ(zymtest::Cells(s, 14, 7, 7), "Zymware");
  EXPECT_EQ(zymtest::Cells(s, 16, 7, 7), "Group 2");
  // The list includes the frame at 165, 43, which is yellow during maintenance, so all six must
  // have been repainted.
  for (auto [x, y] : {std::pair{10, 27}, {10, 43}, {10, 59}, {165, 27}, {165, 43}, {320, 59}})
    EXPECT_EQ(s.ColourAt(x + 15, y + 7), kGreen) << x << "," << y;
}

TEST(MaintenanceMenu, TheReturnPressDoesNotSelectTheGroupUnderIt) {
  // "Return to Main" lies over group row 10 of the main screen.
  Menu m(Directory({2, 10}));
  // Press and release are sent half a second apart, so the button is still down when the main
  // screen returns. Group 10's frame starts at y 243, which puts the pointer at y 251 on its row.
  sim::Result r =
      m.Run(kOpenMaintenance + "move 300 251\npress\nwait 0.5\nrelease\nwait 0.5\n" + Shot("main"));
  const sim::Shot& s = zymtest::ShotNamed(r, "main");
  EXPECT_EQ(zymtest::Cells(s, 32, 7, 8), "Group 10");
  EXPECT_EQ(s.ColourAt(10 + 15, 243 + 7), kGreen);  // not the current group
}

TEST(MaintenanceMenu, TheScreenNeverBlanksAndTheClockRuns) {
  Menu m(Directory({2}));
  // 200 seconds are 3 min 20 s, so a reading of 08:03:21 means the clock stood at 08:00:01 when
  // the wait began. A clock that stopped in maintenance would show an earlier time.
  sim::Result r = m.Run(kOpenMaintenance + "wait 200\n" + Shot("later"));
  const sim::Shot& s = zymtest::ShotNamed(r, "later");
  EXPECT_EQ(zymtest::Cells(s, 20, 34, 11), "Add a Group");
  EXPECT_EQ(zymtest::Cells(s, 2, 37, 8), "08:03:21");
}

TEST(MaintenanceMenu, AListScreenKeepsTheClockRunningAndNeverBlanks) {
  Menu m(Directory({2}));
  sim::Result r = m.Run(kOpenMaintenance + kDeleteGroup + "wait 200\n" + Shot("later"));
  const sim::Shot& s = zymtest::ShotNamed(r, "later");
  EXPECT_EQ(zymtest::Cells(s, 15, 25, 30), "Select the group for deleting.");
  EXPECT_EQ(zymtest::Cells(s, 2, 37, 8), "08:03:22");
}

TEST(MaintenanceMenu, WithNoGroupInUseTheModifyListAnswersOnlyCancel) {
  Menu m(Directory({}));
  std::string before = zymtest::ReadBytes(m.Dat());
  // The picks take both ends of the left column (1 and 8) and of the right one (9 and 15), plus
  // slot 2. The list must still be up after all five, and then close on Cancel.
  sim::Result r = m.Run(kOpenMaintenance + kModifyGroup + PickSlot(1) + PickSlot(2) + PickSlot(8) +
                        PickSlot(9) + PickSlot(15) + Shot("list") + kCancel + Shot("menu"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "list"), 15, 25, 30),
            "Select the group for modifying");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
  EXPECT_EQ(zymtest::ReadBytes(m.Dat()), before);
}

}  // namespace
}  // namespace maint
