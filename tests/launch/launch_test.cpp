// A click on a program row: the record stamped, the launch script written,
// the current group remembered, and the launcher ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "input/Passwords.h"
#include "tests/launch/MenuFixture.h"

namespace {

using namespace menu_fixture;

constexpr int kGroup = 12;  // ZYMMENU.MNC
const std::string kGroupFile = "ZYMMENU.MNC";
const std::string kToday = "03-15-2026";

sim::Options At(const std::string& clock) {
  sim::Options o;
  o.clock = clock;
  return o;
}
const sim::Options kOnToday = At(kToday + " 09:30:00");

// The text row of list slot n.
int SlotRow(int n) { return 2 * n + 12; }

// Slot 3 of group 12 holds the program; slot 5 is free.
struct LaunchMenu {
  zymtest::TempDrive c;
  std::vector<std::string> programs;

  explicit LaunchMenu(const std::string& slot3, const Settings& s = {}) {
    LayDownMenu(c, s, {kGroup});
    programs = {
        zymtest::ProgramRecord({.title = "Editor", .directory = "EDIT", .command = "ED.EXE"}),
        zymtest::ProgramRecord({.title = "Sheet", .directory = "CALC", .command = "CALC.EXE"}),
        slot3,
        zymtest::ProgramRecord({.title = "Paint", .directory = "PAINT", .command = "PAINT.EXE"}),
        std::string(21, ' ') + "0" + std::string(54, ' ') + "ABCDEFGH"};
    zymtest::WriteRecords(c.Menu(kGroupFile), zym::kGroupFileRecordLength, programs);
  }
  std::string Record(int n) const {
    return zymtest::ReadRecord(c.Menu(kGroupFile), zym::kGroupFileRecordLength, n);
  }
  std::string Script() const { return zymtest::ReadBytes(c.Menu("ZYMMENU.BAT")); }
};

const std::string kGames = zymtest::ProgramRecord(
    {.title = "Games", .drive = "D:", .directory = "GAME", .command = "PLAY"});

// Launches slot `row` of group 12 after `before` (script lines).
sim::Result Launch(const LaunchMenu& m, int row = 3, const std::string& before = "") {
  return zymtest::Run(
      m.c, "wait 0.5\n" + ClickGroupRow(kGroup) + before + ClickProgramRow(row) + "wait 1\n",
      kOnToday);
}

std::string ScriptFor(const std::string& drive, const std::string& directory,
                      const std::string& program) {
  return "ZYMSHELL\r\n" + drive + "\r\nCD\\" + PadRight(directory, 21) + "\r\n" +
         PadRight(program, 21) + "\r\nC:\r\nCD\\ZYM\\MENU\r\nZYMMENU\r\n";
}

Settings MemoryOn() {
  Settings s;
  s.memory = "ON";
  return s;
}

// What a launch that did not happen leaves exactly as it was.
struct LaunchFiles {
  std::string script, groupFile, lastGroup;
};
LaunchFiles FilesOf(const LaunchMenu& m) {
  return {m.Script(), zymtest::ReadBytes(m.c.Menu(kGroupFile)),
          zymtest::ReadBytes(m.c.Menu("Memory.zym"))};
}
void ExpectUnchanged(const LaunchMenu& m, const LaunchFiles& before, const std::string& what) {
  LaunchFiles now = FilesOf(m);
  EXPECT_EQ(now.script, before.script) << what;
  EXPECT_EQ(now.groupFile, before.groupFile) << what;
  EXPECT_EQ(now.lastGroup, before.lastGroup) << what;
}

TEST(Launch, SlotThreeOfGroupTwelveStampsTheRecordAndWritesTheScript) {
  LaunchMenu m(kGames);
  sim::Result r = Launch(m);
  EXPECT_EQ(r.status, 0);

  std::string stamped =
      zymtest::ProgramRecord(
          {.title = "Games", .drive = "D:", .directory = "GAME", .command = "PLAY", .date = kToday})
          .substr(0, 85) +
      " 1";
  std::string file = zymtest::ReadBytes(m.c.Menu(kGroupFile));
  ASSERT_EQ(file.size(), 5u * zym::kGroupFileRecordLength);
  EXPECT_EQ(file.substr(2 * zym::kGroupFileRecordLength, zym::kGroupFileRecordLength),
            zymtest::RecordBytes(zym::kGroupFileRecordLength, stamped));
  // The other records are not touched.
  for (int n : {1, 2, 4, 5})
    EXPECT_EQ(m.Record(n), m.programs.at(static_cast<std::size_t>(n - 1))) << n;

  EXPECT_EQ(m.Script(), ScriptFor("D:", "GAME", "PLAY"));
}

TEST(Launch, FirstLaunchStoresCountOneFromPosition86) {
  LaunchMenu m(kGames);
  Launch(m);
  std::string record = m.Record(3);
  ASSERT_EQ(record.size(), 87u);
  EXPECT_EQ(record.substr(66, 10), kToday);
  EXPECT_EQ(record.substr(85), " 1");
  EXPECT_EQ(record[84], ' ');
}

TEST(Launch, CountsAsASigned16BitNumber) {
  struct Case {
    std::string stored, next;
  };
  for (const Case& c : std::vector<Case>{{"00000000", " 1"},
                                         {" 41", " 42"},
                                         {" 32767", "-32768"},
                                         {"-32768", "-32767"},
                                         {"-1", " 0"}}) {
    LaunchMenu m(zymtest::ProgramRecord({.title = "Games",
                                         .drive = "D:",
                                         .directory = "GAME",
                                         .command = "PLAY",
                                         .date = "01-02-1999",
                                         .count = c.stored}));
    Launch(m);
    EXPECT_EQ(m.Record(3).substr(85), c.next) << c.stored;
    EXPECT_EQ(m.Record(3).substr(66, 10), kToday);
  }
}

TEST(Launch, StampsTheDateWhateverAutoDateSays) {
  for (const std::string autoDate : {"ON", "OFF", ""}) {
    Settings s;
    s.autoDate = autoDate;
    LaunchMenu m(zymtest::ProgramRecord({.title = "Games",
                                         .drive = "D:",
                                         .directory = "GAME",
                                         .command = "PLAY",
                                         .date = "01-02-1999"}),
                 s);
    sim::Result r = Launch(m);
    EXPECT_EQ(r.status, 0) << autoDate;
    EXPECT_EQ(m.Record(3), kGames.substr(0, 66) + kToday + kGames.substr(76, 9) + " 1") << autoDate;
    EXPECT_EQ(m.Script(), ScriptFor("D:", "GAME", "PLAY")) << autoDate;
  }
}

TEST(Launch, BlankDirectoryChangesToTheDrivesRoot) {
  LaunchMenu m(zymtest::ProgramRecord({.title = "Shell", .directory = "", .command = "COMMAND"}));
  Launch(m);
  EXPECT_EQ(m.Script(), ScriptFor("C:", "", "COMMAND"));
}

// A record cut short right after its password slot (a damaged file): the
// missing blank at position 85 is supplied, so the count lands at position
// 86, where the next launch and the list read it.
TEST(Launch, ARecordEndingAtItsPasswordGetsItsCountAtPosition86) {
  const std::string cut = kGames.substr(0, 84);
  LaunchMenu m(cut);
  EXPECT_EQ(Launch(m).status, 0);
  std::string stamped = cut;
  stamped.replace(66, 10, kToday);
  EXPECT_EQ(m.Record(3), stamped + "  1");
  EXPECT_EQ(m.Script(), ScriptFor("D:", "GAME", "PLAY"));
}

TEST(Launch, MemoryOnRemembersTheGroup) {
  Settings on;
  on.memory = "ON";
  LaunchMenu m(kGames, on);
  WriteLastGroup(m.c, " 2");
  Launch(m);
  EXPECT_EQ(zymtest::ReadBytes(m.c.Menu("Memory.zym")),
            zymtest::RecordBytes(zym::kLastGroupRecordLength, " 12"));
}

TEST(Launch, MemoryOffLeavesTheLastGroupFileAlone) {
  LaunchMenu m(kGames);
  WriteLastGroup(m.c, " 7");
  std::string before = zymtest::ReadBytes(m.c.Menu("Memory.zym"));
  sim::Result r = Launch(m);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(zymtest::ReadBytes(m.c.Menu("Memory.zym")), before);
}

TEST(Launch, EndsInClearedTextModeAfterClosingEverything) {
  LaunchMenu m(kGames);
  sim::Result r = Launch(m);
  std::vector<std::string> events = zymtest::EventNames(r);
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "text");
  EXPECT_EQ(events.back(), "end");
  const sim::Shot& final = zymtest::FinalShot(r);
  EXPECT_FALSE(final.graphics);
  for (const std::string& line : final.text)
    EXPECT_EQ(line.find_first_not_of(' '), std::string::npos);
}

TEST(Launch, FreeSlotAsksNothingAndWritesNothing) {
  // Slot 5 is free but still holds characters of an old password.
  LaunchMenu m(kGames);
  sim::Result r = Launch(m, 5);
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_EQ(m.Script(), kOldScript);
  EXPECT_EQ(m.Record(5), m.programs[4]);
  const sim::Shot& final = zymtest::FinalShot(r);
  EXPECT_NE(zymtest::Cells(final, 21, 28, 20), " Enter your Password");
  EXPECT_EQ(zymtest::Cells(final, SlotRow(3), 47, 5), "Games");
  EXPECT_EQ(zymtest::CountEvents(r, "text"), 0);
}

TEST(Launch, NoCurrentGroupIgnoresTheClick) {
  LaunchMenu m(kGames);
  sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + ClickProgramRow(3) + "wait 1\n", kOnToday);
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_EQ(m.Script(), kOldScript);
  EXPECT_EQ(m.Record(3), kGames);
}

// The pointer is visible when the last cursor event says so.
bool CursorShown(const sim::Result& r) {
  std::vector<std::string> events = zymtest::EventNames(r);
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    if (*it == "cursor shown") return true;
    if (*it == "cursor hidden") return false;
  }
  return false;
}

TEST(Launch, FreeSlotLeavesThePointerVisible) {
  LaunchMenu m(kGames);
  EXPECT_TRUE(CursorShown(Launch(m, 5)));
}

// --- Passwords --------------------------------------------------------------

const std::string kGuarded = zymtest::ProgramRecord({.title = "Games",
                                                     .drive = "D:",
                                                     .directory = "GAME",
                                                     .command = "PLAY",
                                                     .password = zym::PasswordDigest("SECRET  ")});

TEST(LaunchPassword, RightPasswordInAnyCaseLaunches) {
  for (const std::string typed : {"secret", "SECRET", "SeCrEt"}) {
    LaunchMenu m(kGuarded);
    sim::Result r = zymtest::Run(m.c,
                                 "wait 0.5\n" + ClickGroupRow(kGroup) + ClickProgramRow(3) +
                                     "shot prompt\ntype " + typed + "\nkey Enter\nwait 1\n",
                                 kOnToday);
    EXPECT_EQ(r.status, 0) << typed;
    EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "prompt"), 21, 28, 20), " Enter your Password");
    EXPECT_EQ(m.Script(), ScriptFor("D:", "GAME", "PLAY")) << typed;
    EXPECT_EQ(m.Record(3), kGuarded.substr(0, 66) + kToday + kGuarded.substr(76, 9) + " 1");
  }
}

TEST(LaunchPassword, WrongPasswordSoundsTheAlarmAndWritesNothing) {
  LaunchMenu m(kGuarded, MemoryOn());
  WriteLastGroup(m.c, " 12");
  LaunchFiles before = FilesOf(m);
  sim::Result r = zymtest::Run(
      m.c, "wait 0.5\n" + ClickProgramRow(3) + "type wrong\nkey Enter\nwait 12\n", kOnToday);
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_EQ(zymtest::CountEvents(r, "tone 600 5"), 25);
  ExpectUnchanged(m, before, "wrong password");
  // Back on the main screen: the work area and the lists drawn again.
  const sim::Shot& final = zymtest::FinalShot(r);
  EXPECT_NE(zymtest::Cells(final, 21, 28, 20), " Enter your Password");
  EXPECT_EQ(zymtest::Cells(final, SlotRow(3), 47, 5), "Games");
  EXPECT_EQ(final.ColourAt(330 + 15, 131 + 7), 11);  // its lamp: guarded
  EXPECT_TRUE(CursorShown(r));
}

// Keys that type these bytes, one each.
std::string KeysFor(const std::string& bytes) {
  std::string keys;
  for (char c : bytes) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
    keys += std::string("key ") + hex + "\n";
  }
  return keys;
}

// Whoever can read the group file sees the digest: typing its bytes opens
// nothing, while the password itself still does.
TEST(LaunchPassword, TypingTheStoredDigestLaunchesNothing) {
  // A password whose digest the field can take whole up to its mark (no
  // zero byte, Backspace or Tab in it).
  std::string password;
  for (int n = 0; password.empty(); ++n) {
    std::string candidate = PadRight("PASS" + std::to_string(n), 8);
    if (zym::PasswordDigest(candidate).substr(0, 7).find_first_of(std::string("\0\b\t\r", 4)) ==
        std::string::npos)
      password = candidate;
  }
  for (const std::string& slot : {zym::PasswordDigest(password)}) {
    const std::string guarded = zymtest::ProgramRecord({.title = "Games",
                                                        .drive = "D:",
                                                        .directory = "GAME",
                                                        .command = "PLAY",
                                                        .password = slot});
    LaunchMenu refused(guarded);
    LaunchFiles before = FilesOf(refused);
    zymtest::Run(refused.c,
                 "wait 0.5\n" + ClickGroupRow(kGroup) + ClickProgramRow(3) + KeysFor(slot) +
                     "key Enter\nwait 12\n",
                 kOnToday);
    ExpectUnchanged(refused, before, "the digest typed");

    LaunchMenu granted(guarded);
    sim::Result r = zymtest::Run(granted.c,
                                 "wait 0.5\n" + ClickGroupRow(kGroup) + ClickProgramRow(3) +
                                     "type " + password + "\nkey Enter\nwait 1\n",
                                 kOnToday);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(granted.Script(), ScriptFor("D:", "GAME", "PLAY"));
  }
}

// A menu from an old PC keeps its passwords in clear form, any bytes in
// them: typed again, they launch (0x90 is E acute in code page 437).
TEST(LaunchPassword, AClearFormPasswordWithAnyBytesLaunches) {
  const struct {
    const char* slot;
    const char* typed;
  } rows[] = {
      {"CAF\x90    ", "caf\x90"},
      {"\x1b"
       "BC     ",
       "\x1b"
       "bc"},
  };
  for (const auto& row : rows) {
    const std::string guarded = zymtest::ProgramRecord({.title = "Games",
                                                        .drive = "D:",
                                                        .directory = "GAME",
                                                        .command = "PLAY",
                                                        .password = row.slot});
    LaunchMenu m(guarded);
    sim::Result r = zymtest::Run(m.c,
                                 "wait 0.5\n" + ClickGroupRow(kGroup) + ClickProgramRow(3) +
                                     KeysFor(row.typed) + "key Enter\nwait 1\n",
                                 kOnToday);
    EXPECT_EQ(r.status, 0) << row.typed;
    EXPECT_EQ(m.Script(), ScriptFor("D:", "GAME", "PLAY")) << row.typed;
  }
}

// --- Faults ----------------------------------------------------------------

struct Fault {
  std::string line;  // the fail command
  int code;
};

// The script is written whole before the record is stamped and committed
// after it: whatever fails, the program did not run, so neither its record
// nor the old script nor the last group changes.
TEST(LaunchFaults, AFailureAnywhereLeavesTheRecordAndTheOldScript) {
  for (const Fault& f : std::vector<Fault>{
           {"fail write ZYMMENU.MNC 61", 61},
           {"fail write ZYMMENU.BAT 61", 61},
           {"fail open ZYMMENU.BAT 70", 70},
           {"fail write Memory.zym 70", 70},
           {"fail open Memory.zym 71", 71},
       }) {
    LaunchMenu m(kGames, MemoryOn());
    WriteLastGroup(m.c, " 12");
    LaunchFiles before = FilesOf(m);
    sim::Result r = zymtest::Run(
        m.c, "wait 0.5\n" + f.line + "\n" + ClickProgramRow(3) + "wait 1\nkey Enter\nwait 2\n",
        kOnToday);
    EXPECT_EQ(r.status, sim::kStatusScriptUsedUp) << f.line;
    EXPECT_TRUE(ConsoleHas(r, "Error Number  " + std::to_string(f.code) + " ")) << f.line;
    // The launcher has started over: the loading line twice.
    EXPECT_EQ(
        std::count(r.console.begin(), r.console.end(), "ZYM Menu Version 2.60f.....Loading..."), 2)
        << f.line;
    ExpectUnchanged(m, before, f.line);
  }
}

// A record file that already holds a byte that breaks a script line in a
// field the script takes (a line feed would start a second command): the
// launch stops with "Bad file name" before anything is stamped, and the old
// script stays.
TEST(LaunchFaults, AFieldHoldingAByteThatBreaksTheLineLaunchesNothing) {
  for (const std::string& program : {
           zymtest::ProgramRecord({.title = "Games",
          .drive = "D:",
          .directory = "GAMES\ntouch pwned",
          .command = "PLAY"}),
           zymtest::ProgramRecord({.title = "Games", .drive = "D:", .command = "PLAY\r\nDEL *.*"}),
           zymtest::ProgramRecord(
               {.title = "Games", .drive = std::string("D\0", 2), .command = "PLAY"}),
           zymtest::ProgramRecord({.title = "Games", .drive = "D:", .command = "PLAY\x1a"}),
       }) {
    LaunchMenu m(program, MemoryOn());
    WriteLastGroup(m.c, " 3");
    LaunchFiles before = FilesOf(m);
    sim::Result r = Launch(m);
    EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
    EXPECT_TRUE(ConsoleHas(r, "Error Number  64 ")) << program;
    ExpectUnchanged(m, before, program);
  }
}

// Every other byte is the field's text: Escape, DEL and the other control
// bytes reach the script as they are stored.
TEST(Launch, EscapeAndOtherControlBytesAreWrittenAsStored) {
  const std::string program = zymtest::ProgramRecord(
      {.title = "Games", .drive = "D:", .directory = "GA\x1bMES", .command = "PLAY\x7f\x01"});
  LaunchMenu m(program);
  sim::Result r = zymtest::Run(
      m.c, "wait 0.5\n" + ClickGroupRow(kGroup) + ClickProgramRow(3) + "wait 1\n", kOnToday);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(m.Script(), ScriptFor("D:", "GA\x1bMES", "PLAY\x7f\x01"));
}

}  // namespace
