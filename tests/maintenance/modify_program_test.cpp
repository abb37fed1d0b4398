// "Modify Program": the group and program lists, the dialog's values, and
// each field written back with everything else kept where it was.
#include <gtest/gtest.h>

#include "files/MenuFiles.h"
#include "input/Passwords.h"
#include "tests/maintenance/MaintenanceFixture.h"

namespace maint {
namespace {

// A program the launch has stamped: its text ends right after the count.
const std::string kLaunched =
    zymtest::ProgramRecord({.title = "Pirate Quest", .command = "PIRATE", .date = "12-25-1999"})
        .substr(0, 85) +
    " 7";

// The first pick chooses the group and the second the program. The same script serves both because
// the two lists place their slots alike.
const std::string kOpenProgramTwoOfGroupTwo =
    kOpenMaintenance + kModifyProgram + PickSlot(2) + PickSlot(2);

// The index counts dialog rows from the top, starting at 0. Rows 4 and 6, "Last Access" and "Freq.
// Access", have no constant because they only display a value; one test below clicks them by
// number.
const std::string kClickProgram = DialogButton(0);
const std::string kClickDrive = DialogButton(1);
const std::string kClickDirectory = DialogButton(2);
const std::string kClickCommand = DialogButton(3);
const std::string kClickPassword = DialogButton(5);
const std::string kClickQuit = DialogButton(7);

// Groups 2 and 3 in use; `program` is program 2 of group 2.
void WriteGroupTwo(const Menu& m, const std::string& program) {
  // The records before and after the edited one are there to show a write that lands in the wrong
  // place: the tests can compare them with their state before the run.
  m.WritePrograms('2', {zymtest::ProgramRecord({.title = "First"}), program,
                        zymtest::ProgramRecord({.title = "Third"})});
}

TEST(ModifyProgram, TheDialogShowsEveryStoredValue) {
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, kLaunched);
  sim::Result r = m.Run(kOpenProgramTwoOfGroupTwo + Shot("dialog"));
  const sim::Shot& s = zymtest::ShotNamed(r, "dialog");
  EXPECT_EQ(zymtest::Cells(s, 17, 30, 19), "Modifying a Program");
  EXPECT_EQ(zymtest::Cells(s, 20, 41, 21), PadRight("Pirate Quest", 21));
  EXPECT_EQ(zymtest::Cells(s, 22, 41, 2), "C:");
  EXPECT_EQ(zymtest::Cells(s, 24, 41, 21), PadRight("GAMES", 21));
  EXPECT_EQ(zymtest::Cells(s, 26, 41, 21), PadRight("PIRATE", 21));
  EXPECT_EQ(zymtest::Cells(s, 28, 41, 10), "12-25-1999");
  EXPECT_EQ(zymtest::Cells(s, 30, 41, 8), "        ");
  // The count is shown as the text stored from position 86 on, here " 7", without being filled up
  // to eight digits. A fresh record, in the next test, shows its "00000000" the same way.
  EXPECT_EQ(zymtest::Cells(s, 32, 41, 3), " 7 ");
  const char* labels[] = {"Program",     "Hard Drive", "Directory",    "EXE or COM",
                          "Last Access", "Password",   "Freq. Access", "Quit"};
  // Red marks the two rows that only display a value, and cyan sets "Password" apart from the
  // green buttons.
  const int lamps[] = {kGreen, kGreen, kGreen, kGreen, kRed, kCyan, kRed, kGreen};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(zymtest::Cells(s, 20 + 2 * k, 25, static_cast<int>(strlen(labels[k]))), labels[k]);
    // Lamps are 16 pixels apart, in step with labels two text rows apart: k = 0 is sampled at y
    // 154 and k = 7 at y 266.
    EXPECT_EQ(s.ColourAt(175, 147 + 16 * k + 7), lamps[k]) << k;
  }
}

TEST(ModifyProgram, AFreshProgramShowsZeroDateAndCount) {
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, zymtest::ProgramRecord({.title = "Fresh"}));
  sim::Result r = m.Run(kOpenProgramTwoOfGroupTwo + Shot("dialog"));
  const sim::Shot& s = zymtest::ShotNamed(r, "dialog");
  EXPECT_EQ(zymtest::Cells(s, 28, 41, 10), "00-00-0000");
  EXPECT_EQ(zymtest::Cells(s, 32, 41, 8), "00000000");
}

TEST(ModifyProgram, ChangingTheDirectoryTwiceKeepsDateAndCount) {
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, kLaunched);
  std::vector<std::string> before =
      zymtest::ReadRecords(m.GroupFile('2'), zym::kGroupFileRecordLength);
  // Two edits in one visit matter: the second must start from the record as the first one left it,
  // or the date and count behind the directory could be lost on the second write.
  sim::Result r = m.Run(kOpenProgramTwoOfGroupTwo + kClickDirectory + Shot("prompt") +
                        Type("UTILS") + Shot("once") + kClickDirectory + Type("APPS") +
                        Shot("twice") + kClickQuit + Shot("menu"));
  const sim::Shot& prompt = zymtest::ShotNamed(r, "prompt");
  EXPECT_EQ(zymtest::Cells(prompt, 21, 33, 9), "Directory");
  EXPECT_EQ(zymtest::Cells(prompt, 27, 28, 21), PadRight("GAMES", 21));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "once"), 24, 41, 5), "UTILS");
  // The prompt opens with the stored value and typing overwrites it from the left. "UTILS" covers
  // all of "GAMES", but "APPS" covers four letters of "UTILS" and leaves its last S, giving
  // "APPSS".
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "twice"), 24, 41, 5), "APPSS");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "twice"), 32, 41, 2), " 7");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");

  // The directory takes 21 characters from offset 24, so the old text resumes at 24 + 21 = 45 with
  // the command. The date, password slot and count follow there unchanged.
  std::string expected = kLaunched.substr(0, 24) + PadRight("APPSS", 21) + kLaunched.substr(45);
  // Program 2 begins one record length into the file. Comparing the whole record's bytes also
  // covers what lies behind the text, which a comparison of the text alone could miss.
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2'))
                .substr(zym::kGroupFileRecordLength, zym::kGroupFileRecordLength),
            zymtest::RecordBytes(zym::kGroupFileRecordLength, expected));
  std::vector<std::string> after =
      zymtest::ReadRecords(m.GroupFile('2'), zym::kGroupFileRecordLength);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[2], before[2]);
}

TEST(ModifyProgram, EachFieldIsWrittenAtItsOwnPositions) {
  // Each expected record is the stored one with a single field cut out and replaced. "Ninja"
  // overwrites five letters of "Pirate Quest" and leaves "Ninjae Quest". "RUN /X" is as long as
  // "PIRATE", so nothing of the old command remains. For the drive, F2 and q are ignored and d is
  // taken.
  struct Case {
    const char* what;
    std::string script;
    std::string expected;
  } cases[] = {
      {"title", kClickProgram + Type("Ninja"),
       PadRight("Ninjae Quest", 21) + "1" + kLaunched.substr(22)},
      {"drive", kClickDrive + "key F2\ntype q\ntype d\nwait 0.3\n",
       kLaunched.substr(0, 22) + "D:" + kLaunched.substr(24)},
      {"command", kClickCommand + Type("RUN /X"),
       kLaunched.substr(0, 45) + PadRight("RUN /X", 21) + kLaunched.substr(66)},
  };
  for (const Case& c : cases) {
    // A new menu and a newly written group file for each case keep one edit from showing up in the
    // next expected record.
    Menu m(Directory({2, 3}));
    WriteGroupTwo(m, kLaunched);
    sim::Result r = m.Run(kOpenProgramTwoOfGroupTwo + c.script + kClickQuit);
    EXPECT_EQ(m.Program('2', 2), c.expected) << c.what;
  }
}

TEST(ModifyProgram, TheTitleFieldSetsTheInUseFlag) {
  // A slot whose flag is "2" is still offered and comes back in use.
  std::string odd = kLaunched;
  // Offset 21 is position 22, the in-use flag right behind the 21 characters of the title.
  odd[21] = '2';
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, odd);
  // An empty answer keeps the title that the prompt already shows, so the flag is the one thing
  // that can change. Writing a title also writes "1" behind it, which turns the record back into
  // kLaunched.
  m.Run(kOpenProgramTwoOfGroupTwo + kClickProgram + Type("") + kClickQuit);
  EXPECT_EQ(m.Program('2', 2), kLaunched);
}

TEST(ModifyProgram, APasswordIsSetShownAsAsterisksAndConfirmedInAnotherCase) {
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, kLaunched);
  // The two visits to "Password" differ. With a blank slot one answer sets the password; once it
  // is set, the first answer must match it and the second replaces it. "sECRET" matches "Secret"
  // because case is levelled before the digest is made, and "Other" then becomes the new password.
  sim::Result r = m.Run(kOpenProgramTwoOfGroupTwo + kClickPassword + Shot("panel") +
                        Type("Secret") + Shot("set") + kClickPassword + Shot("confirm") +
                        Type("sECRET") + Shot("new") + Type("Other") + kClickQuit);
  // No confirmation while the slot is blank: straight to the new password.
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "panel"), 21, 28, 20), " Enter your Password");
  std::string digest = zym::PasswordDigest("SECRET  ");
  // The dialog counts the bytes of the stored digest, not the letters typed, so the number of
  // asterisks is worked out from the digest. Trailing blanks are left out; blanks inside it count.
  std::string stars(digest.find_last_not_of(' ') + 1, '*');
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "set"), 30, 41, 8), PadRight(stars, 8));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "confirm"), 21, 28, 20), " Enter your Password");
  // This panel has the same text as the confirmation before it. That it is up again shows the old
  // password was accepted, since a wrong one leads back to the dialog, as the next test checks.
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "new"), 21, 28, 20), " Enter your Password");
  // The password slot is the eight characters from offset 76 to 83. The count behind it, from
  // offset 84, must survive the change.
  std::string expected =
      kLaunched.substr(0, 76) + zym::PasswordDigest("OTHER   ") + kLaunched.substr(84);
  EXPECT_EQ(m.Program('2', 2), expected);
}

TEST(ModifyProgram, AWrongCurrentPasswordChangesNothing) {
  // The slot holds the digest of the name in capitals, padded to eight, which is the form that the
  // test above finds in the file after typing a password.
  std::string guarded =
      kLaunched.substr(0, 76) + zym::PasswordDigest("SECRET  ") + kLaunched.substr(84);
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, guarded);
  std::string before = zymtest::ReadBytes(m.GroupFile('2'));
  sim::Result r = m.Run(kOpenProgramTwoOfGroupTwo + kClickPassword + Type("wrong") +
                        Shot("dialog") + kClickQuit);
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "dialog"), 17, 30, 19), "Modifying a Program");
  // rfind with start 0 can match at the very beginning only, so this is a "starts with" test: no
  // event of the run may be a tone. A refused password is silent.
  for (const std::string& e : zymtest::EventNames(r)) EXPECT_NE(e.rfind("tone ", 0), 0u) << e;
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')), before);
}

TEST(ModifyProgram, AClearPasswordFromAnOldFileIsAcceptedInAnyCase) {
  // Here the slot holds the password itself instead of a digest. It shows as three asterisks, one
  // for each letter.
  std::string old = kLaunched.substr(0, 76) + "abc     " + kLaunched.substr(84);
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, old);
  // "ABC" answers the confirmation and the empty entry answers the prompt for the new password. An
  // empty new password is stored as eight blanks, so the record ends up equal to kLaunched, whose
  // slot is blank.
  sim::Result r = m.Run(kOpenProgramTwoOfGroupTwo + Shot("dialog") + kClickPassword + Type("ABC") +
                        Type("") + kClickQuit);
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "dialog"), 30, 41, 8), "***     ");
  // Confirmed, then removed: eight blanks again.
  EXPECT_EQ(m.Program('2', 2), kLaunched);
}

TEST(ModifyProgram, GroupOneIsRefusedAndTheRowBelowItPicksGroupTwo) {
  Menu m(Directory({2}));
  // Group 1 is given a program so that its refusal cannot be put down to an empty program list.
  m.WritePrograms('1', {zymtest::ProgramRecord({.title = "Builtin"})});
  m.WritePrograms('2', {zymtest::ProgramRecord({.title = "Two"})});
  // The clicks at y 149 and 163 are the first and last rows that count as slot 1, and both are
  // refused. One pixel lower, y 164 already belongs to slot 2. The list is photographed between
  // them to show that it stayed open.
  sim::Result r = m.Run(kOpenMaintenance + kModifyProgram + Shot("list") +
                        "click 200 149\nwait 0.3\nclick 200 163\nwait 0.3\n" + Shot("still") +
                        "click 200 164\nwait 0.5\n" + Shot("programs"));
  const sim::Shot& list = zymtest::ShotNamed(r, "list");
  EXPECT_EQ(zymtest::Cells(list, 15, 27, 29), "Selectionnez le groupe cible.");
  EXPECT_EQ(zymtest::Cells(list, 20, 18, 7), "Zymware");
  EXPECT_EQ(SlotLamp(list, 1), kRed);
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "still"), 15, 27, 29),
            "Selectionnez le groupe cible.");
  const sim::Shot& programs = zymtest::ShotNamed(r, "programs");
  EXPECT_EQ(zymtest::Cells(programs, 15, 25, 26), "Select the proper program.");
  EXPECT_EQ(zymtest::Cells(programs, 20, 18, 3), "Two");
}

TEST(ModifyProgram, TheGroupListIgnoresClicksOutsideItsColumnsAndCancel) {
  // Group 9 is in use but gets no programs, which gives the last pick a visible effect. If one of
  // the stray clicks had chosen group 2, its program list would have opened and the "list" shot
  // would not show the group prompt.
  Menu m(Directory({2, 9}));
  WriteGroupTwo(m, kLaunched);
  // Beside the columns, between them, below the last slot, above the first.
  sim::Result r = m.Run(kOpenMaintenance + kModifyProgram +
                        "click 102 171\nwait 0.3\nclick 307 171\nwait 0.3\n"
                        "click 320 171\nwait 0.3\nclick 337 155\nwait 0.3\n"
                        "click 535 155\nwait 0.3\nclick 200 274\nwait 0.3\n"
                        "click 430 148\nwait 0.3\nclick 430 258\nwait 0.3\n"
                        "click 430 274\nwait 0.3\n" +
                        Shot("list") + PickSlot(9) + Shot("programs"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "list"), 15, 27, 29),
            "Selectionnez le groupe cible.");
  // Group 9 has no programs: the operation ends and the menu comes back.
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "programs"), 20, 34, 11), "Add a Group");
}

TEST(ModifyProgram, TheFreqColumnKeepsItsCountAfterAChange) {
  Menu m(Directory({2, 3}), "FREQ");
  WriteGroupTwo(m, kLaunched);
  // Both edits rewrite the record before the main screen shows it again. The click at y 124 then
  // selects group 2, whose name the main screen has on row 16, so that its programs are listed.
  sim::Result r =
      m.Run(kOpenProgramTwoOfGroupTwo + kClickDirectory + Type("UTILS") + kClickDirectory +
            Type("APPS") + kClickQuit + kReturnToMain + "click 100 124\nwait 0.5\n" + Shot("main"));
  const sim::Shot& s = zymtest::ShotNamed(r, "main");
  EXPECT_EQ(zymtest::Cells(s, 16, 47, 12), "Pirate Quest");
  // The stored " 7" appears right-aligned in ten cells: nine blanks and the digit.
  EXPECT_EQ(zymtest::Cells(s, 16, 69, 10), "         7");
}

TEST(ModifyProgram, AGroupWithoutProgramsEndsAtOnce) {
  // Group 2 is in use but has no program file content, so there is nothing to offer: the pick
  // leads straight back to the menu, and the group file still reads as empty afterwards.
  Menu m(Directory({2}));
  sim::Result r = m.Run(kOpenMaintenance + kModifyProgram + PickSlot(2) + Shot("menu"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')), "");
}

TEST(ModifyProgram, CancelOnTheProgramListEndsAndFreeSlotsAreIgnored) {
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, kLaunched);
  std::string before = zymtest::ReadBytes(m.GroupFile('2'));
  // Three programs are stored, so slots 5 and 12, one in each column, are free. Cancel comes after
  // them and works only if both picks left the list open.
  sim::Result r = m.Run(kOpenMaintenance + kModifyProgram + PickSlot(2) + Shot("programs") +
                        PickSlot(5) + PickSlot(12) + kCancel + Shot("menu"));
  const sim::Shot& programs = zymtest::ShotNamed(r, "programs");
  EXPECT_EQ(SlotLamp(programs, 1), kGreen);
  EXPECT_EQ(SlotLamp(programs, 4), kRed);
  EXPECT_EQ(zymtest::Cells(programs, 22, 18, 12), "Pirate Quest");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "menu"), 20, 34, 11), "Add a Group");
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')), before);
}

TEST(ModifyProgram, TheLabelOnlyRowsAndClicksBesideTheButtonsAreIgnored) {
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, kLaunched);
  std::string before = zymtest::ReadBytes(m.GroupFile('2'));
  // The last four clicks each miss the "Program" button: two beside it at y 155, and two at y 148
  // and 162, just above and below the rows 149 to 161 that answer.
  sim::Result r = m.Run(kOpenProgramTwoOfGroupTwo + DialogButton(4) + DialogButton(6) +
                        "click 160 155\nwait 0.3\nclick 307 155\nwait 0.3\n"
                        "click 230 148\nwait 0.3\nclick 230 162\nwait 0.3\n" +
                        Shot("dialog"));
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "dialog"), 17, 30, 19), "Modifying a Program");
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')), before);
}

TEST(ModifyProgram, TheOpeningPressesPickNoProgramAndPressNoButton) {
  // The presses are written out instead of using PickSlot, because the button has to stay down for
  // half a second while the next screen appears under the pointer.
  Menu m(Directory({2, 3}));
  WriteGroupTwo(m, kLaunched);
  std::string before = zymtest::ReadBytes(m.GroupFile('2'));
  // Group 2's row lies over program 2's row; program 2's row over "Hard
  // Drive" (x 230) of the dialog.
  sim::Result r = m.Run(kOpenMaintenance + kModifyProgram +
                        "move 230 171\npress\nwait 0.5\nrelease\nwait 0.5\n" + Shot("programs") +
                        "move 230 171\npress\nwait 0.5\nrelease\nwait 0.5\n" + Shot("dialog") +
                        "type d\nwait 0.3\n" + kClickQuit);
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "programs"), 15, 25, 26),
            "Select the proper program.");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "dialog"), 17, 30, 19), "Modifying a Program");
  // This comparison depends on the "d" typed before Quit. If the held press had reached "Hard
  // Drive", its prompt would have taken the key and changed C: to D: in the file.
  EXPECT_EQ(zymtest::ReadBytes(m.GroupFile('2')), before);
}

TEST(ModifyProgram, AShortDamagedRecordIsPaddedUpToTheChangedField) {
  Menu m(Directory({2, 3}));
  // The stub is 21 + 1 + 5 = 27 characters long and ends three letters into the directory field.
  WriteGroupTwo(m, PadRight("Stub", 21) + "1" + "C:GAM");
  sim::Result r =
      m.Run(kOpenProgramTwoOfGroupTwo + Shot("dialog") + kClickCommand + Type("GO") + kClickQuit);
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "dialog"), 24, 41, 3), "GAM");
  // The command starts at offset 45, so 18 blanks are added behind "GAM" to reach it. The record
  // then ends at 45 + 21 = 66: no date, password slot or count is made up.
  EXPECT_EQ(m.Program('2', 2),
            PadRight("Stub", 21) + "1" + "C:" + PadRight("GAM", 21) + PadRight("GO", 21));
}

// A record that ends before its password slot is whole is guarded, as the
// launch judges it: the dialog shows one "*" for each non-blank byte it has
// of the slot, "Password" asks for one that nothing matches, and editing
// another field keeps the slot cut short rather than writing eight blanks
// into it.
TEST(ModifyProgram, ASlotCutShortStaysGuardedWhateverIsEdited) {
  // The first stub is 49 characters long and ends inside the command, so it has no byte of the
  // slot. The other two are cut at 80 and keep four of its eight bytes: four blanks, then A, B,
  // 0x01 and a blank, which show as three asterisks. The blank after \x01 also ends the hex
  // escape; without it, E and F would be read as further hex digits.
  const struct {
    std::string stub;
    const char* stars;
  } cases[] = {
      {PadRight("Stub", 21) + "1" + "C:" + PadRight("GAMES", 21) + "PLAY", "        "},
      {zymtest::ProgramRecord({.title = "Stub"}).substr(0, 80), "        "},
      {zymtest::ProgramRecord({.title = "Stub", .password = "AB\x01 EFGH"}).substr(0, 80),
       "***     "},
  };
  for (const auto& k : cases) {
    const std::string& stub = k.stub;
    Menu m(Directory({2, 3}));
    WriteGroupTwo(m, stub);
    // The directory is edited first, since that write is the one that could fill up the slot. If
    // it did, the blank stubs would count as having no password, and the empty answer would be
    // taken as a new one.
    sim::Result r =
        m.Run(kOpenProgramTwoOfGroupTwo + kClickDirectory + Type("UTILS") + Shot("edited") +
              kClickPassword + Shot("confirm") + Type("") + Shot("refused") + kClickQuit);
    EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "edited"), 30, 41, 8), k.stars);
    EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "confirm"), 21, 28, 20), " Enter your Password");
    EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "refused"), 17, 30, 19), "Modifying a Program");
    std::string expected = stub;
    // Old and new directory are both 21 characters wide, so the expected record keeps the length
    // of the stub, and with it the cut in the slot.
    expected.replace(24, 21, PadRight("UTILS", 21));
    EXPECT_EQ(m.Program('2', 2), expected);
    // Being guarded is checked on the record read back from the file, because a slot of fewer than
    // eight bytes counts as guarded even when all of them are blank.
    EXPECT_TRUE(zym::IsGuardedSlot(zym::PasswordSlot(m.Program('2', 2))));
  }
}

}  // namespace
}  // namespace maint
