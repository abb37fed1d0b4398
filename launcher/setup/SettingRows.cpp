/*
 * Holds the table behind the setup screen and the lookups that turn a click into a row and a
 * stored text into a label and lamp. The row number ties them together: it indexes the table and
 * also fixes the button's height on the screen, so the order of the entries is the order shown.
 */
#include "setup/SettingRows.h"

#include "files/MenuFiles.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

// Click rectangle of row k: kClickLeft < x < kClickRight and
// 148 + 16k < y < 162 + 16k.
constexpr int kClickLeft = 47;
constexpr int kClickRight = 278;
constexpr int ClickTop(int k) { return SetupButtonY(k) + 1; }
constexpr int ClickBottom(int k) { return SetupButtonY(k) + kButtonHeight - 1; }

}  // namespace

const std::array<SettingRow, kSettingRowCount> kSettingRows = {{
    {kSettingAutoDate, &SessionState::AutoDate, "AutoDate", &kOn, &kOff, kLampYellow, 0},
    {kSettingMemory, &SessionState::Memory, "Memory", &kOn, &kOff, kLampYellow, 0},
    // The Program row's lamp shows green for both values when drawn.
    {kSettingProgramColumn, &SessionState::ProgramColumn, "Program", &kFreq, &kDate, kLampGreen, 0},
    {kSettingScreenSavers, &SessionState::ScreenSavers, "Screen Savers", &kOn, &kOff, kLampYellow,
     0},
    {kSettingPasswordConfig, &SessionState::PasswordConfig, "Password Config.", &kOn, &kOff,
     kLampYellow, kSettingConfigPassword},
    {kSettingPasswordDos, &SessionState::PasswordDos, "Password DOS", &kOn, &kOff, kLampYellow,
     kSettingDosPassword},
}};

// With y = 165, row 0 ends before 162 and row 1 spans 165 to 177, so the result is 1; 162 to 164
// fall between the two and give kNoRow.
int SetupRowAt(int x, int y) {
  if (!(kClickLeft < x && x < kClickRight)) return kNoRow;
  for (int k = 0; k <= kMenuPrincipaleRow; ++k)
    if (ClickTop(k) < y && y < ClickBottom(k)) return k;
  return kNoRow;
}

std::string SettingLabel(const SettingRow& row, const std::string& value) {
  // "Memory" with "OFF" is padded to 17 characters, then takes the 3 of the value. The subtraction
  // is unsigned, so a value must not exceed 20 characters.
  return PadRight(row.name, kSetupLabelWidth - value.size()) + value;
}

int DrawnLamp(const SettingRow& row, const std::string& value) {
  if (value == *row.onValue) return row.lampWhenDrawnOn;
  if (row.passwordRecord != 0 && value != *row.offValue) return 0;
  return kLampGreen;
}

// Returns one of the row's constants, never a reference to the argument.
const std::string& ShownValue(const SettingRow& row, const std::string& value) {
  return value == *row.onValue ? *row.onValue : *row.offValue;
}

}  // namespace zym
