// The setup screen's picture: the panel, its title, the credit strips and
// the seven buttons, drawn from the settings file.
#include "setup/SettingRows.h"
#include "setup/SetupScreen.h"
#include "toolkit/Draw.h"
#include "toolkit/MainFrame.h"

namespace zym {
namespace {

constexpr int kCreditStripCount = 7;
constexpr int kCreditLeft = 264;
constexpr int kCreditRight = 599;
constexpr int kCreditFirstColumn = 34;  // the strips' first text column
constexpr int kCreditColumns = 42;      // text columns the strips span

struct CreditLine {
  int colour;
  const char* text;
};

constexpr CreditLine kCreditLines[kCreditStripCount] = {
    {kAttrBlue, "ZYM Menu"},
    {kAttrBlue, "Version 2.60 E"},
    {kAttrBlack, "The mouse-driven program launcher"},
    {kAttrBlack, "Fifteen groups of fifteen programs"},
    {kAttrBlack, "Click a setting to change it;"},
    {kAttrBlack, "it is saved at once."},
    {kAttrBlack, "Menu Principale: back to the menu"},
};

void DrawCredits() {
  DrawSunkenPanel(262, 145, 601, 261);
  // Strip j lies level with setup row j and carries its text on that row's line.
  for (int j = 0; j < kCreditStripCount; ++j) {
    DrawRaisedPanel(kCreditLeft, SetupButtonY(j), kCreditRight, SetupButtonY(j) + kButtonHeight);
    const std::string text = kCreditLines[j].text;
    const int column = kCreditFirstColumn + (kCreditColumns - static_cast<int>(text.size())) / 2;
    PutText(kCreditLines[j].colour, SetupLabelRow(j), column, text);
  }
}

}  // namespace

void DrawSetupScreen(SessionState& s) {
  LightOpenCommand(kConfigurationButton);
  FillRect(0, kTopBarBottom, 639, 349, kAttrBlue);
  DrawRaisedPanel(30, 120, 609, 269);
  DrawSunkenPanel(38, 124, 601, 139);
  PutText(kAttrBlue, 17, 7, "Program Setup");
  DrawCredits();
  DrawSunkenPanel(38, 145, 252, 261);

  for (int k = 0; k < kSettingRowCount; ++k) {
    const SettingRow& row = SettingRowAt(k);
    const std::string value = ReadRecordText(s.SettingsFile, row.record);
    const int lamp = DrawnLamp(row, value);
    if (lamp == 0) continue;
    DrawButton(kSetupButtonX, SetupButtonY(k), kSetupButtonWidth, lamp);
    PutText(kAttrBlack, SetupLabelRow(k), kSetupLabelColumn,
            SettingLabel(row, ShownValue(row, value)));
  }
  DrawButton(kSetupButtonX, SetupButtonY(kMenuPrincipaleRow), kSetupButtonWidth, kLampGreen);
  PutText(kAttrBlack, SetupLabelRow(kMenuPrincipaleRow), kSetupLabelColumn, "Menu Principale");
}

}  // namespace zym
