// The group list, the program list and the main loop's clicks.
#include <gtest/gtest.h>

#include "tests/mainscreen/MainScreenFixture.h"

using namespace mainscreen;
using zymtest::Cells;

namespace {

// Groups 1 (in use), 2 "Games", 3 "Tools", 4 flag "2", 5 "Office", rest free.
void LayDownGroups(const zymtest::TempDrive& c) {
  // Indexes run one behind group numbers: g[1] is group 2 and g[4] is group 5. The digit that ends
  // each program file's name is the group number itself, so group 5's programs go into
  // ZYMMENU.MN5. Group 4 gets no program file here.
  std::vector<std::string> g = InstalledGroups();
  g[1] = zymtest::GroupRecord("Games");
  g[2] = zymtest::GroupRecord("Tools");
  g[3] = zymtest::GroupRecord("Odd", "2");
  g[4] = zymtest::GroupRecord("Office");
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, g);
  zymtest::WriteRecords(c.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength,
                        {zymtest::ProgramRecord({.title = "Pirate Quest"})});
  zymtest::WriteRecords(c.Menu("ZYMMENU.MN3"), zym::kGroupFileRecordLength,
                        {zymtest::ProgramRecord({.title = "Editor"})});
  zymtest::WriteRecords(c.Menu("ZYMMENU.MN5"), zym::kGroupFileRecordLength,
                        {zymtest::ProgramRecord({.title = "Spreadsheet"}),
                         zymtest::ProgramRecord({.title = "Letters"})});
}

// Gives the middle of a list row, 16 pixels per row: row 1 is y 108 and row 5 is y 172. Both lists
// share these rows, so x alone decides which list is hit; 100 falls in the group list.
std::string ClickRow(int x, int row) {
  return "click " + std::to_string(x) + " " + std::to_string(100 + 16 * row - 8) + "\n";
}

TEST(GroupList, LampsNamesAndSelectionByClick) {
  zymtest::TempDrive c;
  LayDownGroups(c);
  WriteSettings(c, "OFF", "OFF", "DATE", "OFF", "OFF", "OFF");
  // The memory setting is "OFF", so the first shot shows the screen before a group is current. The
  // click lands at y 172, in row 5, and the half second lets the lists be redrawn before the
  // second shot.
  sim::Result r =
      zymtest::Run(c, "wait 1\nshot before\n" + ClickRow(100, 5) + "wait 0.5\nshot after\n");
  const sim::Shot& before = zymtest::ShotNamed(r, "before");
  EXPECT_EQ(GroupLamp(before, 1), 10);
  EXPECT_EQ(GroupLamp(before, 2), 10);
  EXPECT_EQ(GroupLamp(before, 4), 12);  // "2" is in use for a click, not for the lamp
  EXPECT_EQ(GroupLamp(before, 6), 12);
  EXPECT_EQ(Cells(before, 16, 7, 21), "Games                ");
  EXPECT_EQ(Cells(before, 22, 7, 6), "Office");
  EXPECT_EQ(Cells(before, 14, 47, 10), "          ");  // no group, no programs

  const sim::Shot& after = zymtest::ShotNamed(r, "after");
  EXPECT_EQ(GroupLamp(after, 5), 14);
  EXPECT_EQ(GroupLamp(after, 1), 10);
  EXPECT_EQ(Cells(after, 14, 47, 11), "Spreadsheet");
  EXPECT_EQ(Cells(after, 16, 47, 7), "Letters");
  EXPECT_EQ(Cells(after, 14, 69, 10), "00-00-0000");
  // List row n sits on text row 2n + 12, so this is row 3, past group 5's two records. Under
  // "DATE" such a slot stays blank, while a program that has no date yet shows zeros as in row 1.
  EXPECT_EQ(Cells(after, 18, 69, 10), "          ");
  EXPECT_EQ(ProgramLamp(after, 1), 10);
  EXPECT_EQ(ProgramLamp(after, 3), 12);
}

TEST(GroupList, AClickOnTheCurrentGroupRedrawsNothing) {
  zymtest::TempDrive c;
  LayDownGroups(c);
  // Both runs use this one drive. With memory "OFF" the second run starts without a current group
  // again, so its first click does the same work as in the first run and the two event counts can
  // be compared.
  WriteSettings(c, "OFF", "OFF", "DATE", "OFF", "OFF", "OFF");
  const std::string selectFive = "wait 1\n" + ClickRow(100, 5) + "wait 0.5\n";
  sim::Result once = zymtest::Run(c, selectFive);
  sim::Result twice = zymtest::Run(c, selectFive + ClickRow(100, 5) + "wait 0.5\n");
  // The lists are redrawn behind a hidden pointer: the second click hides
  // it no more.
  EXPECT_EQ(zymtest::CountEvents(once, "cursor hidden"), 2);
  EXPECT_EQ(zymtest::CountEvents(twice, "cursor hidden"), 2);
  const sim::Shot& after = zymtest::FinalShot(twice);
  EXPECT_EQ(GroupLamp(after, 5), 14);
  EXPECT_EQ(Cells(after, 14, 47, 11), "Spreadsheet");
}

TEST(GroupList, HeldButtonSweepsThroughTheInUseGroups) {
  zymtest::TempDrive c;
  LayDownGroups(c);
  WriteSettings(c, "OFF", "OFF", "DATE", "OFF", "OFF", "OFF");
  // The button goes down once at y 117 and stays down while the pointer moves in steps of 16
  // pixels: 117 is row 2, 133 row 3, 149 row 4 and 165 row 5. Each wait gives the main loop time
  // to follow before the next shot or move.
  sim::Result r =
      zymtest::Run(c,
                   "wait 1\nmove 100 117\npress\nwait 0.2\nshot two\n"
                   "move 100 133\nwait 0.2\nshot three\nmove 100 149\nwait 0.2\nshot four\n"
                   "move 100 165\nwait 0.2\nrelease\nwait 0.2\nshot five\n");
  EXPECT_EQ(GroupLamp(zymtest::ShotNamed(r, "two"), 2), 14);
  EXPECT_EQ(Cells(zymtest::ShotNamed(r, "two"), 14, 47, 12), "Pirate Quest");
  const sim::Shot& three = zymtest::ShotNamed(r, "three");
  EXPECT_EQ(GroupLamp(three, 3), 14);
  // Leaving a group gives its lamp back the colour of its own record, here green for flag "1".
  EXPECT_EQ(GroupLamp(three, 2), 10);
  // The six trailing blanks matter: "Pirate Quest" stood in these cells before, and the shorter
  // title has to wipe out the rest of it.
  EXPECT_EQ(Cells(three, 14, 47, 12), "Editor      ");
  // Group 4's flag "2" is not 0: it is selected too, and its lamp turns yellow.
  EXPECT_EQ(GroupLamp(zymtest::ShotNamed(r, "four"), 4), 14);
  const sim::Shot& five = zymtest::ShotNamed(r, "five");
  EXPECT_EQ(GroupLamp(five, 5), 14);
  // Once it is no longer current, group 4 goes back to red and not to green, because the lamp does
  // not count flag "2" as in use.
  EXPECT_EQ(GroupLamp(five, 4), 12);
}

TEST(GroupList, HitRegionBoundsAreStrict) {
  // Group 1's record is in use, so a click on row 1 makes it current.
  struct Case {
    // The bounds themselves are outside, so x 36 to 309 selects while 35 and 310 do not; at the
    // top, y 100 is outside and 101 is the first pixel that counts.
    int x, y;
    bool selects;
  } cases[] = {
      {35, 108, false}, {310, 108, false}, {36, 100, false}, {36, 101, true}, {309, 115, true}};
  for (const Case& k : cases) {
    zymtest::TempDrive c;
    LayDownGroups(c);
    sim::Result r = zymtest::Run(
        c, "wait 0.5\nclick " + std::to_string(k.x) + " " + std::to_string(k.y) + "\nwait 0.3\n");
    EXPECT_EQ(GroupLamp(zymtest::FinalShot(r), 1), k.selects ? 14 : 10) << k.x << "," << k.y;
  }
  // The row formula at its boundaries: y 115 is row 1, 116 row 2, 337 row 15.
  struct Row {
    // These values agree with (y - 84) / 16 in whole numbers: 115 gives 31 / 16 = 1 and 116 gives
    // 32 / 16 = 2. Groups 1 to 3 are all in use, so a wrong row would light a different lamp.
    int y, group;
  } rows[] = {{115, 1}, {116, 2}, {131, 2}, {132, 3}};
  for (const Row& k : rows) {
    zymtest::TempDrive c;
    LayDownGroups(c);
    sim::Result r = zymtest::Run(c, "wait 0.5\nclick 100 " + std::to_string(k.y) + "\nwait 0.3\n");
    EXPECT_EQ(GroupLamp(zymtest::FinalShot(r), k.group), 14) << k.y;
  }
  zymtest::TempDrive c;
  std::vector<std::string> g = InstalledGroups();
  // Group 15 is free in a new installation, and a free slot ignores clicks, so it must be put in
  // use before the lowest row can show a hit.
  g[14] = zymtest::GroupRecord("Last");
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, g);
  sim::Result r =
      zymtest::Run(c, "wait 0.5\nclick 100 337\nwait 0.3\nshot in\nclick 100 338\nwait 0.3\n");
  EXPECT_EQ(GroupLamp(zymtest::ShotNamed(r, "in"), 15), 14);
}

// What a click at (x, y) on the main screen set going: "shell", the
// command whose lamp turned yellow, or "".
std::string CommandRunBy(int x, int y) {
  // Each x, y is a button's top-left corner; Lamp() adds the offset to the lamp bar. The DOS shell
  // has no entry because it is recognised by its event instead.
  struct Lamped {
    const char* name;
    int x, y;
  } lamps[] = {{"end of session", 10, 27},
               {"exit", 10, 43},
               {"configuration", 165, 27},
               {"maintenance", 165, 43},
               {"hardware", 320, 59}};
  zymtest::TempDrive c;
  // Both password settings must be exactly "ON" or "OFF", or the guarded buttons are not drawn.
  // "OFF" also starts their lamps at green, so yellow can only come from the click.
  WriteSettings(c, "OFF", "OFF", "DATE", "OFF", "OFF", "OFF");
  sim::Result r = zymtest::Run(
      c, "wait 0.5\nclick " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.3\n");
  if (zymtest::HasEvent(r, "shell")) return "shell";
  for (const Lamped& l : lamps)
    if (Lamp(zymtest::FinalShot(r), l.x, l.y) == 14) return l.name;
  return "";
}

TEST(MainLoop, CommandClickBoxesAreStrict) {
  // Each box by its bounds: a point on a bound is outside, one pixel in is
  // inside (the points between the buttons' boxes fall on no command).
  struct Box {
    const char* command;
    int left, top, right, bottom;
  } boxes[] = {{"exit", 30, 44, 164, 58},         {"end of session", 30, 28, 164, 42},
               {"shell", 30, 60, 164, 74},        {"configuration", 190, 28, 319, 42},
               {"maintenance", 190, 44, 319, 58}, {"hardware", 326, 60, 474, 74}};
  // Every probe is a run on a fresh drive, eight for each box. For "exit" the middle is (97, 51):
  // x 30 and 164 must do nothing while 31 and 163 run it, and likewise y 44 and 58 against 45 and
  // 57.
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.command);
    int midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
    EXPECT_EQ(CommandRunBy(b.left, midY), "");
    EXPECT_EQ(CommandRunBy(b.left + 1, midY), b.command);
    EXPECT_EQ(CommandRunBy(b.right, midY), "");
    EXPECT_EQ(CommandRunBy(b.right - 1, midY), b.command);
    EXPECT_EQ(CommandRunBy(midX, b.top), "");
    EXPECT_EQ(CommandRunBy(midX, b.top + 1), b.command);
    EXPECT_EQ(CommandRunBy(midX, b.bottom), "");
    EXPECT_EQ(CommandRunBy(midX, b.bottom - 1), b.command);
  }
}

TEST(GroupList, FreeSlotsAndTheCurrentGroupIgnoreClicks) {
  zymtest::TempDrive c;
  LayDownGroups(c);
  // The first click makes group 2 current, the second hits free slot 6 and the third hits group 2
  // again. Group 2 must still be yellow at the end, so neither later click may move or clear the
  // selection.
  sim::Result r = zymtest::Run(c, ClickRow(100, 2) + "wait 0.3\n" + ClickRow(100, 6) +
                                      "wait 0.3\n" + ClickRow(100, 2) + "wait 0.3\n");
  EXPECT_EQ(GroupLamp(zymtest::FinalShot(r), 2), 14);
  EXPECT_EQ(GroupLamp(zymtest::FinalShot(r), 6), 12);
  // Right button and both buttons are not clicks.
  zymtest::TempDrive d;
  LayDownGroups(d);
  // The point (100, 124) is the middle of row 2, whose group is in use. A press taken for a click
  // would turn the lamp yellow, so green shows that both presses were ignored.
  r = zymtest::Run(
      d, "move 100 124\npress right\nwait 0.2\nrelease\npress both\nwait 0.2\nrelease\nwait 0.2\n");
  EXPECT_EQ(GroupLamp(zymtest::FinalShot(r), 2), 10);
}

TEST(ProgramList, DateAndFrequencyColumnsAndLamps) {
  zymtest::TempDrive c;
  std::vector<std::string> g = InstalledGroups();
  g[1] = zymtest::GroupRecord("Games");
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, g);
  // Together with memory "ON" this makes group 2 current at start-up, so its programs are listed
  // without a click.
  zymtest::WriteRecords(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, {" 2"});
  // Position 22 holds the "0" that frees the slot. The 21 + 1 + 58 characters put "wxyz" at
  // positions 81 to 84 and, after a blank, the count at 86.
  std::string deleted = std::string(21, ' ') + "0" + std::string(58, ' ') + "wxyz 00000012";
  // The counts cover the grouping comma and both ends of a signed 16-bit number, 32767 and -32768.
  // "Fresh" and "Guarded" are given neither date nor count and must show zeros.
  zymtest::WriteRecords(
      c.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength,
      {zymtest::ProgramRecord({.title = "Fresh"}),
       zymtest::ProgramRecord({.title = "Thousand", .date = "05-06-2024", .count = " 1234"}),
       zymtest::ProgramRecord({.title = "Max", .date = "01-01-2025", .count = " 32767"}),
       zymtest::ProgramRecord({.title = "Wrapped", .date = "01-02-2025", .count = "-32768"}),
       zymtest::ProgramRecord({.title = "Guarded", .password = "SECRET  "}), deleted});
  struct Case {
    const char* column;
    std::vector<std::string> cells;  // rows 1 to 6 at column 69
  } cases[] = {
      // A freed slot keeps its count from position 86 on, and shows it.
      {"FREQ",
       {"         0", "     1,234", "    32,767", "   -32,768", "         0", "        12"}},
      {"DATE",
       {"00-00-0000", "05-06-2024", "01-01-2025", "01-02-2025", "00-00-0000", "          "}},
      {"date",
       {"          ", "          ", "          ", "          ", "          ", "          "}},
  };
  // All cases share the drive, and only the settings file is written again between runs.
  // Lower-case "date" matches neither column name, so the column stays empty for used and freed
  // slots alike.
  for (const Case& k : cases) {
    WriteSettings(c, "OFF", "ON", k.column, "OFF", "OFF", "OFF");
    sim::Result r = zymtest::Run(c, "wait 1\n");
    const sim::Shot& s = zymtest::FinalShot(r);
    for (int n = 1; n <= 6; ++n)
      EXPECT_EQ(Cells(s, 2 * n + 12, 69, 10), k.cells[static_cast<std::size_t>(n - 1)])
          << k.column << " row " << n;
    EXPECT_EQ(Cells(s, 14, 47, 21), "Fresh                ");
    EXPECT_EQ(ProgramLamp(s, 1), 10);
    EXPECT_EQ(ProgramLamp(s, 5), 11);  // a password of its own
    EXPECT_EQ(ProgramLamp(s, 6), 12);  // freed, though password bytes remain
    // The file ends after six records, so row 7 has none and its lamp is red like that of a freed
    // slot.
    EXPECT_EQ(ProgramLamp(s, 7), 12);
  }
}

TEST(StartUp, LastGroupComesBackOnlyWithMemoryOn) {
  struct Case {
    const char* memory;
    const char* last;
    // The remembered group counts only with memory "ON" and a number that names a slot: an empty
    // record, 99 and -3 all leave no group current.
    int current;  // 0: none
  } cases[] = {{"ON", " 7", 7},  {"OFF", " 7", 0}, {"ON", "", 0},
               {"ON", " 99", 0}, {"ON", "-3", 0},  {"ON", " 1", 1}};
  for (const Case& k : cases) {
    zymtest::TempDrive c;
    std::vector<std::string> g = InstalledGroups();
    g[6] = zymtest::GroupRecord("Seven");
    zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, g);
    zymtest::WriteRecords(c.Menu("ZYMMENU.MN7"), zym::kGroupFileRecordLength,
                          {zymtest::ProgramRecord({.title = "Seventh"})});
    WriteSettings(c, "OFF", k.memory, "DATE", "OFF", "OFF", "OFF");
    zymtest::WriteRecords(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, {k.last});
    sim::Result r = zymtest::Run(c, "wait 1\n");
    const sim::Shot& s = zymtest::FinalShot(r);
    SCOPED_TRACE(std::string(k.memory) + " '" + k.last + "'");
    // Comparing the two truth values checks both directions at once: the expected group is yellow
    // and no other is. With current 0, not one of the fifteen may be yellow.
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(GroupLamp(s, n) == 14, n == k.current) << n;
    EXPECT_EQ(Cells(s, 14, 47, 7) == "Seventh", k.current == 7);
  }
}

TEST(ProgramList, HitRegionBoundsAreStrict) {
  // Group 2 remembered, all fifteen of its slots in use: a click launches
  // the slot under it (count 1), or nothing (0 for no slot).
  struct Case {
    // Inside is x 351 to 629 and y 101 to 337. At y 200 the row is (200 - 84) / 16 = 7, and y 337
    // still belongs to row 15.
    int x, y, slot;
  } cases[] = {{350, 200, 0}, {351, 200, 7}, {630, 200, 0}, {629, 200, 7},
               {400, 100, 0}, {400, 101, 1}, {400, 338, 0}, {400, 337, 15}};
  for (const Case& k : cases) {
    zymtest::TempDrive c;
    LayDownGroups(c);
    WriteSettings(c, "OFF", "ON", "DATE", "OFF", "OFF", "OFF");
    zymtest::WriteRecords(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, {" 2"});
    // LayDownGroups() writes this file too, with a single program, so this write has to come after
    // it. With all fifteen slots in use, a click that misses cannot be mistaken for one on a free
    // slot.
    zymtest::WriteRecords(c.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength,
                          std::vector<std::string>(15, zymtest::ProgramRecord({.title = "Game"})));
    // The result is not kept, because the evidence is on the drive: a launch raises the count at
    // the end of the program's record.
    zymtest::Run(
        c, "wait 0.5\nclick " + std::to_string(k.x) + " " + std::to_string(k.y) + "\nwait 0.3\n");
    int launched = 0;
    for (int n = 1; n <= 15; ++n) {
      std::string record =
          zymtest::ReadRecord(c.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength, n);
      // A count of one ends the record in " 1". The size test must come first, since size() - 2
      // would wrap around on a shorter record and substr() would throw.
      if (record.size() >= 2 && record.substr(record.size() - 2) == " 1") launched = n;
    }
    EXPECT_EQ(launched, k.slot) << k.x << "," << k.y;
  }
}

TEST(ProgramList, DamagedFilesShowFreeSlotsWithoutCrashing) {
  zymtest::TempDrive c;
  std::vector<std::string> g = InstalledGroups();
  g[1] = zymtest::GroupRecord("Games");
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, g);
  // A length word far beyond the record, then a file cut in mid-record.
  std::string huge = std::string("\xFF\xFF", 2) + std::string(123, '1');
  // The 40 bytes are the two-byte length word and the first 38 positions, enough for the title and
  // the flag at position 22 but not for the password or the count.
  std::string cut =
      zymtest::RecordBytes(zym::kGroupFileRecordLength, zymtest::ProgramRecord({.title = "Whole"}))
          .substr(0, 40);
  // The first part is 2 + 123 = 125 bytes, one whole record, so the cut one begins exactly at slot
  // 2. A change of record length would need the 123 changed with it.
  zymtest::WriteBytes(c.Menu("ZYMMENU.MN2"), huge + cut);
  zymtest::WriteRecords(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, {" 2"});
  WriteSettings(c, "OFF", "ON", "FREQ", "OFF", "OFF", "OFF");
  sim::Result r = zymtest::Run(c, "wait 1\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  const sim::Shot& s = zymtest::FinalShot(r);
  EXPECT_EQ(Cells(s, 14, 47, 21), "111111111111111111111");
  // Position 22 is "1", and the password bytes are not blanks.
  EXPECT_EQ(ProgramLamp(s, 1), 11);
  EXPECT_EQ(Cells(s, 16, 47, 5), "Whole");
  // Cut after position 38: the rest reads as zero bytes, not blanks.
  EXPECT_EQ(ProgramLamp(s, 2), 11);
  // Slot 3 lies wholly past the end of the file. Under "FREQ" it reads as a count of zero,
  // although under "DATE" such a slot is blank.
  EXPECT_EQ(Cells(s, 18, 69, 10), "         0");
}

}  // namespace

namespace {

TEST(MainLoop, ThePressThatClosesAScreenIsNoClickOnTheMainScreen) {
  // "OK" of the hardware report lies over program row 15, "Menu Principale"
  // of the setup screen over group row 10.
  zymtest::TempDrive c;
  std::vector<std::string> g = InstalledGroups();
  g[1] = zymtest::GroupRecord("Games");
  g[9] = zymtest::GroupRecord("Tenth");
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, g);
  // Position 22 is "0" in each of these records, so they are free; only slot 15, set next, can be
  // launched.
  std::vector<std::string> programs(15, std::string(21, ' ') + "0");
  programs[14] = zymtest::ProgramRecord({.title = "Fifteenth"});
  zymtest::WriteRecords(c.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength, programs);
  zymtest::WriteRecords(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, {" 2"});
  // Configuration needs the password setting "OFF" here, so that its button is drawn and opens the
  // setup screen without asking.
  WriteSettings(c, "OFF", "ON", "DATE", "OFF", "OFF", "OFF");
  // Both closing presses are held for half a second, so the main screen is back while the button
  // is still down. Taken as clicks, (360, 330) would launch program 15 and (100, 250) would select
  // group 10.
  sim::Result r = zymtest::Run(
      c,
      "wait 0.5\nclick 400 66\nwait 1\nmove 360 330\npress\nwait 0.5\nrelease\nwait 0.5\n"
      "click 250 34\nwait 0.5\nmove 100 250\npress\nwait 0.5\nrelease\nwait 0.5\nshot back\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);  // nothing was launched
  EXPECT_FALSE(zymtest::FileExists(c.Menu("ZYMMENU.BAT")));
  EXPECT_EQ(GroupLamp(zymtest::ShotNamed(r, "back"), 2), 14);
  EXPECT_EQ(GroupLamp(zymtest::ShotNamed(r, "back"), 10), 10);
  // A fresh press on the main screen works again.
  r = zymtest::Run(c,
                   "wait 0.5\nclick 400 66\nwait 1\nkey Esc\nwait 0.5\nclick 100 250\nwait 0.5\n");
  // Here Esc closes the report, so no mouse button is down when the main screen returns, and the
  // same point (100, 250) now selects group 10.
  EXPECT_EQ(GroupLamp(zymtest::FinalShot(r), 10), 14);
}

}  // namespace
