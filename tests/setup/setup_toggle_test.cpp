// Each setting toggled once on the setup screen: the bytes that reach
// ZYMMENU.CFG, and the row's lamp and label afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "input/Passwords.h"
#include "tests/setup/SetupScenario.h"

namespace setup_test {
namespace {

// Stored passwords in clear form, which the checks still accept.
const std::string kDosPassword = "OLDDOSPW";
const std::string kConfigPassword = "OLDCFGPW";

Settings AllOff() {
  return {{2, "OFF"}, {3, "OFF"}, {4, "DATE"},       {5, "OFF"},
          {6, "OFF"}, {7, "OFF"}, {8, kDosPassword}, {9, kConfigPassword}};
}

struct ToggleCase {
  const char* name;
  int k;
  int record;
  std::string before;
  std::string after;
  int lamp;  // the row's lamp after the toggle
  std::string label;
  int passwordRecord;  // asked for and stored when switched on; 0 if not
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class SetupToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(SetupToggle, WritesTheRecordAndShowsTheNewValue) {
  const ToggleCase& c = GetParam();
  Settings settings = AllOff();
  settings[c.record] = c.before;
  MenuDrive drive(&settings);

  std::string script = "wait 1\n";
  // An open configuration guard is passed with its stored password.
  script += settings[6] == "ON" ? OpenSetupTyping("oldcfgpw") : kOpenSetup;
  script += ClickRow(c.k);
  if (c.passwordRecord != 0) script += "wait 0.3\ntype newpw\nkey Enter\n";
  script += "wait 0.5\nshot toggled\n";
  sim::Result r = RunMenu(drive, script);
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;

  const sim::Shot& shot = zymtest::ShotNamed(r, "toggled");
  EXPECT_EQ(RowLamp(shot, c.k), c.lamp);
  EXPECT_EQ(RowLabel(shot, c.k), c.label);

  std::string file = drive.SettingsBytes();
  Settings expected = settings;
  expected[c.record] = c.after;
  if (c.passwordRecord != 0) {
    const std::string stored = drive.Record(c.passwordRecord);
    EXPECT_EQ(stored.size(), 8u);
    EXPECT_NE(stored, "newpw   ");
    EXPECT_TRUE(zym::PasswordMatches("NEWPW   ", stored));
    EXPECT_FALSE(zym::PasswordMatches(settings[c.passwordRecord], stored));
    expected[c.passwordRecord] = stored;
  }
  EXPECT_EQ(file, SettingsFileBytes(expected));
  // Reopened under its lower-case name, the file stays the one file.
  EXPECT_FALSE(std::filesystem::exists(drive.c.Menu("zymmenu.cfg")));
}

INSTANTIATE_TEST_SUITE_P(
    EachSetting, SetupToggle,
    ::testing::Values(
        ToggleCase{"AutoDateOn", 0, 2, "OFF", "ON", 14, "AutoDate          ON", 0},
        ToggleCase{"AutoDateOff", 0, 2, "ON", "OFF", 10, "AutoDate         OFF", 0},
        ToggleCase{"AutoDateFromOther", 0, 2, "on", "ON", 14, "AutoDate          ON", 0},
        ToggleCase{"MemoryOn", 1, 3, "OFF", "ON", 14, "Memory            ON", 0},
        ToggleCase{"MemoryOff", 1, 3, "ON", "OFF", 10, "Memory           OFF", 0},
        ToggleCase{"ProgramFreq", 2, 4, "DATE", "FREQ", 14, "Program         FREQ", 0},
        ToggleCase{"ProgramDate", 2, 4, "FREQ", "DATE", 10, "Program         DATE", 0},
        ToggleCase{"ProgramFromEmpty", 2, 4, "", "FREQ", 14, "Program         FREQ", 0},
        ToggleCase{"ScreenSaversOn", 3, 5, "OFF", "ON", 14, "Screen Savers     ON", 0},
        ToggleCase{"ScreenSaversOff", 3, 5, "ON", "OFF", 10, "Screen Savers    OFF", 0},
        ToggleCase{"PasswordConfigOff", 4, 6, "ON", "OFF", 10, "Password Config. OFF", 0},
        ToggleCase{"PasswordConfigOn", 4, 6, "OFF", "ON", 14, "Password Config.  ON", 9},
        ToggleCase{"PasswordDosOff", 5, 7, "ON", "OFF", 10, "Password DOS     OFF", 0},
        ToggleCase{"PasswordDosOn", 5, 7, "OFF", "ON", 14, "Password DOS      ON", 8}),
    [](const ::testing::TestParamInfo<ToggleCase>& test) { return test.param.name; });

}  // namespace
}  // namespace setup_test
