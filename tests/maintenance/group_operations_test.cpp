// Adding, renaming and deleting groups, checked in the GroupDirectory's
// bytes and in the group files that must stay as they were.
#include <gtest/gtest.h>

#include "tests/maintenance/MaintenanceFixture.h"

namespace maint {
namespace {

// Builds the list of used groups from the free ones, which keeps the tests for a nearly full
// directory short. Group 1 is not in the list because Directory supplies it by itself: AllBut({3,
// 7}) gives 2, 4, 5, 6 and 8 to 15.
std::vector<int> AllBut(std::vector<int> freeSlots) {
  std::vector<int> used;
  for (int n = 2; n <= 15; ++n) {
    bool isFree = false;
    for (int f : freeSlots) isFree = isFree || f == n;
    if (!isFree) used.push_back(n);
  }
  return used;
}

TEST(AddGroup, FillsTheLowestFreeSlotAndKeepsAddGreenWhileOneIsLeft) {
  Menu m(Directory(AllBut({3, 7})));
  // Two groups are added in one run. The first must take slot 3 and the second slot 7, the only
  // one then left.
  sim::Result r = m.Run(kOpenMaintenance + kAddGroup + Shot("dialog") + Type("Disks") +
                        Shot("menu") + kAddGroup + Type("Games") + Shot("full"));
  const sim::Shot& dialog = zymtest::ShotNamed(r, "dialog");
  EXPECT_EQ(zymtest::Cells(dialog, 20, 32, 13), "Enter the new");
  EXPECT_EQ(zymtest::Cells(dialog, 21, 30, 19), "Name for this group");
  EXPECT_EQ(zymtest::Cells(dialog, 22, 28, 17), "EX: DOS Utilities");
  EXPECT_EQ(dialog.ColourAt(8 * 27 + 1, 8 * 21 + 3), kShownBlue);  // the example's "E"
  // Lamp 0 belongs to "Add a Group". It stays green while slot 7 is free and turns red once that
  // is filled.
  EXPECT_EQ(MenuLamp(zymtest::ShotNamed(r, "menu"), 0), kGreen);
  EXPECT_EQ(MenuLamp(zymtest::ShotNamed(r, "full"), 0), kRed);

  // Record 3 begins after two whole records. The expected text is spelled out: five letters and 16
  // blanks make 21 positions, then "1" at position 22 marks the group as used.
  EXPECT_EQ(
      zymtest::ReadBytes(m.Dat()).substr(2 * zym::kGroupDirectoryRecordLength,
                                         zym::kGroupDirectoryRecordLength),
      zymtest::RecordBytes(zym::kGroupDirectoryRecordLength, "Disks" + std::string(16, ' ') + "1"));
  EXPECT_EQ(m.Group(7), zymtest::GroupRecord("Games"));
  EXPECT_EQ(m.Group(1), zymtest::GroupRecord("Zymware"));
}

TEST(AddGroup, AnEmptyEntryStoresBlanksAndShowsAnEmptyGreenRow) {
  Menu m(Directory({}));
  sim::Result r = m.Run(kOpenMaintenance + kAddGroup + Type("") + kReturnToMain + Shot("main"));
  // The flag is what makes a group count as used, not its name, so a blank name still takes the
  // slot.
  EXPECT_EQ(m.Group(2), zymtest::GroupRecord(""));
  const sim::Shot& s = zymtest::ShotNamed(r, "main");
  EXPECT_EQ(zymtest::Cells(s, 16, 7, 21), std::string(21, ' '));
  // Group 2's lamp on the main screen is green although the row beside it shows no text.
  EXPECT_EQ(s.ColourAt(10 + 15, 115 + 7), kGreen);
}

TEST(AddGroup, ADirectoryShorterThanFifteenRecordsGetsNoNewRecord) {
  // Slots 2 to 4 used, 5 and 6 beyond the end of the file: none is free.
  std::vector<std::string> records = Directory({2, 3, 4});
  // Cuts the file after record 4, so every record it still has is in use.
  records.resize(4);
  Menu m(records);
  std::string before = zymtest::ReadBytes(m.Dat());
  // The click on the red button must open no entry, and the name typed after it must not be stored
  // anywhere.
  sim::Result r = m.Run(kOpenMaintenance + Shot("menu") + kAddGroup + Type("New"));
  EXPECT_EQ(MenuLamp(zymtest::ShotNamed(r, "menu"), 0), kRed);
  EXPECT_EQ(zymtest::ReadBytes(m.Dat()), before);
}

TEST(AddGroup, ANewGroupInADeletedSlotBringsItsOldProgramsBack) {
  // All groups are in use, so deleting group 9 leaves exactly one free slot and the new group has
  // to land there.
  Menu m(Directory(AllBut({})));
  m.WritePrograms('9', {zymtest::ProgramRecord({.title = "Old Game"})});
  std::string programsBefore = zymtest::ReadBytes(m.GroupFile('9'));
  // Record 9 carries bytes after position 22 that deletion keeps.
  std::vector<std::string> records = Directory(AllBut({}));
  records[8] += "tail";
  // Written after the Menu is set up, replacing its directory with one whose ninth record has the
  // extra bytes.
  zymtest::WriteRecords(m.Dat(), zym::kGroupDirectoryRecordLength, records);

  // On the main screen groups are 16 pixels apart with group 2 at y 124, so 124 + 7 * 16 = 236
  // picks group 9.
  sim::Result r = m.Run(kOpenMaintenance + kDeleteGroup + PickSlot(9) + Shot("menu") + kAddGroup +
                        Type("Again") + kReturnToMain + "click 100 236\nwait 0.5\n" + Shot("main"));
  EXPECT_EQ(MenuLamp(zymtest::ShotNamed(r, "menu"), 0), kGreen);
  // Neither deleting nor adding a group touches its group file, which is why the old programs
  // return with the slot.
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('9')), programsBefore);
  // Deletion keeps the bytes after position 22, but adding a group writes the record afresh and
  // "tail" is gone.
  EXPECT_EQ(m.Group(9), zymtest::GroupRecord("Again"));
  const sim::Shot& s = zymtest::ShotNamed(r, "main");
  EXPECT_EQ(zymtest::Cells(s, 30, 7, 5), "Again");
  EXPECT_EQ(s.ColourAt(330 + 15, 99 + 7), kGreen);  // program 1 of group 9
}

TEST(DeleteGroup, StoresBlanksAndZeroAndKeepsWhatFollowsPosition22) {
  std::vector<std::string> records = Directory({2, 9});
  records[8] += "XYZ";
  Menu m(records);
  m.WritePrograms('9', {zymtest::ProgramRecord({.title = "Kept"})});
  std::string programsBefore = zymtest::ReadBytes(m.GroupFile('9'));
  std::string before = zymtest::ReadBytes(m.Dat());
  m.Run(kOpenMaintenance + kDeleteGroup + PickSlot(9));
  std::string after = zymtest::ReadBytes(m.Dat());
  // Record 9 starts after eight whole records. Only its first 22 positions change, to blanks and
  // "0"; "XYZ" stays behind them.
  EXPECT_EQ(after.substr(8 * zym::kGroupDirectoryRecordLength, zym::kGroupDirectoryRecordLength),
            zymtest::RecordBytes(zym::kGroupDirectoryRecordLength,
                                 zymtest::GroupRecord("", "0") + "XYZ"));
  // Every other record byte for byte as it was.
  EXPECT_EQ(after.substr(0, 8 * zym::kGroupDirectoryRecordLength),
            before.substr(0, 8 * zym::kGroupDirectoryRecordLength));
  EXPECT_EQ(after.substr(9 * zym::kGroupDirectoryRecordLength),
            before.substr(9 * zym::kGroupDirectoryRecordLength));
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('9')), programsBefore);
}

TEST(DeleteGroup, TheListShowsGroupOneRedAndNeverDeletesIt) {
  Menu m(Directory({2}));
  std::string before = zymtest::ReadBytes(m.Dat());
  // Three clicks around slot 1's row, whose centre is at y 155. None may choose the group, and
  // none may reach slot 2 in the row below.
  sim::Result r = m.Run(kOpenMaintenance + kDeleteGroup + Shot("list") +
                        "click 200 150\nwait 0.3\nclick 200 163\nwait 0.3\n" +
                        "click 200 164\nwait 0.3\n" + Shot("still"));
  const sim::Shot& list = zymtest::ShotNamed(r, "list");
  EXPECT_EQ(zymtest::Cells(list, 15, 25, 30), "Select the group for deleting.");
  EXPECT_EQ(zymtest::Cells(list, 20, 18, 7), "Zymware");
  // Red here means that the group cannot be chosen: slot 1 is in use but protected, while slot 3
  // is simply free.
  EXPECT_EQ(SlotLamp(list, 1), kRed);
  EXPECT_EQ(SlotLamp(list, 2), kGreen);
  EXPECT_EQ(SlotLamp(list, 3), kRed);
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "still"), 15, 25, 30),
            "Select the group for deleting.");
  EXPECT_EQ(zymtest::ReadBytes(m.Dat()), before);
}

TEST(DeleteGroup, ClicksOnFreeSlotsAndBesideTheColumnsAreIgnoredAndCancelWritesNothing) {
  Menu m(Directory({2, 9}));
  std::string before = zymtest::ReadBytes(m.Dat());
  // Slots 3 and 10 are free. The clicks at y 171 and 155 are level with groups 2 and 9, which are
  // in use, but lie left or right of their columns, so one wrongly accepted would delete a group.
  // The last two fall between slot 15 and Cancel, and below Cancel's centre at y 267.
  sim::Result r = m.Run(kOpenMaintenance + kDeleteGroup + PickSlot(3) + PickSlot(10) +
                        "click 102 171\nwait 0.3\nclick 307 171\nwait 0.3\n"
                        "click 337 155\nwait 0.3\nclick 535 155\nwait 0.3\n"
                        "click 430 258\nwait 0.3\nclick 430 274\nwait 0.3\n" +
                        Shot("list") + kCancel + Shot("menu"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "list"), 15, 25, 30),
            "Select the group for deleting.");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
  EXPECT_EQ(zymtest::ReadBytes(m.Dat()), before);
}

TEST(DeleteGroup, WithNoGroupInUseDoesNothing) {
  Menu m(Directory({}));
  std::string before = zymtest::ReadBytes(m.Dat());
  // Group 1 does not count as a choice, so with no other group in use the command ends at the menu
  // without showing a list.
  sim::Result r = m.Run(kOpenMaintenance + kDeleteGroup + Shot("menu"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
  EXPECT_EQ(zymtest::ReadBytes(m.Dat()), before);
}

TEST(DeleteGroup, AFailedWriteShowsTheErrorAndLeavesTheRecordWhole) {
  Menu m(Directory({2, 9}));
  std::string before = zymtest::ReadBytes(m.Dat());
  // The failure is armed while the list is open, so it strikes the write that picking group 9 sets
  // off.
  sim::Result r = m.Run(kOpenMaintenance + kDeleteGroup + "fail write ZYMMENU.DAT 70\n" +
                        PickSlot(9) + "wait 1\n");
  bool shown = false;
  for (const std::string& line : r.console)
    shown = shown || line.find("Error Number") != std::string::npos;
  EXPECT_TRUE(shown);
  // The directory must be unchanged as a whole: a record blanked only in part would also fail
  // here.
  EXPECT_EQ(zymtest::ReadBytes(m.Dat()), before);
}

TEST(RenameGroup, WritesOnlyTheChosenRecordAndLeavesItsProgramsAlone) {
  std::vector<std::string> records = Directory({2, 4, 12});
  // Index 3 is record 4. The bytes are put behind position 22 to show that renaming, unlike
  // deleting, does not keep them.
  records[3] += "dropped";
  Menu m(records);
  m.WritePrograms('4', {zymtest::ProgramRecord({.title = "Four's Game"})});
  std::string programsBefore = zymtest::ReadBytes(m.GroupFile('4'));
  std::string before = zymtest::ReadBytes(m.Dat());
  sim::Result r = m.Run(kOpenMaintenance + kModifyGroup + Shot("list") + PickSlot(4) +
                        Shot("dialog") + Type("Tools"));
  const sim::Shot& list = zymtest::ShotNamed(r, "list");
  EXPECT_EQ(SlotLamp(list, 1), kRed);
  EXPECT_EQ(SlotLamp(list, 4), kGreen);
  EXPECT_EQ(SlotLamp(list, 12), kGreen);
  EXPECT_EQ(zymtest::Cells(list, 26, 47, 8), "Group 12");
  const sim::Shot& dialog = zymtest::ShotNamed(r, "dialog");
  EXPECT_EQ(zymtest::Cells(dialog, 20, 30, 18), "Enter the New Name");
  // The entry starts with the present name, so typing replaces it letter by letter and leaves
  // whatever is not typed over.
  EXPECT_EQ(zymtest::Cells(dialog, 27, 28, 7), "Group 4");  // the name to edit

  std::string after = zymtest::ReadBytes(m.Dat());
  // "Tools" typed over "Group 4"; what followed position 22 is dropped.
  EXPECT_EQ(
      after.substr(3 * zym::kGroupDirectoryRecordLength, zym::kGroupDirectoryRecordLength),
      zymtest::RecordBytes(zym::kGroupDirectoryRecordLength, zymtest::GroupRecord("Tools 4")));
  // The records before and after the chosen one are compared separately, so a write at the wrong
  // offset or of the wrong length is caught.
  EXPECT_EQ(after.substr(0, 3 * zym::kGroupDirectoryRecordLength),
            before.substr(0, 3 * zym::kGroupDirectoryRecordLength));
  EXPECT_EQ(after.substr(4 * zym::kGroupDirectoryRecordLength),
            before.substr(4 * zym::kGroupDirectoryRecordLength));
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('4')), programsBefore);
}

TEST(RenameGroup, GroupOneIsNeverOfferedAndAShortRecordIsPadded) {
  std::vector<std::string> records = Directory({});
  records[4] = "Ab";       // damaged: no flag
  records[5] = "Cd    1";  // damaged: "1" at position 7, not 22
  records[6] = zymtest::GroupRecord("Seven");
  Menu m(records);
  std::string before = zymtest::ReadBytes(m.Dat());
  // The click near group 1 and the picks of slots 5 and 6 must all be ignored. Slots 5 and 6 count
  // as free, since only a "1" at position 22 marks a group as used. Slot 7 is the first valid
  // choice.
  sim::Result r = m.Run(kOpenMaintenance + kModifyGroup + "click 200 150\nwait 0.3\n" +
                        PickSlot(5) + PickSlot(6) + Shot("list") + PickSlot(7) + Type("X"));
  const sim::Shot& list = zymtest::ShotNamed(r, "list");
  EXPECT_EQ(zymtest::Cells(list, 15, 25, 30), "Select the group for modifying");
  // A damaged record still shows its name: slot 5 is at row 20 + 2 * 4 = 28.
  EXPECT_EQ(zymtest::Cells(list, 28, 18, 2), "Ab");
  std::string after = zymtest::ReadBytes(m.Dat());
  // Covers records 1 to 6, so the two damaged ones must keep their bytes exactly and not be
  // repaired in passing.
  EXPECT_EQ(after.substr(0, 6 * zym::kGroupDirectoryRecordLength),
            before.substr(0, 6 * zym::kGroupDirectoryRecordLength));
  // One letter typed over "Seven" gives "Xeven".
  EXPECT_EQ(m.Group(7), zymtest::GroupRecord("Xeven"));
}

TEST(ListScreens, TheOpeningPressOfAGroupListPicksNothing) {
  // Each menu button, held down, lies over a used group's row of the list
  // it opens.
  struct Case {
    // Counted from 0 for "Add a Group", as with MenuLamp, so the five cases are the buttons that
    // open a group list.
    int button;
    const char* prompt;
  } cases[] = {
      {1, "Select the group for modifying"},    {2, "Select the group for deleting."},
      {3, "S\u00e9lection the propert group."}, {4, "Selectionnez le groupe cible."},
      {5, "Select the proper group."},
  };
  for (const Case& c : cases) {
    // Every group is in use, so whichever row lies under the pointer could be picked by mistake.
    Menu m(Directory(AllBut({})));
    // Groups 2 to 6 are the rows under buttons 1 to 5. Two programs in each let a wrong pick go on
    // to a program list as well, where it would be seen.
    for (char d : std::string("23456"))
      m.WritePrograms(
          d, {zymtest::ProgramRecord({.title = "P"}), zymtest::ProgramRecord({.title = "Q"})});
    std::string groupsBefore = zymtest::ReadBytes(m.Dat());
    std::string programsBefore = zymtest::ReadBytes(m.GroupFile('6'));
    // Buttons and list rows share the same 16-pixel spacing: button 1 is at y 171 like slot 2, and
    // button 5 at y 235 like slot 6. Holding the press for half a second gives the list time to
    // open under it.
    std::string hold =
        "move " + At(300, 155 + 16 * c.button) + "\npress\nwait 0.5\nrelease\n" + "wait 0.5\n";
    sim::Result r = m.Run(kOpenMaintenance + hold + Shot("list"));
    const sim::Shot& list = zymtest::ShotNamed(r, "list");
    int column = c.button <= 2 ? 25 : 27;
    // The size is in bytes but Cells wants screen cells. The accented letter in the third prompt
    // takes two bytes and one cell, hence one less.
    EXPECT_EQ(
        zymtest::Cells(list, 15, column,
                       static_cast<int>(std::string(c.prompt).size()) - (c.button == 3 ? 1 : 0)),
        c.prompt)
        << c.button;
    EXPECT_EQ(zymtest::ReadBytes(m.Dat()), groupsBefore) << c.button;
    // Group 6 lies under button 5, whose list leads to deleting programs, so this file would show
    // the damage.
    EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('6')), programsBefore) << c.button;
  }
}

TEST(ListScreens, ThePressThatEndsAnOperationDoesNotRunAMenuCommand) {
  // Slot 4 of the delete list lies, at x 260, over "Add a Program".
  Menu m(Directory({2, 4}));
  // The press is held while the deletion finishes and the menu returns, so the pointer rests on a
  // menu button with the mouse button still down.
  sim::Result r = m.Run(kOpenMaintenance + kDeleteGroup +
                        "move 260 203\npress\nwait 0.5\nrelease\nwait 0.5\n" + Shot("menu"));
  // Confirms that the press did its own work first; otherwise an ignored click would also leave
  // the menu test below without meaning.
  EXPECT_EQ(m.Group(4), zymtest::GroupRecord("", "0"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
}

}  // namespace
}  // namespace maint
