// "Add a Program": the group list, the lowest free slot, the fields in
// their order and the 93-character record.
#include <gtest/gtest.h>

#include "input/Passwords.h"
#include "tests/maintenance/MaintenanceFixture.h"

namespace maint {
namespace {

// The fields after the group is picked: title, drive key, directory,
// command, password.
std::string AddFields(const std::string& title, const std::string& driveKey,
                      const std::string& directory, const std::string& command,
                      const std::string& password = "") {
  // The drive key is sent as a bare key press with no Enter after it, because the drive dialog
  // moves on at the first key it accepts. The password goes through Type even when it is empty, so
  // the last prompt is answered too and the operation can finish.
  return Type(title) + "type " + driveKey + "\nwait 0.3\n" + Type(directory) + Type(command) +
         Type(password);
}

// Two tests expect these same bytes. The drive is given here because the key typed is d; tests
// that type c leave it out and rely on the record helper's default.
const std::string kNewRecord = zymtest::ProgramRecord({.title = "Pirate Quest",
                                                       .drive = "D:",
                                                       .directory = "GAMES\\APOGEE",
                                                       .command = "PIRATE /APG1"});

TEST(AddProgram, ToAGroupWithoutAFileCreatesItAndWritesSlotOne) {
  Menu m(Directory({2}));
  // Without this check the test could pass on a file that was already there, and creating it would
  // not be proved.
  ASSERT_FALSE(zymtest::FileExists(m.GroupFile('2')));
  sim::Result r =
      m.Run(kOpenMaintenance + kAddProgram + Shot("list") + PickSlot(2) + Shot("title") +
            AddFields("Pirate Quest", "d", "GAMES\\APOGEE", "PIRATE /APG1") + Shot("menu"));
  const sim::Shot& list = zymtest::ShotNamed(r, "list");
  // The width counts screen cells, not bytes: the accented letter fills one cell but takes two
  // bytes in UTF-8, so 28 cells match a longer string.
  EXPECT_EQ(zymtest::Cells(list, 15, 27, 28), "S\u00e9lection the propert group.");
  // Lamp 1 is red although group 1 exists, since this list does not offer it; only group 2 can be
  // picked.
  EXPECT_EQ(SlotLamp(list, 1), kRed);
  EXPECT_EQ(SlotLamp(list, 2), kGreen);
  const sim::Shot& title = zymtest::ShotNamed(r, "title");
  EXPECT_EQ(zymtest::Cells(title, 20, 30, 13), "Enter of this");
  EXPECT_EQ(zymtest::Cells(title, 22, 28, 21), "EX: Pirate Quest V2.1");

  // Checks the expected value itself first, so a wrong length in the helper is not mistaken for a
  // fault in the program.
  ASSERT_EQ(kNewRecord.size(), 93u);
  std::string bytes = zymtest::ReadBytes(m.GroupFile('2'));
  // The whole file is compared, so it must hold exactly one record, in slot one, with nothing
  // after it.
  EXPECT_EQ(bytes, zymtest::RecordBytes(zym::kGroupFileRecordLength, kNewRecord));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
}

// A line feed typed into the directory or the command would start a second
// command in the launch script, a zero byte (F1) end the shell's string,
// Ctrl+Z end the batch file: the field refuses them with the bell.
TEST(AddProgram, TheDirectoryAndCommandRefuseTheBytesThatBreakAScriptLine) {
  Menu m(Directory({2}));
  // The refused bytes sit in the middle and at the end of the text. With them left out, the pieces
  // join to GAMES\APOGEE and PIRATE /APG1, which is why the plain kNewRecord is still the expected
  // result.
  sim::Result r = m.Run(
      kOpenMaintenance + kAddProgram + PickSlot(2) + Type("Pirate Quest") + "type d\nwait 0.3\n" +
      "type GAMES\nkey 0x0A\ntype \\APOGEE\nkey F1\nkey Enter\nwait 0.3\n" +
      "type PIRATE /\nkey 0x1A\ntype APG1\nkey 0x0A\nkey Enter\nwait 0.3\n" + Type(""));
  // Two refusals in the directory (0x0A and F1) and two in the command (0x1A and 0x0A), one bell
  // for each.
  EXPECT_EQ(zymtest::CountEvents(r, "bell"), 4);
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')),
            zymtest::RecordBytes(zym::kGroupFileRecordLength, kNewRecord));
}

// Each case gets its own Menu and group file. In the first, slots 1, 2 and 4 are used, so the new
// program must land in 3 and not in 5 behind the last record.
TEST(AddProgram, TakesTheLowestFreeSlot) {
  struct Case {
    std::vector<bool> used;  // slots 1..n as stored
    int expected;
  } cases[] = {
      {{true, true, false, true}, 3},
      {{true, true, true, true, true, true, true, true, false, true, true, true, true, true, true},
       9},
      {{false, true}, 1},
  };
  for (const Case& c : cases) {
    Menu m(Directory({2}));
    std::vector<std::string> programs;
    // A free slot is 21 blanks with "0" at position 22. The extra "tail" stands for leftover
    // bytes, which the new record must replace along with the rest.
    for (bool u : c.used)
      programs.push_back(u ? zymtest::ProgramRecord({.title = "Used"})
                           : std::string(21, ' ') + "0" + "tail");
    m.WritePrograms('2', programs);
    // Read back with the same reader as the result, so that both sides of the comparison have the
    // same form.
    std::vector<std::string> before =
        zymtest::ReadRecords(m.GroupFile('2'), zym::kGroupFileRecordLength);
    m.Run(kOpenMaintenance + kAddProgram + PickSlot(2) + AddFields("New", "c", "DIR", "RUN"));
    std::vector<std::string> after =
        zymtest::ReadRecords(m.GroupFile('2'), zym::kGroupFileRecordLength);
    // The free slot lies inside the file, so filling it must not change the number of records. An
    // assertion is used because the loop below indexes both vectors by the same i.
    ASSERT_EQ(after.size(), before.size()) << c.expected;
    for (std::size_t i = 0; i < after.size(); ++i) {
      // Slots count from 1 and the vector from 0, so expected slot 3 is after[2].
      if (static_cast<int>(i) + 1 == c.expected)
        EXPECT_EQ(after[i],
                  zymtest::ProgramRecord({.title = "New", .directory = "DIR", .command = "RUN"}))
            << c.expected;
      else
        EXPECT_EQ(after[i], before[i]) << i;
    }
  }
}

TEST(AddProgram, AFullGroupShowsTheGroupListAgainAndIsNotWritten) {
  Menu m(Directory({2, 3}));
  // Fifteen used records fill every slot a group has.
  m.WritePrograms('2', std::vector<std::string>(15, zymtest::ProgramRecord({.title = "Full"})));
  std::string fullBefore = zymtest::ReadBytes(m.GroupFile('2'));
  // Group 3 is picked from the list that comes back after the refusal, which shows that the list
  // is live again and not merely redrawn. The capital C is taken as the drive just as the small
  // letter is elsewhere.
  sim::Result r = m.Run(kOpenMaintenance + kAddProgram + PickSlot(2) + Shot("again") + PickSlot(3) +
                        AddFields("Other", "C", "X", "Y"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "again"), 15, 27, 28),
            "S\u00e9lection the propert group.");
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')), fullBefore);
  EXPECT_EQ(m.Program('3', 1),
            zymtest::ProgramRecord({.title = "Other", .directory = "X", .command = "Y"}));
}

TEST(AddProgram, AFullGroupThenCancelEndsWithoutWriting) {
  Menu m(Directory({2}));
  m.WritePrograms('2', std::vector<std::string>(15, zymtest::ProgramRecord({.title = "Full"})));
  std::string fullBefore = zymtest::ReadBytes(m.GroupFile('2'));
  // Cancel is sent to the list that reappears after the full group was refused, and must lead back
  // to the menu.
  sim::Result r = m.Run(kOpenMaintenance + kAddProgram + PickSlot(2) + kCancel + Shot("menu"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')), fullBefore);
}

TEST(AddProgram, WithNoGroupInUseDoesNothingAndGroupOneIsOutOfReach) {
  Menu m(Directory({}));
  // With no group from 2 on in use there is nothing to pick, so the command returns to the menu
  // without a list.
  sim::Result r = m.Run(kOpenMaintenance + kAddProgram + Shot("menu"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
  EXPECT_FALSE(zymtest::FileExists(m.GroupFile('1')));

  Menu two(Directory({2}));
  // Both clicks fall near slot 1's row, whose centre is at y 155, one above it and one below. The
  // list must still be open afterwards.
  sim::Result r2 = two.Run(kOpenMaintenance + kAddProgram + "click 200 150\nwait 0.3\n" +
                           "click 200 164\nwait 0.3\n" + Shot("list"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r2, "list"), 15, 27, 28),
            "S\u00e9lection the propert group.");
  EXPECT_FALSE(zymtest::FileExists(two.GroupFile('1')));
}

TEST(AddProgram, TheDriveKeyTakesOnlyCAndD) {
  Menu m(Directory({2}));
  // Enter, two zero bytes, three wrong characters and a mouse click are all tried. Had one been
  // accepted, the dialog would have moved on to the directory and the "still" shot would differ.
  sim::Result r =
      m.Run(kOpenMaintenance + kAddProgram + PickSlot(2) + Type("T") + Shot("drive") +
            "key F1\nkey Enter\ntype xZ1\nkey 0x00\nwait 0.3\n" + "click 300 200\nwait 0.3\n" +
            Shot("still") + "type d\nwait 0.3\n" + Type("DIR") + Type("CMD") + Type(""));
  const sim::Shot& drive = zymtest::ShotNamed(r, "drive");
  EXPECT_EQ(zymtest::Cells(drive, 20, 31, 17), "Select the proper");
  EXPECT_EQ(zymtest::Cells(drive, 22, 33, 10), "EX: C or D");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "still"), 20, 31, 17), "Select the proper");
  EXPECT_EQ(
      m.Program('2', 1),
      zymtest::ProgramRecord({.title = "T", .drive = "D:", .directory = "DIR", .command = "CMD"}));
}

TEST(AddProgram, APasswordIsStoredAsItsDigest) {
  Menu m(Directory({2}));
  sim::Result r =
      m.Run(kOpenMaintenance + kAddProgram + PickSlot(2) + Type("T") + "type c\nwait 0.3\n" +
            Type("DIR") + Type("CMD") + Shot("password") + Type("Key1"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "password"), 21, 28, 20), " Enter your Password");
  // The digest is taken over the password in capitals, padded with blanks to eight characters, so
  // the typed "Key1" becomes "KEY1    " first.
  std::string digest = zym::PasswordDigest("KEY1    ");
  EXPECT_EQ(m.Program('2', 1),
            zymtest::ProgramRecord(
                {.title = "T", .directory = "DIR", .command = "CMD", .password = digest}));
  // Keeps the check above meaningful: if the digest equalled the padded entry, a password stored
  // as plain text would pass as well.
  EXPECT_NE(digest, "Key1    ");
}

TEST(AddProgram, AFreshProgramShowsZeroInTheFreqColumn) {
  Menu m(Directory({2}), "FREQ");
  // After the return to the main screen, the click at y 124 picks group 2 so that its programs are
  // listed.
  sim::Result r =
      m.Run(kOpenMaintenance + kAddProgram + PickSlot(2) + AddFields("Fresh", "c", "D", "P") +
            kReturnToMain + "click 100 124\nwait 0.5\n" + Shot("main"));
  const sim::Shot& s = zymtest::ShotNamed(r, "main");
  EXPECT_EQ(zymtest::Cells(s, 14, 47, 5), "Fresh");
  // The count is right-aligned in ten cells: nine blanks and the zero.
  EXPECT_EQ(zymtest::Cells(s, 14, 69, 10), "         0");
}

TEST(AddProgram, AFailedWriteShowsTheErrorAndWritesNoRecord) {
  Menu m(Directory({2}));
  m.WritePrograms('2', {zymtest::ProgramRecord({.title = "One"})});
  std::string before = zymtest::ReadBytes(m.GroupFile('2'));
  // The failure is armed after the command has been entered and just before the password, because
  // answering that last prompt is what triggers the write.
  sim::Result r =
      m.Run(kOpenMaintenance + kAddProgram + PickSlot(2) + Type("T") + "type c\nwait 0.3\n" +
            Type("DIR") + Type("CMD") + "fail write ZYMMENU.MN2 61\n" + Type("") + "wait 1\n");
  bool shown = false;
  // The error text may stand anywhere in the console output, so every line is searched.
  for (const std::string& line : r.console)
    shown = shown || line.find("Error Number") != std::string::npos;
  EXPECT_TRUE(shown);
  // The record already in slot 1 must survive byte for byte, and no part of a second one may
  // follow it.
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')), before);
}

}  // namespace
}  // namespace maint
