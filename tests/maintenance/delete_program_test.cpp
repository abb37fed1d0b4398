// "Delete Program": group 1 may be chosen, the slot is freed over
// positions 1 to 80, and positions 81 on stay.
#include <gtest/gtest.h>

#include "tests/maintenance/MaintenanceFixture.h"

namespace maint {
namespace {

// The first 85 positions are kept and a four-character count follows, 89 characters in all. The
// password fills positions 77 to 84 and so straddles the limit at 80: a deletion must blank "pass"
// and leave "1234".
const std::string kSecondOfGroupOne = zymtest::ProgramRecord({.title = "Second",
                                                              .drive = "D:",
                                                              .directory = "TOOLS",
                                                              .command = "EDIT",
                                                              .date = "03-04-2001",
                                                              .password = "pass1234"})
                                          .substr(0, 85) +
                                      " 321";

// The middle one of three programs is deleted, so damage to the record before it or after it would
// show.
TEST(DeleteProgram, DeletesProgramTwoOfGroupOneKeepingPositions81On) {
  Menu m(Directory({2}));
  m.WritePrograms('1', {zymtest::ProgramRecord({.title = "First"}), kSecondOfGroupOne,
                        zymtest::ProgramRecord({.title = "Third"})});
  std::vector<std::string> before =
      zymtest::ReadRecords(m.GroupFile('1'), zym::kGroupFileRecordLength);
  // Deleting a program concerns the group file alone; the directory is saved here to show at the
  // end that it was not touched.
  std::string dat = zymtest::ReadBytes(m.Dat());
  sim::Result r = m.Run(kOpenMaintenance + kDeleteProgram + Shot("groups") + PickSlot(1) +
                        Shot("programs") + PickSlot(2) + Shot("menu"));
  const sim::Shot& groups = zymtest::ShotNamed(r, "groups");
  EXPECT_EQ(zymtest::Cells(groups, 15, 27, 24), "Select the proper group.");
  // Group 1 is lit green here, unlike in the lists for adding a program or changing a group, and
  // can be picked.
  EXPECT_EQ(SlotLamp(groups, 1), kGreen);
  const sim::Shot& programs = zymtest::ShotNamed(r, "programs");
  EXPECT_EQ(zymtest::Cells(programs, 15, 25, 26), "Select the proper program.");
  EXPECT_EQ(zymtest::Cells(programs, 22, 18, 6), "Second");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");

  // 21 blanks for the title, "0" at position 22 and 58 blanks make 80 positions. Index 80 is
  // position 81, where the old bytes carry on.
  std::string expected =
      std::string(21, ' ') + "0" + std::string(58, ' ') + kSecondOfGroupOne.substr(80);
  EXPECT_EQ(expected.substr(80), "1234  321");  // password end, filler, count
  // The second record starts one record length into the file. Raw bytes are compared so that the
  // padding counts too.
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('1'))
                .substr(zym::kGroupFileRecordLength, zym::kGroupFileRecordLength),
            zymtest::RecordBytes(zym::kGroupFileRecordLength, expected));
  std::vector<std::string> after =
      zymtest::ReadRecords(m.GroupFile('1'), zym::kGroupFileRecordLength);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(zymtest::ReadBytes(m.Dat()), dat);
}

TEST(DeleteProgram, TheSlotShowsEmptyAndRedAndALaterAddOverwritesItWhole) {
  Menu m(Directory({2}));
  m.WritePrograms('2', {zymtest::ProgramRecord({.title = "Keep"}), kSecondOfGroupOne});
  // The program list is opened a second time after the deletion, to see how the freed slot is
  // shown, and left with Cancel. Program 1 stays in use, so the list has something to offer and
  // does open.
  sim::Result r = m.Run(kOpenMaintenance + kDeleteProgram + PickSlot(2) + PickSlot(2) +
                        kDeleteProgram + PickSlot(2) + Shot("programs") + kCancel + kReturnToMain +
                        "click 100 124\nwait 0.5\n" + Shot("main"));
  const sim::Shot& programs = zymtest::ShotNamed(r, "programs");
  EXPECT_EQ(SlotLamp(programs, 2), kRed);
  EXPECT_EQ(zymtest::Cells(programs, 22, 18, 21), std::string(21, ' '));
  const sim::Shot& main = zymtest::ShotNamed(r, "main");
  // Program 2's lamp on the main screen, 16 pixels below that of program 1.
  EXPECT_EQ(main.ColourAt(330 + 15, 115 + 7), kRed);
  EXPECT_EQ(zymtest::Cells(main, 16, 47, 21), std::string(21, ' '));

  // The second half starts from a file that already holds a freed slot, with bytes added behind
  // the count. The add must clear what deletion leaves from position 81 on, and those extra bytes
  // as well.
  Menu again(Directory({2}));
  again.WritePrograms('2', {zymtest::ProgramRecord({.title = "Keep"}),
                            std::string(21, ' ') + "0" + std::string(58, ' ') +
                                kSecondOfGroupOne.substr(80) + "  trailing bytes"});
  again.Run(kOpenMaintenance + kAddProgram + PickSlot(2) + Type("New") + "type c\nwait 0.3\n" +
            Type("D") + Type("P") + Type(""));
  EXPECT_EQ(again.Program('2', 2),
            zymtest::ProgramRecord({.title = "New", .directory = "D", .command = "P"}));
}

TEST(DeleteProgram, AGroupWithoutProgramsAndCancelEndWithoutWriting) {
  Menu m(Directory({2, 3}));
  m.WritePrograms('3', {zymtest::ProgramRecord({.title = "Only"})});
  std::string before = zymtest::ReadBytes(m.GroupFile('3'));
  // Group 2 is in use but has no programs, so picking it leads straight back to the menu. In group
  // 3 only slot 1 is used: the pick of slot 4 is ignored and Cancel then closes the list.
  sim::Result r = m.Run(kOpenMaintenance + kDeleteProgram + PickSlot(2) + Shot("menu") +
                        kDeleteProgram + PickSlot(3) + PickSlot(4) + kCancel + Shot("again"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "again"), 20, 34, 11), "Add a Group");
  // Looking into a group without programs must not put a record in its file.
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')), "");
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('3')), before);
}

TEST(DeleteProgram, AShortDamagedRecordIsBlankedOverItsFirst80Positions) {
  Menu m(Directory({2}));
  // The record is 24 characters long: a padded title, the "1" at position 22 that makes the slot
  // pickable, and two more.
  m.WritePrograms('2', {PadRight("Stub", 21) + "1C:"});
  m.Run(kOpenMaintenance + kDeleteProgram + PickSlot(2) + PickSlot(1));
  // The result is 80 positions long, 21 + 1 + 58, so the blanks reach beyond the end of the old
  // record.
  EXPECT_EQ(m.Program('2', 1), std::string(21, ' ') + "0" + std::string(58, ' '));
}

TEST(DeleteProgram, TheOpeningPressOfTheProgramListPicksNothing) {
  Menu m(Directory({2, 3}));
  // Three programs are needed so that slot 3 is in use. In a free slot a second pick would be
  // ignored anyway and the test would prove nothing.
  m.WritePrograms(
      '3', {zymtest::ProgramRecord({.title = "One"}), zymtest::ProgramRecord({.title = "Two"}),
            zymtest::ProgramRecord({.title = "Three"})});
  // The button is held for half a second at y 187, long enough for the program list to open under
  // it. That one press may choose group 3 but must not go on to delete program 3.
  std::string before = zymtest::ReadBytes(m.GroupFile('3'));
  // Group 3's row of the group list lies over program 3's row.
  sim::Result r = m.Run(kOpenMaintenance + kDeleteProgram +
                        "move 200 187\npress\nwait 0.5\nrelease\nwait 0.5\n" + Shot("programs"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "programs"), 15, 25, 26),
            "Select the proper program.");
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('3')), before);
}

}  // namespace
}  // namespace maint
