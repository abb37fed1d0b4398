// The two password guards on the setup screen: switched off, the stored
// password stays; switched on again, a new one is asked for.
#include <gtest/gtest.h>

#include "input/Passwords.h"
#include "tests/setup/SetupScenario.h"

namespace setup_test {
namespace {

// The caption fills exactly 20 cells, leading blank included, so PanelShown has to read the same
// number of cells for the comparison to hold.
constexpr int kPanelRow = 21, kPanelColumn = 28;
const char* const kPanelCaption = " Enter your Password";

bool PanelShown(const sim::Shot& shot) {
  return zymtest::Cells(shot, kPanelRow, kPanelColumn, 20) == kPanelCaption;
}

struct GuardCase {
  const char* name;
  int k;               // setup row
  int settingRecord;   // 6 or 7
  int passwordRecord;  // 9 or 8
  const char* onLabel;
  const char* offLabel;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

// Every setting off but the case's guard, which is on with `digest`.
Settings GuardOnWith(const GuardCase& c, const std::string& digest) {
  Settings settings = {{2, "OFF"}, {3, "OFF"}, {4, "DATE"},     {5, "OFF"},
                       {6, "OFF"}, {7, "OFF"}, {8, "DOSPASS "}, {9, "CFGPASS "}};
  settings[c.settingRecord] = "ON";
  settings[c.passwordRecord] = digest;
  return settings;
}

class SetupGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(SetupGuard, OffKeepsTheStoredPasswordOnAgainAsksANewOne) {
  const GuardCase& c = GetParam();
  const std::string oldDigest = zym::PasswordDigest("OLDPASS ");
  Settings settings = GuardOnWith(c, oldDigest);
  MenuDrive drive(&settings);

  std::string script = "wait 1\n";
  script += c.k == 4 ? OpenSetupTyping("oldpass") : kOpenSetup;
  script += ClickRow(c.k) + "wait 0.3\nshot off\nwait 1\n";
  script += ClickRow(c.k) + "wait 0.3\nshot asking\n";
  script += "type NewPass\nkey Enter\nwait 0.5\nshot on\n";
  sim::Result r = RunMenu(drive, script);
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;

  const sim::Shot& off = zymtest::ShotNamed(r, "off");
  EXPECT_FALSE(PanelShown(off));
  EXPECT_EQ(RowLabel(off, c.k), c.offLabel);
  EXPECT_EQ(RowLamp(off, c.k), 10);

  const sim::Shot& asking = zymtest::ShotNamed(r, "asking");
  EXPECT_TRUE(PanelShown(asking));
  EXPECT_EQ(zymtest::Cells(asking, 27, 28, 1), "\u2588");  // the field's first cell

  const sim::Shot& on = zymtest::ShotNamed(r, "on");
  EXPECT_FALSE(PanelShown(on));
  EXPECT_TRUE(SetupIsOpen(on));
  EXPECT_EQ(RowLabel(on, c.k), c.onLabel);
  EXPECT_EQ(RowLamp(on, c.k), 14);

  std::string file = drive.SettingsBytes();
  const std::string stored = drive.Record(c.passwordRecord);
  EXPECT_TRUE(zym::PasswordMatches("newpass ", stored));
  EXPECT_FALSE(zym::PasswordMatches("OLDPASS ", stored));
  Settings expected = settings;
  expected[c.passwordRecord] = stored;
  EXPECT_EQ(file, SettingsFileBytes(expected));
}

TEST_P(SetupGuard, SwitchedOffTheOldPasswordStaysInItsRecord) {
  const GuardCase& c = GetParam();
  const std::string oldDigest = zym::PasswordDigest("OLDPASS ");
  Settings settings = GuardOnWith(c, oldDigest);
  MenuDrive drive(&settings);

  std::string script = "wait 1\n";
  script += c.k == 4 ? OpenSetupTyping("oldpass") : kOpenSetup;
  script += ClickRow(c.k) + "wait 1.2\n" + ClickRow(6) + "wait 0.5\n";
  sim::Result r = RunMenu(drive, script);
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  Settings expected = settings;
  expected[c.settingRecord] = "OFF";
  EXPECT_EQ(drive.SettingsBytes(), SettingsFileBytes(expected));
}

INSTANTIATE_TEST_SUITE_P(
    BothGuards, SetupGuard,
    ::testing::Values(GuardCase{"Config", 4, 6, 9, "Password Config.  ON", "Password Config. OFF"},
                      GuardCase{"Dos", 5, 7, 8, "Password DOS      ON", "Password DOS     OFF"}),
    [](const ::testing::TestParamInfo<GuardCase>& test) { return test.param.name; });

// With the guard switched off the old password is never asked for: the
// setup screen opens straight from "Configuration".
TEST(SetupGuardOff, TheConfigurationCommandNoLongerAsks) {
  Settings settings = {
      {2, "OFF"}, {3, "OFF"}, {4, "DATE"},     {5, "OFF"},
      {6, "ON"},  {7, "OFF"}, {8, "DOSPASS "}, {9, zym::PasswordDigest("OLDPASS ")}};
  MenuDrive drive(&settings);
  sim::Result r =
      RunMenu(drive, "wait 1\n" + OpenSetupTyping("oldpass") + ClickRow(4) + "wait 1.2\n" +
                         ClickRow(6) + "wait 0.5\n" + kOpenSetup + "shot again\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  const sim::Shot& again = zymtest::ShotNamed(r, "again");
  EXPECT_FALSE(PanelShown(again));
  EXPECT_TRUE(SetupIsOpen(again));
  EXPECT_EQ(RowLabel(again, 4), "Password Config. OFF");
}

// A password kept in clear form from an older installation still opens
// the screen, typed in any case; set again, its record holds the digest.
TEST(SetupGuardClearForm, AcceptedThenReplacedByItsDigest) {
  Settings settings = {{2, "OFF"}, {3, "OFF"}, {4, "DATE"},     {5, "OFF"},
                       {6, "ON"},  {7, "OFF"}, {8, "DOSPASS "}, {9, "CfgPass1"}};
  MenuDrive drive(&settings);
  sim::Result r = RunMenu(
      drive, "wait 1\n" + OpenSetupTyping("cfgPASS1") + "shot opened\n" + ClickRow(4) +
                 "wait 1.2\n" + ClickRow(4) + "wait 0.3\ntype CfgPass1\nkey Enter\nwait 0.5\n" +
                 ClickRow(6) + "wait 0.5\n" + OpenSetupTyping("CFGPASS1") + "shot again\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_TRUE(SetupIsOpen(zymtest::ShotNamed(r, "opened")));
  EXPECT_TRUE(SetupIsOpen(zymtest::ShotNamed(r, "again")));
  const std::string stored = drive.Record(9);
  EXPECT_EQ(stored, zym::PasswordDigest("CfgPass1"));
  EXPECT_NE(zym::PasswordDigest("CfgPass1"), "CFGPASS1");
  EXPECT_EQ(drive.Record(6), "ON");
  EXPECT_EQ(drive.Record(8), "DOSPASS ");  // the other password is not touched
}

// ZYMMENU.CFG and zymmenu.cfg both on the drive (a copy tool lower-cased
// one): start-up and the setup screen use the same one, the first in byte
// order, so the guard switched on and its password land in one file and
// the screen opens with that password.
TEST(SetupGuardCaseTwins, TheGuardAndItsPasswordLandInTheSameFile) {
  Settings settings = {{2, "OFF"}, {3, "OFF"}, {4, "DATE"},     {5, "OFF"},
                       {6, "OFF"}, {7, "OFF"}, {8, "DOSPASS "}, {9, "CFGPASS "}};
  MenuDrive drive(&settings);
  const std::string twin = drive.c.Menu("zymmenu.cfg");
  zymtest::WriteBytes(twin, SettingsFileBytes(settings));
  sim::Result r = RunMenu(drive, std::string("wait 1\n") + kOpenSetup + ClickRow(4) +
                                     "wait 0.3\ntype NewPass\nkey Enter\nwait 0.5\n" + ClickRow(6) +
                                     "wait 0.5\n" + OpenSetupTyping("newpass") + "shot again\n");
  EXPECT_TRUE(SetupIsOpen(zymtest::ShotNamed(r, "again")));
  EXPECT_EQ(drive.Record(6), "ON");
  EXPECT_TRUE(zym::PasswordMatches("NEWPASS ", drive.Record(9)));
  EXPECT_EQ(zymtest::ReadBytes(twin), SettingsFileBytes(settings));
}

// A configuration password kept in clear form with Escape in it (a menu
// from an old PC) still opens the screen.
TEST(SetupGuardClearForm, AnyBytesOpenTheScreen) {
  Settings settings = {{2, "OFF"},
                       {3, "OFF"},
                       {4, "DATE"},
                       {5, "OFF"},
                       {6, "ON"},
                       {7, "OFF"},
                       {8, "DOSPASS "},
                       {9,
                        "\x1b"
                        "BC     "}};
  MenuDrive drive(&settings);
  sim::Result r = RunMenu(drive,
                          "wait 1\nclick 250 35\nwait 0.5\nkey 0x1B\ntype bc\n"
                          "key Enter\nwait 0.5\nshot opened\n");
  EXPECT_TRUE(SetupIsOpen(zymtest::ShotNamed(r, "opened")));
}

}  // namespace
}  // namespace setup_test

namespace setup_test {
namespace {

// Enter at once sets eight blanks as the password; what is stored is still
// a digest.
TEST(SetupNewPassword, EnterAtOnceStoresTheDigestOfEightBlanks) {
  Settings settings = {{2, "OFF"}, {3, "OFF"}, {4, "DATE"},     {5, "OFF"},
                       {6, "OFF"}, {7, "OFF"}, {8, "DOSPASS "}, {9, "CFGPASS "}};
  MenuDrive drive(&settings);
  sim::Result r = RunMenu(drive, std::string("wait 1\n") + kOpenSetup + ClickRow(5) +
                                     "wait 0.3\nkey Enter\nwait 0.5\nshot on\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_EQ(RowLabel(zymtest::ShotNamed(r, "on"), 5), "Password DOS      ON");
  const std::string stored = drive.Record(8);
  EXPECT_EQ(stored.size(), 8u);
  EXPECT_NE(stored, std::string(8, ' '));
  EXPECT_TRUE(zym::PasswordMatches(std::string(8, ' '), stored));
  EXPECT_EQ(drive.Record(7), "ON");
}

}  // namespace
}  // namespace setup_test
