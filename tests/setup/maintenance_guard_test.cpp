// The setting that guards Maintenance with the configuration password
// (settings record 10): off in every settings file that lacks it, and on
// it asks as Configuration asks, while Password Config. is ON.
#include <gtest/gtest.h>

#include "input/Passwords.h"
#include "tests/setup/SetupScenario.h"

namespace setup_test {
namespace {

constexpr int kPanelRow = 21, kPanelColumn = 28;
// The leading blank counts: PanelShown compares exactly these 20 cells.
const char* const kPanelCaption = " Enter your Password";
const char* const kOpenMaintenance = "click 250 51\nwait 0.5\n";
constexpr int kLampGreen = 10, kLampCyan = 11;

bool PanelShown(const sim::Shot& shot) {
  return zymtest::Cells(shot, kPanelRow, kPanelColumn, 20) == kPanelCaption;
}

bool MaintenanceShown(const sim::Shot& shot) {
  return zymtest::Cells(shot, 20, 34, 11) == "Add a Group";
}

// Builds records 2 to 9, with record 9 holding the digest of the configuration password. A null
// guard adds no record 10, so the file ends after the ninth; any other value makes it ten records
// long.
Settings WithGuards(const std::string& passwordConfig, const char* guard) {
  Settings settings = {
      {2, "OFF"},          {3, "OFF"}, {4, "DATE"},     {5, "OFF"},
      {6, passwordConfig}, {7, "OFF"}, {8, "DOSPASS "}, {9, zym::PasswordDigest("CFGPASS ")}};
  if (guard != nullptr) settings[10] = guard;
  return settings;
}

// Each case takes one shot before the click, for the lamp, and one after it, where either the
// panel or the Maintenance screen must show, not both.
TEST(MaintenanceGuard, AsksOnlyWhenItAndPasswordConfigAreOn) {
  struct Case {
    const char* name;
    std::string passwordConfig;
    const char* guard;  // record 10; nullptr: a nine-record file from before it
    // Also decides the lamp expected on the main screen: cyan when Maintenance will ask, green
    // when it opens directly.
    bool asks;
  } cases[] = {
      {"nine records", "ON", nullptr, false},
      {"guard off", "ON", "OFF", false},
      {"guard on", "ON", "ON", true},
      {"guard on, Password Config. off", "OFF", "ON", false},
      {"guard in lower case", "ON", "on", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = WithGuards(c.passwordConfig, c.guard);
    MenuDrive drive(&settings);
    sim::Result r =
        RunMenu(drive, std::string("wait 1\nshot main\n") + kOpenMaintenance + "shot clicked\n");
    ASSERT_EQ(r.status, 3) << r.error;
    EXPECT_EQ(CommandLampColours(zymtest::ShotNamed(r, "main")).maintenance,
              c.asks ? kLampCyan : kLampGreen);
    const sim::Shot& clicked = zymtest::ShotNamed(r, "clicked");
    EXPECT_EQ(PanelShown(clicked), c.asks);
    EXPECT_EQ(MaintenanceShown(clicked), !c.asks);
    // The file must keep its exact bytes, so a nine-record file may not gain a tenth record merely
    // by being used.
    EXPECT_EQ(drive.SettingsBytes(), SettingsFileBytes(settings));
  }
}

// Both guards are on in each case, so only the typed text decides. "cfgpass" opens the screen
// although the digest was made from "CFGPASS ", in capitals and padded to eight characters.
TEST(MaintenanceGuard, TheConfigurationPasswordOpensItAndAWrongOneDoesNot) {
  struct Case {
    const char* typed;
    bool opens;
  } cases[] = {{"cfgpass", true}, {"wrong", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Settings settings = WithGuards("ON", "ON");
    MenuDrive drive(&settings);
    std::string script = std::string("wait 1\n") + kOpenMaintenance;
    // With nothing typed the line is left out, and Enter alone answers the panel.
    if (*c.typed) script += std::string("type ") + c.typed + "\n";
    // The long wait lets the panel go away after a refused password too, since it must be gone in
    // every case.
    script += "key Enter\nwait 12\nshot after\n";
    sim::Result r = RunMenu(drive, script);
    ASSERT_EQ(r.status, 3) << r.error;
    const sim::Shot& after = zymtest::ShotNamed(r, "after");
    EXPECT_EQ(MaintenanceShown(after), c.opens);
    EXPECT_FALSE(PanelShown(after));
  }
}

}  // namespace
}  // namespace setup_test
