// The password guards on the simulated machine: the panel, the checks
// behind "DOS Shell", "Configuration" and a program launch, and the alarm
// of a refused password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SessionState.h"
#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "input/Passwords.h"
#include "platform/sim/SimMachine.h"
#include "session/Launcher.h"
#include "tests/support/Lamps.h"
#include "tests/support/MenuRecords.h"
#include "tests/support/ZymTest.h"

namespace zym {
namespace {

using zymtest::lamp::kCyan;
using zymtest::lamp::kYellow;
constexpr int kBlue = 1, kFace = 7;
const std::string kBlanks(8, ' ');
const std::string kDosShellClick = "click 100 67\n";
const std::string kConfigurationClick = "click 250 35\n";
constexpr int kChirps = 25, kTonesPerChirp = 36;

struct Guards {
  std::string passwordConfig = "OFF";
  std::string passwordDos = "OFF";
  std::string dosPassword;     // record 8
  std::string configPassword;  // record 9
};

// Group 1 in use and, in group 2, one program whose slot is `programSlot`.
void LayDownMenu(const zymtest::TempDrive& c, const Guards& g,
                 const std::string& programSlot = kBlanks) {
  std::vector<std::string> groups = {zymtest::GroupRecord("Main"), zymtest::GroupRecord("Tools")};
  while (groups.size() < 15) groups.push_back(zymtest::GroupRecord("", "0"));
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), kGroupDirectoryRecordLength, groups);
  zymtest::WriteRecords(c.Menu("ZYMMENU.CFG"), kSettingsRecordLength,
                        {"", "OFF", "OFF", "DATE", "OFF", g.passwordConfig, g.passwordDos,
                         g.dosPassword, g.configPassword});
  zymtest::WriteRecords(
      c.Menu("ZYMMENU.MN2"), kGroupFileRecordLength,
      {zymtest::ProgramRecord(
          {.title = "Editor", .directory = "TOOLS", .command = "EDIT", .password = programSlot})});
}

int ToneCount(const sim::Result& r) {
  int n = 0;
  for (const std::string& e : zymtest::EventNames(r)) n += e.rfind("tone ", 0) == 0;
  return n;
}

struct Alarm {
  std::int64_t sounding_ms = 0;  // the tones' own lengths, added up
  std::int64_t span_ms = 0;      // start of the first tone to end of the last
};

Alarm AlarmOf(const sim::Result& r) {
  Alarm a;
  std::int64_t first = -1;
  for (const std::string& line : r.events) {
    int f = 0, ms = 0;
    if (line.size() < 13 || std::sscanf(line.c_str() + 13, "tone %d %d", &f, &ms) != 2) continue;
    std::int64_t at = zymtest::EventTime_ms(line);
    if (first < 0) first = at;
    a.sounding_ms += ms;
    a.span_ms = at + ms - first;
  }
  return a;
}

int Seconds(const std::string& hhmmss) {
  return std::stoi(hhmmss.substr(0, 2)) * 3600 + std::stoi(hhmmss.substr(3, 2)) * 60 +
         std::stoi(hhmmss.substr(6, 2));
}

std::string ClockOf(const sim::Shot& s) { return zymtest::Cells(s, 2, 37, 8); }

// Lamp bars of the command buttons.
int DosShellLamp(const sim::Shot& s) { return s.ColourAt(25, 67); }
int ConfigurationLamp(const sim::Shot& s) { return s.ColourAt(180, 35); }

// Nothing typed or stored shows anywhere: screen text, console, events.
void ExpectNowhere(const sim::Result& r, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    for (const std::string& line : r.console)
      EXPECT_EQ(line.find(secret), std::string::npos) << "console: " << line;
    for (const std::string& line : r.events)
      EXPECT_EQ(line.find(secret), std::string::npos) << "events: " << line;
    for (const sim::Shot& shot : r.shots)
      for (const std::string& line : shot.text)
        EXPECT_EQ(line.find(secret), std::string::npos) << shot.name << ": " << line;
  }
}

TEST(PasswordPanel, DosShellLightsItsLampThenShowsThePanel) {
  zymtest::TempDrive c;
  LayDownMenu(c, Guards{"OFF", "ON", PasswordDigest("Secret12"), ""});
  sim::Result r = zymtest::Run(c, "wait 1\n" + kDosShellClick + "wait 0.2\nshot panel\n");
  const sim::Shot& s = zymtest::ShotNamed(r, "panel");
  EXPECT_EQ(DosShellLamp(s), kYellow);
  EXPECT_TRUE(zymtest::AreaIs(s, 0, 88, 199, 349, kBlue));
  EXPECT_TRUE(zymtest::AreaIs(s, 401, 88, 639, 349, kBlue));
  EXPECT_EQ(s.ColourAt(200, 135), 0);  // the raised panel's black outline
  EXPECT_EQ(s.ColourAt(205, 140), kFace);
  EXPECT_EQ(s.ColourAt(211, 148), 8);   // sunken caption strip: shadow edge
  EXPECT_EQ(s.ColourAt(389, 218), 15);  // sunken entry strip: highlight edge
  EXPECT_EQ(zymtest::Cells(s, 21, 28, 20), " Enter your Password");
  // The field: its first cell a yellow block at row 27, column 28.
  EXPECT_TRUE(zymtest::AreaIs(s, 216, 208, 223, 215, kYellow));
  EXPECT_EQ(zymtest::Cells(s, 27, 28, 1), "\u2588");
  // The top bar stays: the clock keeps showing.
  EXPECT_EQ(ClockOf(s), "08:00:01");
}

TEST(PasswordCheck, GrantedDosShellStartsTheShellWithoutAlarm) {
  zymtest::TempDrive c;
  LayDownMenu(c, Guards{"OFF", "ON", PasswordDigest("Secret12"), ""});
  std::string before = zymtest::ReadBytes(c.Menu("ZYMMENU.CFG"));
  sim::Result r =
      zymtest::Run(c, "wait 1\n" + kDosShellClick + "wait 0.2\ntype SECRET12\nkey Enter\nwait 1\n");
  EXPECT_TRUE(zymtest::HasEvent(r, "shell"));
  EXPECT_EQ(ToneCount(r), 0);
  EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.CFG")), before);
  ExpectNowhere(r, {"SECRET12", "Secret12"});
}

TEST(PasswordCheck, RefusedDosShellSoundsTheAlarmWithTheClockRunning) {
  zymtest::TempDrive c;
  LayDownMenu(c, Guards{"OFF", "ON", PasswordDigest("Secret12"), ""});
  std::string before = zymtest::ReadBytes(c.Menu("ZYMMENU.CFG"));
  sim::Result r = zymtest::Run(c, "wait 1\n" + kDosShellClick +
                                      "wait 0.2\ntype Wrong\nshot typed\nkey Enter\n"
                                      "wait 5\nshot alarm\nwait 6\nshot after\n");
  EXPECT_FALSE(zymtest::HasEvent(r, "shell"));
  EXPECT_EQ(ToneCount(r), kChirps * kTonesPerChirp);
  // About nine virtual seconds of sweeps, back to back (the span also holds
  // the clock's reads between the tones).
  Alarm alarm_time = AlarmOf(r);
  EXPECT_GT(alarm_time.sounding_ms, 9000);
  EXPECT_LT(alarm_time.sounding_ms, 9400);
  EXPECT_GE(alarm_time.span_ms, alarm_time.sounding_ms);
  EXPECT_LT(alarm_time.span_ms, 11000);
  const sim::Shot& typed = zymtest::ShotNamed(r, "typed");
  const sim::Shot& alarm = zymtest::ShotNamed(r, "alarm");
  const sim::Shot& after = zymtest::ShotNamed(r, "after");
  // The clock went on during the alarm, which still holds the panel.
  EXPECT_GE(Seconds(ClockOf(alarm)) - Seconds(ClockOf(typed)), 4);
  EXPECT_EQ(zymtest::Cells(alarm, 21, 28, 20), " Enter your Password");
  // Then the lamps are reset (guarded: cyan) and the work area is back.
  EXPECT_EQ(DosShellLamp(after), kCyan);
  EXPECT_NE(zymtest::Cells(after, 21, 28, 20), " Enter your Password");
  EXPECT_EQ(zymtest::Cells(after, 27, 28, 8).find('*'), std::string::npos);
  EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.CFG")), before);
  ExpectNowhere(r, {"Wrong", "WRONG"});
}

TEST(PasswordCheck, GuardNotExactlyOnAsksNothing) {
  for (const char* guard : {"OFF", "on", "", "ON "}) {
    zymtest::TempDrive c;
    LayDownMenu(c, Guards{"OFF", guard, "whatever", ""});
    sim::Result r = zymtest::Run(c, "wait 1\n" + kDosShellClick + "wait 0.2\nshot next\nwait 1\n");
    EXPECT_TRUE(zymtest::HasEvent(r, "shell")) << "'" << guard << "'";
    EXPECT_EQ(ToneCount(r), 0) << "'" << guard << "'";
  }
}

// "Configuration" with the stored configuration password and what is typed.
struct ConfigCase {
  const char* what;
  std::string stored;
  std::string typedScript;  // script lines that type the password
  bool granted;
};

class ConfigurationGuard : public testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigurationGuard, GrantsOrRefuses) {
  const ConfigCase& k = GetParam();
  zymtest::TempDrive c;
  LayDownMenu(c, Guards{"ON", "OFF", "", k.stored});
  std::string before = zymtest::ReadBytes(c.Menu("ZYMMENU.CFG"));
  sim::Result r = zymtest::Run(c, "wait 1\n" + kConfigurationClick + "wait 0.2\n" + k.typedScript +
                                      "key Enter\nwait 12\nshot after\n");
  EXPECT_EQ(ToneCount(r), k.granted ? 0 : kChirps * kTonesPerChirp) << k.what;
  if (!k.granted) {
    EXPECT_EQ(ConfigurationLamp(zymtest::ShotNamed(r, "after")), kCyan) << k.what;
    EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.CFG")), before) << k.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigurationGuard,
    testing::Values(
        ConfigCase{"digest, typed in capitals", PasswordDigest("MiXeD123"), "type MIXED123\n",
                   true},
        ConfigCase{"digest, typed in small letters", PasswordDigest("MiXeD123"), "type mixed123\n",
                   true},
        ConfigCase{"digest, wrong", PasswordDigest("MiXeD123"), "type mixed124\n", false},
        ConfigCase{"clear form, typed in small letters", "MiXeD123", "type mixed123\n", true},
        ConfigCase{"clear form, typed in capitals", "MiXeD123", "type MIXED123\n", true},
        // Clear form holds any bytes; only "a" to "z" fold.
        ConfigCase{"clear form, accented in the same case",
                   "\x81"
                   "ber    ",
                   "type \u00fcBER\n", true},
        ConfigCase{"clear form, accented in the other case",
                   "\x81"
                   "ber    ",
                   "type \u00dcBER\n", false},
        ConfigCase{"digest of blanks, Enter at once", PasswordDigest(kBlanks), "", true},
        ConfigCase{"empty stored, Enter at once", "", "", false},
        ConfigCase{"short stored, typed the same", "abc", "type abc\n", false},
        ConfigCase{"Backspace does not delete", PasswordDigest("abd     "),
                   "type abc\nkey Backspace\ntype d\n", true}),
    [](const testing::TestParamInfo<ConfigCase>& test) {
      std::string name;
      for (const char* p = test.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(PasswordCheck, RefusedProgramPasswordWritesNoScript) {
  zymtest::TempDrive c;
  LayDownMenu(c, Guards{}, PasswordDigest("Launch01"));
  sim::Result r = zymtest::Run(c,
                               "wait 1\nclick 100 120\nwait 0.5\nclick 400 105\n"
                               "wait 0.2\nshot panel\ntype launch02\nkey Enter\nwait 12\n");
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "panel"), 21, 28, 20), " Enter your Password");
  EXPECT_EQ(ToneCount(r), kChirps * kTonesPerChirp);
  EXPECT_FALSE(zymtest::FileExists(c.Menu("ZYMMENU.BAT")));
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);  // still running
  ExpectNowhere(r, {"launch02", "LAUNCH02", "Launch01", "LAUNCH01"});
}

TEST(PasswordCheck, GrantedProgramPasswordLaunches) {
  zymtest::TempDrive c;
  LayDownMenu(c, Guards{}, PasswordDigest("Launch01"));
  sim::Result r = zymtest::Run(c,
                               "wait 1\nclick 100 120\nwait 0.5\nclick 400 105\n"
                               "wait 0.2\ntype launch01\nkey Enter\nwait 2\n");
  EXPECT_EQ(ToneCount(r), 0);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(zymtest::FileExists(c.Menu("ZYMMENU.BAT")));
  // The slot is written back as it was: the digest, never the typed text.
  std::string record = zymtest::ReadRecord(c.Menu("ZYMMENU.MN2"), kGroupFileRecordLength, 1);
  EXPECT_EQ(FieldText(record, kPasswordField), PasswordDigest("Launch01"));
  ExpectNowhere(r, {"launch01", "LAUNCH01"});
}

// ConfirmProgramPassword only sets the flag: no sound, no lamps.
// `confirmed` comes in as the opposite of what is expected, and goes out as
// the flag the confirmation set.
int ConfirmProgram(const std::string& slot, bool* confirmed) {
  InitDisplay();
  SessionState s;
  s.PasswordConfirmed = *confirmed;  // shows that it is written either way
  ConfirmProgramPassword(s, slot);
  *confirmed = s.PasswordConfirmed;
  return 0;
}

TEST(PasswordCheck, ConfirmSetsTheFlagSilently) {
  struct Case {
    std::string slot, script;
    bool confirmed;
  };
  for (const Case& k : {Case{PasswordDigest("Edit0001"), "type EDIT0001\n", true},
                        Case{PasswordDigest("Edit0001"), "type EDIT0002\n", false},
                        Case{"Edit0001", "type eDIT0001\n", true}, Case{"", "", false}}) {
    bool confirmed = !k.confirmed;
    sim::Result r = sim::RunScenario(sim::Options{},
                                     "wait 0.1\nshot panel\n" + k.script + "key Enter\nwait 1\n",
                                     [&] { return ConfirmProgram(k.slot, &confirmed); });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(confirmed, k.confirmed) << k.script;
    EXPECT_EQ(ToneCount(r), 0);
    EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "panel"), 21, 28, 20), " Enter your Password");
  }
}

}  // namespace
}  // namespace zym
