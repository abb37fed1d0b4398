/*
 * Builds the mouse and keyboard scripts that drive the menu launcher, and the files it starts
 * from. Small helpers turn row and slot numbers into clicks, and chaining them with Then gives one
 * flat list of timed steps per session. Text joins the steps into the script to run, while CutAt
 * uses their durations to end it at a given virtual time. Each session names the files it must
 * change, so its input has to differ from what LayDownMenu installs.
 */
#include "tests/reliability/Sessions.h"

#include <algorithm>
#include <cmath>

#include "tests/support/MenuRecords.h"

namespace reliability {
namespace {

constexpr std::int64_t kPressed_ms = 50;
constexpr std::int64_t kMoment_ms = 1;

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// Places on the screens, as a person finds them.
Script ClickAndWait(int x, int y, double seconds) { return Script{}.Click(x, y).Wait(seconds); }
// Rows are 16 pixels apart and count from 1: row 3 is clicked at y = 92 + 48 = 140.
Script GroupRow(int row) { return ClickAndWait(100, 92 + 16 * row, 0.5); }
Script ProgramRow(int row) { return ClickAndWait(400, 92 + 16 * row, 0.5); }
Script OpenMaintenance() { return Script{}.Wait(1).Click(250, 51).Wait(0.5); }
Script MenuButton(int k) { return ClickAndWait(300, 155 + 16 * k, 0.5); }
// Slots 1 to 8 stand in the left column and later ones in the right, where the offset 11 brings y
// back to the top: slot 8 is at y = 267, slot 9 at 11 + 144 = 155, level with slot 1.
Script PickSlot(int slot) {
  return slot <= 8 ? ClickAndWait(200, 139 + 16 * slot, 0.5)
                   : ClickAndWait(430, 11 + 16 * slot, 0.5);
}
Script DialogButton(int k) { return ClickAndWait(230, 155 + 16 * k, 0.5); }
// An empty text presses Enter alone, which leaves a prompt unanswered without adding a type step
// that has nothing to type.
Script Enter(const std::string& text) {
  Script s;
  if (!text.empty()) s.Type(text);
  return s.Key("Enter").Wait(0.3);
}
// The pause is longer than after other clicks, 1.2 s against 0.5 s, so each setup change has time
// to finish before the next click.
Script SetupRow(int k) { return ClickAndWait(150, 155 + 16 * k, 1.2); }

// These count from 0 down the maintenance menu, so kReturnToMain is clicked at y = 155 + 96 = 251.
constexpr int kAddGroup = 0, kModifyGroup = 1, kDeleteGroup = 2, kAddProgram = 3,
              kModifyProgram = 4, kDeleteProgram = 5, kReturnToMain = 6;
constexpr int kDialogName = 0, kDialogQuit = 7;
constexpr int kSetupAutoDate = 0, kSetupMemory = 1, kSetupColumn = 2, kSetupScreenSavers = 3,
              kSetupPasswordDos = 5, kSetupReturn = 6;

// The operation must begin and end with the maintenance menu showing, because the click on the
// return button follows it directly.
Script Maintenance(const Script& operation) {
  return OpenMaintenance().Then(operation).Then(MenuButton(kReturnToMain)).Wait(1);
}

}  // namespace

const std::string kOldLaunchScript = "ZYMSHELL\r\nOLDPROG\r\n";

// The rounded milliseconds go into both the line and the duration, so sums over the steps agree
// with the script text. Adding 1000 and dropping the first digit keeps leading zeros: 50 ms gives
// 1050, then "050", and the line "wait 0.050".
Script& Script::Wait(double seconds) {
  std::int64_t ms = std::llround(seconds * 1000);
  steps.push_back(
      {"wait " + std::to_string(ms / 1000) + "." + std::to_string(1000 + ms % 1000).substr(1), ms});
  return *this;
}

// Only the two waits take virtual time, so a click lasts 100 ms and a cut can fall while the
// button is down.
Script& Script::Click(int x, int y) {
  steps.push_back({"move " + At(x, y), 0});
  steps.push_back({"press", 0});
  Wait(kPressed_ms / 1000.0);
  steps.push_back({"release", 0});
  return Wait(kPressed_ms / 1000.0);
}

Script& Script::Type(const std::string& text) {
  steps.push_back({"type " + text, 0});
  return *this;
}

Script& Script::Key(const std::string& name) {
  steps.push_back({"key " + name, 0});
  return *this;
}

// The steps are copied, so `more` may be a temporary, but it must not be this same script: a
// vector cannot insert a range of its own elements.
Script& Script::Then(const Script& more) {
  steps.insert(steps.end(), more.steps.begin(), more.steps.end());
  return *this;
}

std::string Script::Text() const {
  std::string text;
  for (const Step& s : steps) text += s.line + "\n";
  return text;
}

std::int64_t Script::Length_ms() const {
  std::int64_t total = 0;
  for (const Step& s : steps) total += s.duration_ms;
  return total;
}

// Cutting a script that waits 500 ms and then clicks at 530 ms keeps the move and the press, drops
// the 50 ms hold that would end at 550, and waits 530 - 500 + 1 = 31 ms before the release.
std::string Script::CutAt(std::int64_t at_ms, double settle_s) const {
  Script cut;
  std::int64_t now = 0;
  for (const Step& s : steps) {
    // Input steps take no time, so they are due as soon as the waits before them have passed, even
    // when that is exactly `at_ms`.
    if (s.duration_ms == 0) {
      cut.steps.push_back(s);
      continue;
    }
    // A wait that would run past the cut is dropped whole; the quiet wait below makes up the part
    // of it that had already passed.
    if (now + s.duration_ms > at_ms) break;
    cut.steps.push_back(s);
    now += s.duration_ms;
  }
  // Whatever was due at `at_ms` has happened; a moment later every button
  // goes up and nothing more comes.
  std::int64_t quiet_ms = std::max<std::int64_t>(at_ms - now + kMoment_ms, kMoment_ms);
  // This also fills the gap when the script ends before `at_ms`.
  cut.Wait(static_cast<double>(quiet_ms) / 1000.0);
  cut.steps.push_back({"release", 0});
  return cut.Wait(settle_s).Text();
}

void LayDownMenu(const zymtest::TempDrive& c) {
  std::vector<std::string> groups;
  // Three of the 15 groups are in use, which leaves the 12 free ones that LongSessions fills.
  for (int n = 1; n <= 15; ++n)
    groups.push_back(zymtest::GroupRecord(n == 1 ? "Zymware" : "Group " + std::to_string(n),
                                          n <= 3 ? "1" : "0"));
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, groups);
  zymtest::WriteRecords(c.Menu("ZYMMENU.CFG"), zym::kSettingsRecordLength,
                        {"", "OFF", "ON", "DATE", "OFF", "OFF", "OFF", "", ""});
  zymtest::WriteRecords(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, {" 2"});
  zymtest::WriteRecords(
      c.Menu("ZYMMENU.MN1"), zym::kGroupFileRecordLength,
      {zymtest::ProgramRecord(
           {.title = "Editor", .directory = "EDIT", .command = "ED.EXE", .date = "01-02-1999"}),
       zymtest::ProgramRecord({.title = "Sheet", .directory = "CALC", .command = "CALC.EXE"})});
  // Paint keeps its first 85 characters and gets " 41" as its tail. With three programs here, the
  // twelve that LongSessions adds bring the group to 15.
  zymtest::WriteRecords(
      c.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength,
      {zymtest::ProgramRecord(
           {.title = "Paint", .directory = "PAINT", .command = "PAINT.EXE", .date = "05-06-1998"})
               .substr(0, 85) +
           " 41",
       zymtest::ProgramRecord({.title = "Games", .command = "PLAY.EXE"}),
       zymtest::ProgramRecord({.title = "Mail",
                               .directory = "MAIL",
                               .command = "MAIL.EXE",
                               .date = "07-08-1999",
                               .count = "00000003"})});
  zymtest::WriteRecords(
      c.Menu("ZYMMENU.MN3"), zym::kGroupFileRecordLength,
      {zymtest::ProgramRecord({.title = "Disk Tool", .directory = "TOOLS", .command = "DT.EXE"})});
  zymtest::WriteBytes(c.Menu("ZYMMENU.BAT"), kOldLaunchScript);
}

// Uses the same LayDownMenu as the tests' own drives, so this snapshot is a true "before" for
// comparing records.
MenuFiles InstalledFiles() {
  zymtest::TempDrive c;
  LayDownMenu(c);
  return Snapshot(c.Menu(""));
}

std::vector<Session> LongSessions() {
  constexpr int kFreeSlots = 12;
  Script groups, programs;
  // Each round starts and ends at the maintenance menu, so the rounds chain and Maintenance opens
  // and leaves it just once. The numbered names keep the added records apart.
  for (int n = 1; n <= kFreeSlots; ++n) {
    std::string name = "Added " + std::to_string(n);
    groups.Then(MenuButton(kAddGroup)).Then(Enter(name));
    programs.Then(MenuButton(kAddProgram))
        .Then(PickSlot(2))
        .Then(Enter(name))
        .Type("d")
        .Wait(0.3)
        .Then(Enter("DIR" + std::to_string(n)))
        .Then(Enter("RUN"))
        .Then(Enter(""));
  }
  return {{"AddTwelveGroups", Maintenance(groups), {"ZYMMENU.DAT"}},
          {"AddTwelvePrograms", Maintenance(programs), {"ZYMMENU.MN2"}}};
}

std::vector<Session> AllSessions() {
  std::vector<Session> sessions;
  // Group 3 is chosen because group 2 is the one remembered at the start; picking 2 again would
  // leave MEMORY.ZYM unchanged and fail the check on changed files.
  sessions.push_back({"Launch",
                      Script{}.Wait(0.5).Then(GroupRow(3)).Then(ProgramRow(1)).Wait(1),
                      {"ZYMMENU.MN3", "ZYMMENU.BAT", "MEMORY.ZYM"}});
  sessions.push_back({"ExitToDos",
                      Script{}.Wait(0.5).Then(GroupRow(3)).Then(ClickAndWait(100, 51, 2)),
                      {"ZYMMENU.BAT", "MEMORY.ZYM"}});
  sessions.push_back({"TurnOff",
                      Script{}
                          .Wait(0.5)
                          .Then(GroupRow(3))
                          .Then(ClickAndWait(100, 35, 0.5))
                          .Then(ClickAndWait(330, 155, 2)),
                      {"MEMORY.ZYM"}});
  sessions.push_back(
      {"AddGroup", Maintenance(MenuButton(kAddGroup).Then(Enter("Disks"))), {"ZYMMENU.DAT"}});
  sessions.push_back({"RenameGroup",
                      Maintenance(MenuButton(kModifyGroup).Then(PickSlot(3)).Then(Enter("Tools"))),
                      {"ZYMMENU.DAT"}});
  sessions.push_back(
      {"DeleteGroup", Maintenance(MenuButton(kDeleteGroup).Then(PickSlot(3))), {"ZYMMENU.DAT"}});
  sessions.push_back({"AddProgram",
                      Maintenance(MenuButton(kAddProgram)
                                      .Then(PickSlot(2))
                                      .Then(Enter("New"))
                                      .Type("c")
                                      .Wait(0.3)
                                      .Then(Enter("DIR"))
                                      .Then(Enter("RUN"))
                                      .Then(Enter(""))),
                      {"ZYMMENU.MN2"}});
  // The first PickSlot chooses the group and the second the program within it, here the second
  // record of ZYMMENU.MN2.
  sessions.push_back({"ModifyProgram",
                      Maintenance(MenuButton(kModifyProgram)
                                      .Then(PickSlot(2))
                                      .Then(PickSlot(2))
                                      .Then(DialogButton(kDialogName))
                                      .Then(Enter("Renamed"))
                                      .Then(DialogButton(kDialogQuit))),
                      {"ZYMMENU.MN2"}});
  sessions.push_back({"DeleteProgram",
                      Maintenance(MenuButton(kDeleteProgram).Then(PickSlot(2)).Then(PickSlot(1))),
                      {"ZYMMENU.MN2"}});
  // The password row is spelled out instead of using SetupRow because its text must be typed after
  // the click and before the long pause.
  sessions.push_back({"Setup",
                      Script{}
                          .Wait(1)
                          .Then(ClickAndWait(250, 35, 0.5))
                          .Then(SetupRow(kSetupAutoDate))
                          .Then(SetupRow(kSetupMemory))
                          .Then(SetupRow(kSetupColumn))
                          .Then(SetupRow(kSetupScreenSavers))
                          .Then(ClickAndWait(150, 155 + 16 * kSetupPasswordDos, 0.3))
                          .Type("newpw")
                          .Key("Enter")
                          .Wait(1.2)
                          .Then(SetupRow(kSetupReturn))
                          .Wait(1),
                      {"ZYMMENU.CFG"}});
  return sessions;
}

}  // namespace reliability
