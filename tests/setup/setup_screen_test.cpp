// The setup screen as it opens, and the ways its clicks are taken or not.
#include <gtest/gtest.h>

#include "tests/setup/SetupScenario.h"
#include "tests/support/Lamps.h"

namespace setup_test {
namespace {

using namespace zymtest::lamp;  // kYellow, kGreen, kCyan, kRed
// Runs the menu in the simulator with scripted clicks and keys, then checks the shots the script
// took and, in most tests, the settings left on the drive. Settings maps record numbers to their
// text, and MenuDrive holds the file before and after the run. Each test first asserts that the
// script was used up, because a run that ended early may lack the shots read next. The last suite
// plays one way of leaving the screen with four sets of password settings.
constexpr int kFace = 7;        // light grey panel face
constexpr int kBlack = 0;       // outlines as displayed

// Record 6 is OFF, so the plain opening clicks get in without a password. The two passwords are
// padded with a blank to eight characters, the length of a stored one.
Settings Mixed() {
  return {{2, "ON"},  {3, "OFF"}, {4, "FREQ"},     {5, "ON"},
          {6, "OFF"}, {7, "ON"},  {8, "DOSPASS "}, {9, "CFGPASS "}};
}

TEST(SetupScreenDrawing, PanelButtonsLabelsAndLamps) {
  Settings settings = Mixed();
  MenuDrive drive(&settings);
  sim::Result r = RunMenu(drive, std::string("wait 1\n") + kOpenSetup + "shot setup\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  const sim::Shot& shot = zymtest::ShotNamed(r, "setup");

  EXPECT_TRUE(SetupIsOpen(shot));
  const char* labels[] = {"AutoDate          ON", "Memory           OFF", "Program         FREQ",
                          "Screen Savers     ON", "Password Config. OFF", "Password DOS      ON"};
  // The Program row shows green for FREQ as the screen opens.
  const int lamps[] = {kYellow, kGreen, kGreen, kYellow, kGreen, kYellow};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(RowLabel(shot, k), labels[k]) << k;
    EXPECT_EQ(RowLamp(shot, k), lamps[k]) << k;
    // The outline lies outside the click rectangle: row 0 is drawn from y 147 to 163 but takes
    // clicks only from 149 to 161.
    EXPECT_EQ(shot.ColourAt(40, 147 + 16 * k), kBlack) << k;  // button outline
    EXPECT_EQ(shot.ColourAt(250, 163 + 16 * k), kBlack) << k;
  }
  EXPECT_EQ(zymtest::Cells(shot, 32, 11, 15), "Menu Principale");
  EXPECT_EQ(RowLamp(shot, 6), kGreen);

  // The panel, the title strip and the credit strips.
  EXPECT_EQ(shot.ColourAt(30, 120), kBlack);
  // Together with the point (30, 120) above, this pins two opposite corners of the panel, and x 29
  // below is the first column outside it.
  EXPECT_EQ(shot.ColourAt(609, 269), kBlack);
  EXPECT_EQ(shot.ColourAt(29, 200), 1);  // blue around the panel
  EXPECT_EQ(shot.ColourAt(39, 125), 8);  // the title strip's shadow edge
  for (int j = 0; j < 7; ++j) EXPECT_EQ(shot.ColourAt(264, 150 + 16 * j), kBlack) << j;
  std::string credits;
  // The strips are 16 pixels apart, which is two text rows, so rows 20, 22 and on to 32 are read.
  // Joining them lets the searches below succeed whichever strip holds the text.
  for (int j = 0; j < 7; ++j) credits += zymtest::Cells(shot, 20 + 2 * j, 34, 42) + "\n";
  EXPECT_NE(credits.find("ZYM Menu"), std::string::npos) << credits;
  EXPECT_NE(credits.find("2.60 E"), std::string::npos) << credits;

  // The top bar: every command red but the open one.
  CommandLamps top = CommandLampColours(shot);
  EXPECT_EQ(top.configuration, kYellow);
  for (int lamp : {top.endOfSession, top.exitToDos, top.dosShell, top.maintenance, top.hardware})
    EXPECT_EQ(lamp, kRed);
}

TEST(SetupScreenDrawing, EmptySettingsFileShowsOffAndNoPasswordRows) {
  // An empty map gives a settings file without records, unlike the null pointer in the next test,
  // which gives no file.
  Settings none;
  MenuDrive drive(&none);
  sim::Result r =
      RunMenu(drive, std::string("wait 1\n") + kOpenSetup + "shot setup\n" + ClickRow(4) +
                         "wait 0.3\ntype first\nkey Enter\n"
                         "wait 0.5\nshot after\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  const sim::Shot& shot = zymtest::ShotNamed(r, "setup");
  EXPECT_EQ(RowLabel(shot, 0), "AutoDate         OFF");
  EXPECT_EQ(RowLabel(shot, 1), "Memory           OFF");
  EXPECT_EQ(RowLabel(shot, 2), "Program         DATE");
  EXPECT_EQ(RowLabel(shot, 3), "Screen Savers    OFF");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(RowLamp(shot, k), kGreen) << k;
  // A password row with no stored value is left undrawn, yet it still takes clicks, as the second
  // half of this test shows.
  for (int k = 4; k < 6; ++k) {  // no button, no label: the bare panel face
    EXPECT_EQ(RowLabel(shot, k), std::string(20, ' ')) << k;
    EXPECT_EQ(RowLamp(shot, k), kFace) << k;
    EXPECT_EQ(shot.ColourAt(40, 155 + 16 * k), kFace) << k;  // no left outline
  }

  // A click on the empty row switched it on and asked for the password.
  const sim::Shot& after = zymtest::ShotNamed(r, "after");
  EXPECT_EQ(RowLabel(after, 4), "Password Config.  ON");
  EXPECT_EQ(RowLamp(after, 4), kYellow);
  EXPECT_EQ(RowLabel(after, 5), std::string(20, ' '));
  std::string file = drive.SettingsBytes();
  // Storing the password in record 9 stretches the file to nine records of 30 bytes, 270 in all.
  // The records skipped on the way must read as zeros.
  ASSERT_EQ(file.size(), 9u * 30u);
  EXPECT_EQ(file.substr(0, 150), std::string(150, '\0'));  // records 1 to 5 untouched
  EXPECT_EQ(RecordOf(file, 6), SettingsRecordBytes("ON"));
  EXPECT_EQ(RecordOf(file, 7), std::string(30, '\0'));
  EXPECT_EQ(RecordOf(file, 8), std::string(30, '\0'));
  // Five letters were typed, but the stored password has the full eight characters.
  EXPECT_EQ(drive.Record(9).size(), 8u);
}

TEST(SetupScreenDrawing, MissingSettingsFileIsCreatedOnTheFirstToggle) {
  // The null pointer means that no settings file exists when the menu starts. Row 1 is stored in
  // record 3, so its first write leaves 60 zero bytes in front.
  MenuDrive drive(nullptr);
  sim::Result r =
      RunMenu(drive, std::string("wait 1\n") + kOpenSetup + ClickRow(1) + "wait 0.5\nshot after\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_EQ(RowLabel(zymtest::ShotNamed(r, "after"), 1), "Memory            ON");
  // Records 1 and 2 were never written.
  EXPECT_EQ(drive.SettingsBytes(), std::string(60, '\0') + SettingsRecordBytes("ON"));
}

// The button stays down for 2.5 seconds over the Memory row, longer than the one-second repeat of
// a held button. The row may change only after a release and a new press, otherwise opening the
// screen could alter a setting by accident.
TEST(SetupScreenClicks, ThePressThatOpenedTheScreenDoesNotToggle) {
  Settings settings = Mixed();
  MenuDrive drive(&settings);
  // Pressed on "Configuration" and dragged, still held, onto Memory.
  sim::Result r = RunMenu(drive,
                          "wait 1\nmove 250 35\npress\nwait 0.3\nmove 150 171\nwait 2.5\n"
                          "shot held\nrelease\nwait 0.2\npress\nwait 0.3\nshot pressed\n"
                          "release\nwait 1\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_EQ(RowLabel(zymtest::ShotNamed(r, "held"), 1), "Memory           OFF");
  EXPECT_EQ(RowLabel(zymtest::ShotNamed(r, "pressed"), 1), "Memory            ON");
  EXPECT_EQ(drive.Record(3), "ON");
}

TEST(SetupScreenClicks, RightOrBothButtonsAreIgnored) {
  Settings settings = Mixed();
  MenuDrive drive(&settings);
  // The presses last 1.5 seconds, so a late reaction would show too. The last one is on row 6,
  // where a left click would leave the screen. Comparing the whole file proves that no other
  // record was touched either.
  sim::Result r = RunMenu(drive, std::string("wait 1\n") + kOpenSetup +
                                     "move 150 155\npress right\nwait 1.5\nrelease\nwait 0.2\n"
                                     "press both\nwait 1.5\nrelease\nwait 0.2\n"
                                     "move 150 251\npress right\nwait 0.5\nrelease\nwait 0.2\n"
                                     "shot after\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  const sim::Shot& shot = zymtest::ShotNamed(r, "after");
  EXPECT_EQ(RowLabel(shot, 0), "AutoDate          ON");
  EXPECT_TRUE(SetupIsOpen(shot));  // still open
  EXPECT_EQ(drive.SettingsBytes(), SettingsFileBytes(settings));
}

TEST(SetupScreenClicks, ClicksBesideTheButtonsDoNothing) {
  Settings settings = Mixed();
  MenuDrive drive(&settings);
  // Left of the click rectangles, between two rows, on a credit strip.
  sim::Result r = RunMenu(drive, std::string("wait 1\n") + kOpenSetup +
                                     "click 47 155\nwait 0.2\nclick 150 163\nwait 0.2\n"
                                     "click 400 155\nwait 0.2\nclick 150 140\nwait 0.2\n"
                                     "shot after\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_TRUE(SetupIsOpen(zymtest::ShotNamed(r, "after")));
  EXPECT_EQ(drive.SettingsBytes(), SettingsFileBytes(settings));
}

// One way through the setup screen and the lamps expected on the main screen afterwards. The
// script parts are joined in the order opening, toggles, click on "Menu Principale".
struct LampCase {
  const char* name;
  std::string configBefore, dosBefore;
  std::string opening;  // script that opens the screen
  std::string toggles;  // script on the screen before "Menu Principale"
  // "Exit to DOS" and the DOS shell share exitLamp, since the one setting in record 7 governs
  // both.
  int exitLamp, configLamp;
};

// GoogleTest finds this overload by its name and prints the case name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const LampCase& c, std::ostream* os) { *os << c.name; }

class SetupLeaving : public ::testing::TestWithParam<LampCase> {};

TEST_P(SetupLeaving, MainScreenLampsFollowTheNewPasswordSettings) {
  const LampCase& c = GetParam();
  Settings settings = {{2, "OFF"},          {3, "OFF"},       {4, "DATE"},     {5, "OFF"},
                       {6, c.configBefore}, {7, c.dosBefore}, {8, "DOSPASS "}, {9, "CFGPASS "}};
  MenuDrive drive(&settings);
  sim::Result r =
      RunMenu(drive, "wait 1\n" + c.opening + c.toggles + ClickRow(6) + "wait 0.5\nshot main\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  const sim::Shot& shot = zymtest::ShotNamed(r, "main");
  CommandLamps top = CommandLampColours(shot);
  // These three commands have no password setting, so they turn from red back to green in every
  // case.
  EXPECT_EQ(top.endOfSession, kGreen);
  EXPECT_EQ(top.exitToDos, c.exitLamp);
  EXPECT_EQ(top.dosShell, c.exitLamp);
  EXPECT_EQ(top.configuration, c.configLamp);
  EXPECT_EQ(top.maintenance, kGreen);
  EXPECT_EQ(top.hardware, kGreen);
  // The work area is the main screen's again.
  EXPECT_EQ(zymtest::Cells(shot, 14, 7, 7), "Zymware");
  EXPECT_FALSE(SetupIsOpen(shot));
}

// The first wait lets the password prompt appear before the typing starts, and the second lets the
// setup screen come back before the next click.
const std::string kNewPassword = "wait 0.3\ntype abc\nkey Enter\nwait 0.5\n";

// Cyan marks a command whose password setting is ON. Switching off brings up no prompt, so those
// clicks need 1.2 seconds between them to outlast the one-second wait after a toggle.
// "BothSwitchedOff" starts with the guard on and must type its password to get in.
INSTANTIATE_TEST_SUITE_P(
    AfterMenuPrincipale, SetupLeaving,
    ::testing::Values(LampCase{"NothingChanged", "OFF", "OFF", kOpenSetup, "", kGreen, kGreen},
                      LampCase{"BothSwitchedOn", "OFF", "OFF", kOpenSetup,
                               ClickRow(5) + kNewPassword + ClickRow(4) + kNewPassword, kCyan,
                               kCyan},
                      LampCase{"DosSwitchedOn", "OFF", "OFF", kOpenSetup,
                               ClickRow(5) + kNewPassword, kCyan, kGreen},
                      LampCase{"BothSwitchedOff", "ON", "ON", OpenSetupTyping("cfgpass"),
                               ClickRow(5) + "wait 1.2\n" + ClickRow(4) + "wait 1.2\n", kGreen,
                               kGreen}),
    [](const ::testing::TestParamInfo<LampCase>& test) { return test.param.name; });

}  // namespace
}  // namespace setup_test
