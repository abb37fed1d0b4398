// The ways out of the main screen: "Exit to DOS", the end-of-session dialog
// with "Turn OFF" and "Cancel ", and the DOS shell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/SessionState.h"
#include "input/Passwords.h"
#include "platform/Machine.h"
#include "session/LeavingMenu.h"
#include "tests/launch/MenuFixture.h"

namespace {

using namespace menu_fixture;

// The tests compare ZYMMENU.BAT as a whole with this text, so an extra line, a missing carriage
// return or a leftover of the old script fails them.
const std::string kExitScript = "ZYMSHELL\r\nC:\r\nCD\\\r\n";
// Counted in the console output to tell how often the launcher loaded: two means it started over
// after an error, one means the same session carried on.
const std::string kLoadingLine = "ZYM Menu Version 2.60f.....Loading...";

// Groups 4 and 5 in use, group 4 current through Memory; group 4 lists
// one program.
struct ExitMenu {
  // The drive outlives each run, so the files can still be read back from it after the launcher
  // has ended.
  zymtest::TempDrive c;
  // Memory.zym holds " 4" whatever the settings say, so a run with Memory off can show the file
  // left alone. Group 5 gets no program records here: selecting it empties the program list, which
  // some tests use as the sign that the click took effect.
  explicit ExitMenu(Settings s = {}) {
    LayDownMenu(c, s, {4, 5});
    WriteLastGroup(c, " 4");
    zymtest::WriteRecords(
        c.Menu("ZYMMENU.MN4"), zym::kGroupFileRecordLength,
        {zymtest::ProgramRecord(
            {.title = "Games", .drive = "D:", .directory = "GAME", .command = "PLAY"})});
  }
  std::string Script() const { return zymtest::ReadBytes(c.Menu("ZYMMENU.BAT")); }
  std::string LastGroup() const { return zymtest::ReadBytes(c.Menu("Memory.zym")); }
};

Settings MemoryOn() {
  Settings s;
  s.memory = "ON";
  return s;
}

// Builds on MemoryOn, so an accepted exit has two files to write and a refused one can be shown to
// leave both alone. The setting holds the digest of the password, not its text.
Settings DosGuarded() {
  Settings s = MemoryOn();
  s.passwordDos = "ON";
  s.dosPassword = zym::PasswordDigest("OPENDOOR");
  return s;
}

// The 14 x 4 lamp of a button at (x, y).
bool LampIs(const sim::Shot& shot, int x, int y, int colour) {
  // Both corners belong to the area: x + 10 to x + 23 is 14 pixels and y + 6 to y + 9 is 4. The
  // button at (10, 43) thus has its lamp at 20..33 by 49..52. Every pixel must have the colour.
  return zymtest::AreaIs(shot, x + 10, y + 6, x + 23, y + 9, colour);
}

// An event line carries its time in the first 13 characters and its name after them; the name must
// match in full. If none does, the failure is already recorded, so the -1 cannot let a test pass
// even where it slips under an upper bound.
std::int64_t FirstEventTime_ms(const sim::Result& r, const std::string& name) {
  for (const std::string& line : r.events)
    if (line.substr(13) == name) return zymtest::EventTime_ms(line);
  ADD_FAILURE() << "no event " << name;
  return -1;
}

// The timed runs set no clock of their own and start at 08:00:00. Taking this off an event's time
// of day leaves the milliseconds since the start of the run.
constexpr std::int64_t kEightOClock_ms = 8 * 3600 * 1000;

// --- Exit to DOS -----------------------------------------------------------

TEST(ExitToDos, MemoryOnWritesTheGroupThenTheThreeLineScript) {
  ExitMenu m(MemoryOn());
  // Group 4 is the remembered one at the start, so clicking group 5 first makes the write visible:
  // the file must change from 4 to 5.
  sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + ClickGroupRow(5) + kClickExitToDos + "wait 2\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(m.LastGroup(), zymtest::RecordBytes(zym::kLastGroupRecordLength, " 5"));
  EXPECT_EQ(m.Script(), kExitScript);
  std::vector<std::string> events = zymtest::EventNames(r);
  // Stops the test before size() - 2 could wrap around on a list with fewer than two events.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "text");
  EXPECT_EQ(events.back(), "end");
}

TEST(ExitToDos, MemoryOffWritesOnlyTheScript) {
  ExitMenu m;
  // Group 5 is selected below, so a write of the current group would change these bytes from 4 to
  // 5.
  std::string before = m.LastGroup();
  sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + ClickGroupRow(5) + kClickExitToDos + "wait 2\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(m.LastGroup(), before);
  EXPECT_EQ(m.Script(), kExitScript);
}

TEST(ExitToDos, WaitsOneSecondUnlessAKeyIsWaiting) {
  {
    ExitMenu m;
    sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + kClickExitToDos + "wait 2\n");
    // The script's own half second plus the one-second pause gives 1500 ms at the earliest; the
    // upper bound leaves 200 ms for the click and the work around it.
    std::int64_t text_ms = FirstEventTime_ms(r, "text") - kEightOClock_ms;
    EXPECT_GE(text_ms, 1500);
    EXPECT_LT(text_ms, 1700);
  }
  {
    // The main screen does not read keys: this one is still waiting.
    ExitMenu m;
    sim::Result r = zymtest::Run(m.c, "wait 0.5\nkey Esc\n" + kClickExitToDos + "wait 2\n");
    std::int64_t text_ms = FirstEventTime_ms(r, "text") - kEightOClock_ms;
    // With the pause in place the switch could not come before 1500 ms, so a bound of 700 shows
    // that the waiting key skipped it.
    EXPECT_LT(text_ms, 700);
  }
}

TEST(ExitToDos, ItsLampTurnsYellowDuringTheWait) {
  ExitMenu m;
  sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + kClickExitToDos + "shot waiting\nwait 2\n");
  const sim::Shot& waiting = zymtest::ShotNamed(r, "waiting");
  // The picture is taken inside the one-second pause, while the screen is still in graphics mode.
  // The neighbouring button's lamp must keep its resting colour, 10.
  EXPECT_TRUE(waiting.graphics);
  EXPECT_TRUE(LampIs(waiting, 10, 43, 14));
  EXPECT_TRUE(LampIs(waiting, 10, 27, 10));
}

TEST(ExitToDos, RightDosPasswordExits) {
  ExitMenu m(DosGuarded());
  sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + ClickGroupRow(5) + kClickExitToDos +
                                        "shot prompt\ntype OpenDoor\nkey Enter\nwait 2\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "prompt"), 21, 28, 20), " Enter your Password");
  EXPECT_EQ(m.Script(), kExitScript);
  EXPECT_EQ(m.LastGroup(), zymtest::RecordBytes(zym::kLastGroupRecordLength, " 5"));
}

TEST(ExitToDos, RefusedDosPasswordWritesNothingAtAll) {
  ExitMenu m(DosGuarded());
  std::string before = m.LastGroup();
  // The 12 seconds outlast the alarm's 25 tones, so the final picture shows the main screen after
  // it has been drawn again.
  sim::Result r = zymtest::Run(
      m.c, "wait 0.5\n" + ClickGroupRow(5) + kClickExitToDos + "type nope\nkey Enter\nwait 12\n");
  // This status means the script ran out with the launcher still running; a session that ended by
  // itself gives 0.
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_EQ(zymtest::CountEvents(r, "tone 600 5"), 25);
  EXPECT_EQ(m.Script(), kOldScript);
  EXPECT_EQ(m.LastGroup(), before);
  const sim::Shot& final = zymtest::FinalShot(r);
  // Colour 11 is the resting lamp of a button behind a password; an unguarded one rests at 10.
  EXPECT_TRUE(LampIs(final, 10, 43, 11));
  EXPECT_EQ(zymtest::Cells(final, 14, 47, 5), "     ");  // group 5 lists nothing
  EXPECT_NE(zymtest::Cells(final, 21, 28, 20), " Enter your Password");
}

bool HasEvent(const sim::Result& r, const std::string& name) {
  return std::any_of(r.events.begin(), r.events.end(),
                     [&](const std::string& e) { return e.substr(13) == name; });
}

// A file that cannot be written on the way out is a run-time error like
// any other: its number, then the menu starts over, the old script kept.
TEST(ExitToDos, AFileThatCannotBeWrittenShowsItsErrorAndStartsOver) {
  struct Case {
    const char* fault;
    const char* shown;
  };
  // Memory must be on for the two Memory.zym cases, as otherwise that file is not written on the
  // way out. Each fault is set after the menu has loaded and just before the click, so it hits the
  // exit. The code given to the fail command must come back in the message, and Enter answers it.
  for (const Case& c : {Case{"fail open ZYMMENU.BAT 70\n", "Error Number  70 "},
                        Case{"fail write ZYMMENU.BAT 61\n", "Error Number  61 "},
                        Case{"fail open Memory.zym 70\n", "Error Number  70 "},
                        Case{"fail write Memory.zym 61\n", "Error Number  61 "}}) {
    ExitMenu m(MemoryOn());
    sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + ClickGroupRow(5) + c.fault + kClickExitToDos +
                                          "wait 1\nkey Enter\nwait 1\n");
    EXPECT_TRUE(ConsoleHas(r, c.shown)) << c.fault;
    EXPECT_EQ(std::count(r.console.begin(), r.console.end(), kLoadingLine), 2) << c.fault;
    // No "end" event and a final picture in graphics mode show the menu running again rather than
    // a session that stopped on the error.
    EXPECT_FALSE(HasEvent(r, "end")) << c.fault;
    EXPECT_TRUE(zymtest::FinalShot(r).graphics) << c.fault;
    EXPECT_EQ(m.Script(), kOldScript) << c.fault;
  }
}

// --- End of Session ----------------------------------------------------------

const std::string kClickTurnOff = "click 330 155\nwait 0.5\n";
const std::string kClickCancel = "click 330 187\nwait 0.5\n";

TEST(EndOfSession, DrawsTheDialogAndBlocksTheOtherCommands) {
  ExitMenu m;
  sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + kClickEndOfSession + "shot dialog\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  const sim::Shot& d = zymtest::ShotNamed(r, "dialog");
  // These bands lie directly above and below the panel, which takes rows 117 to 203 between the
  // two outline corners checked next. The work area must be cleared to colour 1 across the full
  // width.
  EXPECT_TRUE(zymtest::AreaIs(d, 0, 88, 639, 116, 1));
  EXPECT_TRUE(zymtest::AreaIs(d, 0, 204, 639, 349, 1));
  EXPECT_EQ(d.ColourAt(233, 117), 0);  // the panel's black outline
  EXPECT_EQ(d.ColourAt(405, 203), 0);
  EXPECT_EQ(d.ColourAt(236, 200), 7);  // its face
  EXPECT_EQ(zymtest::Cells(d, 17, 34, 14), "End of Session");
  EXPECT_EQ(zymtest::Cells(d, 20, 37, 8), "Turn OFF");
  EXPECT_EQ(zymtest::Cells(d, 24, 37, 7), "Cancel ");
  // Lamp colours tell the state: 10 for the two buttons that can be chosen, 14 for the command
  // that opened the dialog, 12 for the commands blocked meanwhile.
  EXPECT_TRUE(LampIs(d, 252, 147, 10));
  EXPECT_TRUE(LampIs(d, 252, 179, 10));
  EXPECT_TRUE(LampIs(d, 10, 27, 14));
  for (auto [x, y] :
       std::vector<std::pair<int, int>>{{10, 43}, {10, 59}, {165, 27}, {165, 43}, {320, 59}})
    EXPECT_TRUE(LampIs(d, x, y, 12)) << x << "," << y;
}

TEST(EndOfSession, CancelRedrawsTheWorkAreaAsBefore) {
  ExitMenu m(MemoryOn());
  sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + kClickEndOfSession + kClickCancel);
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  const sim::Shot& final = zymtest::FinalShot(r);
  EXPECT_NE(zymtest::Cells(final, 17, 34, 14), "End of Session");
  EXPECT_EQ(zymtest::Cells(final, 14, 7, 7), "Zymware");
  EXPECT_EQ(zymtest::Cells(final, 14, 47, 5), "Games");
  // Group rows are 16 pixels apart from y = 99, so group 4 is at 99 + 16 * 3 = 147.
  EXPECT_TRUE(LampIs(final, 10, 99 + 16 * 3, 14));  // group 4 still current
  for (auto [x, y] : std::vector<std::pair<int, int>>{
           {10, 27}, {10, 43}, {10, 59}, {165, 27}, {165, 43}, {320, 59}})
    EXPECT_TRUE(LampIs(final, x, y, 10)) << x << "," << y;
  EXPECT_EQ(m.Script(), kOldScript);
}

TEST(EndOfSession, ThePressThatOpenedItChoosesNothing) {
  // Held from the command button onto "Cancel ": only a fresh press counts.
  ExitMenu m;
  sim::Result r = zymtest::Run(m.c,
                               "wait 0.5\nmove 100 35\npress\nwait 0.3\nmove 330 187\n"
                               "wait 0.3\nrelease\nwait 0.3\nshot held\n" +
                                   kClickCancel);
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "held"), 17, 34, 14), "End of Session");
  // The second, complete click must close the dialog; otherwise a dialog that had stopped
  // answering would pass the check above as well.
  EXPECT_NE(zymtest::Cells(zymtest::FinalShot(r), 17, 34, 14), "End of Session");
}

TEST(EndOfSession, ClicksOutsideTheHitRegionsDoNothing) {
  ExitMenu m;
  // The lamp of "Turn OFF", the region's edges, and the right button.
  sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + kClickEndOfSession +
                                        "click 262 155\nwait 0.2\nclick 279 155\nwait 0.2\n"
                                        "click 381 155\nwait 0.2\nclick 330 149\nwait 0.2\n"
                                        "click 330 160\nwait 0.2\nclick 330 193\nwait 0.2\n"
                                        "move 330 155\npress right\nwait 0.2\nrelease\n"
                                        "key Enter\nwait 0.5\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  // Turn OFF sounds this tone once when it is chosen, so a count of zero shows that none of the
  // clicks reached it.
  EXPECT_EQ(zymtest::CountEvents(r, "tone 600 5"), 0);
  const sim::Shot& final = zymtest::FinalShot(r);
  EXPECT_EQ(zymtest::Cells(final, 17, 34, 14), "End of Session");
  EXPECT_TRUE(LampIs(final, 252, 147, 10));
}

// Takes the clock as HH:MM:SS by position: "08:00:02" gives 8 * 3600 + 0 + 2 = 28802. Differences
// hold within one day, which suits runs that start at eight in the morning.
int Seconds(const std::string& hhmmss) {
  return std::stoi(hhmmss.substr(0, 2)) * 3600 + std::stoi(hhmmss.substr(3, 2)) * 60 +
         std::stoi(hhmmss.substr(6, 2));
}

TEST(EndOfSession, TurnOffRemembersTheGroupAndThenOnlyTheClockRuns) {
  ExitMenu m(MemoryOn());
  sim::Result r =
      zymtest::Run(m.c, "wait 0.5\n" + ClickGroupRow(5) + kClickEndOfSession + kClickTurnOff +
                            "wait 1\nshot t1\nwait 1\nshot t2\n"
                            "click 330 187\nclick 100 35\nclick 400 108\n"
                            "key Enter\ntype hello\nwait 1\nshot t3\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_EQ(m.LastGroup(), zymtest::RecordBytes(zym::kLastGroupRecordLength, " 5"));
  EXPECT_EQ(m.Script(), kOldScript);
  EXPECT_EQ(zymtest::CountEvents(r, "tone 600 5"), 1);
  EXPECT_EQ(zymtest::CountEvents(r, "tone 2000 16"), 1);

  const sim::Shot& t1 = zymtest::ShotNamed(r, "t1");
  const sim::Shot& t2 = zymtest::ShotNamed(r, "t2");
  const sim::Shot& t3 = zymtest::ShotNamed(r, "t3");
  EXPECT_TRUE(LampIs(t1, 252, 147, 14));
  EXPECT_TRUE(LampIs(t1, 252, 179, 12));
  // The pictures are one second of script time apart, so the clock must advance by exactly one
  // each time, also across the clicks and keys sent between t2 and t3.
  EXPECT_EQ(Seconds(zymtest::Cells(t2, 2, 37, 8)), Seconds(zymtest::Cells(t1, 2, 37, 8)) + 1);
  EXPECT_EQ(Seconds(zymtest::Cells(t3, 2, 37, 8)), Seconds(zymtest::Cells(t2, 2, 37, 8)) + 1);
  // Apart from the time, the clicks and keys changed nothing on the screen.
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) {
      // Text cells are 8 by 8 pixels and counted from 1. The time is at row 2, columns 37 to 44,
      // which gives y from 8 to 15 and x from (37 - 1) * 8 = 288 to 351.
      bool timeCell = y >= 8 && y <= 15 && x >= 288 && x <= 351;
      if (!timeCell) {
        // Fatal on purpose of volume: a changed screen would otherwise report up to a failure for
        // each of some 224,000 pixels.
        ASSERT_EQ(t1.ColourAt(x, y), t3.ColourAt(x, y)) << x << "," << y;
      }
    }
  // The pointer was hidden after the chirp and stays hidden.
  std::vector<std::string> events = zymtest::EventNames(r);
  std::string lastCursor;
  for (const std::string& e : events)
    if (e.rfind("cursor", 0) == 0) lastCursor = e;
  EXPECT_EQ(lastCursor, "cursor hidden");
  EXPECT_EQ(zymtest::CountEvents(r, "text"), 0);
}

TEST(EndOfSession, TurnOffWritesTheLastGroupBeforeTheChirp) {
  ExitMenu m(MemoryOn());
  sim::Result r =
      zymtest::Run(m.c, "wait 0.5\n" + kClickEndOfSession + "fail write Memory.zym 61\n" +
                            kClickTurnOff + "wait 1\nkey Enter\nwait 1\n");
  EXPECT_TRUE(ConsoleHas(r, "Error Number  61 "));
  EXPECT_EQ(zymtest::CountEvents(r, "tone 600 5"), 0);
}

TEST(EndOfSession, TurnOffWithMemoryOffWritesNothing) {
  ExitMenu m;
  std::string before = m.LastGroup();
  sim::Result r = zymtest::Run(
      m.c, "wait 0.5\n" + ClickGroupRow(5) + kClickEndOfSession + kClickTurnOff + "wait 1\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  // The chirp proves that Turn OFF was really chosen, so the unchanged files below are not just
  // the result of a missed click.
  EXPECT_EQ(zymtest::CountEvents(r, "tone 600 5"), 1);
  EXPECT_EQ(m.LastGroup(), before);
  EXPECT_EQ(m.Script(), kOldScript);
}

// --- DOS shell -------------------------------------------------------------

// The events from the first "text" on, five of them.
std::vector<std::string> ShellEvents(const sim::Result& r) {
  std::vector<std::string> events = zymtest::EventNames(r);
  auto it = std::find(events.begin(), events.end(), "text");
  // Also covers a run with no "text" event, where the distance is 0. The empty list never equals
  // kShellSequence, so the caller's comparison fails instead of reading past the end.
  if (events.end() - it < 5) return {};
  return {it, it + 5};
}

// Compared with five neighbouring events, so nothing else may come between them. The change back
// to the menu's directory has to precede the return to graphics.
const std::vector<std::string> kShellSequence = {"text", "run MODE CO80", "shell",
                                                 "run CD\\ZYM\\MENU", "graphics"};

TEST(DosShell, RunsTheInterpreterAndRebuildsTheWholeScreen) {
  ExitMenu m(MemoryOn());
  sim::Result r = zymtest::Run(m.c, "wait 0.5\n" + kClickDosShell + "wait 0.5\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_EQ(ShellEvents(r), kShellSequence);
  EXPECT_TRUE(ConsoleHas(r, "Enter EXIT to return in ZYM Menu Version 2.60 E"));
  const sim::Shot& final = zymtest::FinalShot(r);
  EXPECT_TRUE(final.graphics);
  EXPECT_EQ(zymtest::Cells(final, 2, 3, 23), "ZYM Menu Version 2.60 E");
  EXPECT_EQ(zymtest::Cells(final, 14, 47, 5), "Games");
  EXPECT_TRUE(LampIs(final, 10, 59, 10));
  EXPECT_EQ(m.Script(), kOldScript);
  // The settings and the current group are not read again.
  EXPECT_EQ(std::count(r.console.begin(), r.console.end(), kLoadingLine), 1);
}

TEST(DosShell, GuardedShellLightsItsLampBeforeThePrompt) {
  ExitMenu m(DosGuarded());
  sim::Result r = zymtest::Run(
      m.c, "wait 0.5\n" + kClickDosShell + "shot prompt\ntype opendoor\nkey Enter\nwait 0.5\n");
  const sim::Shot& prompt = zymtest::ShotNamed(r, "prompt");
  // The picture is taken before anything is typed, so the lamp must already be lit while the
  // password is still being asked.
  EXPECT_TRUE(LampIs(prompt, 10, 59, 14));
  EXPECT_EQ(zymtest::Cells(prompt, 21, 28, 20), " Enter your Password");
  EXPECT_EQ(ShellEvents(r), kShellSequence);
}

TEST(DosShell, RefusedPasswordStartsNoShell) {
  ExitMenu m(DosGuarded());
  sim::Result r =
      zymtest::Run(m.c, "wait 0.5\n" + kClickDosShell + "type wrong\nkey Enter\nwait 12\n");
  EXPECT_EQ(zymtest::CountEvents(r, "shell"), 0);
  EXPECT_EQ(zymtest::CountEvents(r, "text"), 0);
  EXPECT_TRUE(LampIs(zymtest::FinalShot(r), 10, 59, 11));
}

// The user left the shell on another drive, with C:'s directory changed.
int ShellLeftOnDriveD() {
  zym::SessionState s;
  // Order matters: CD acts on the current drive, so C: must lose its menu directory before the
  // switch to D:.
  machine::DosRunCommand("CD\\");
  machine::DosRunCommand("D:");
  zym::DosShell(s);
  machine::FileHandle probe = -1;
  // The bare name is resolved against the current drive and directory, so the place where the file
  // turns up shows where DosShell left the program.
  if (machine::DosCreateTextFile("PROBE.TXT", &probe) != machine::kOk) return 1;
  machine::DosWriteText(probe, "x");
  machine::DosCloseFile(probe);
  machine::DosEndProgram();
  return 0;
}

TEST(DosShell, MenuDirectoryIsCurrentAgainWhateverDriveTheUserLeft) {
  zymtest::TempDrive c, d;
  sim::Options o;
  o.driveC = c.root;
  o.driveD = d.root;
  // Runs the function above on the simulated machine in place of the launcher, with two separate
  // drives so that D: can be made current.
  sim::Result r = sim::RunScenario(o, "wait 1\n", &ShellLeftOnDriveD);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(zymtest::HasEvent(r, "run CD\\ZYM\\MENU"));
  // The CD event alone does not tell which drive it acted on. The probe does: it must be in the
  // menu directory of C: and not in the same directory of D:.
  EXPECT_TRUE(zymtest::FileExists(c.Menu("PROBE.TXT")));
  EXPECT_FALSE(zymtest::FileExists(d.Menu("PROBE.TXT")));
}

}  // namespace
