// The setup screen's loop: a click on a setting toggles it and stores it at
// once; "Menu Principale" or the time-out closes the screen.
#include "setup/SetupScreen.h"

#include "core/Mouse.h"
#include "files/MenuFiles.h"
#include "input/Passwords.h"
#include "platform/Machine.h"
#include "setup/SettingRows.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"
#include "toolkit/MainFrame.h"

namespace zym {
namespace {

constexpr int kSetupTimeout_s = 60;
constexpr double kToggleWait_s = 1.0;

// Closing the file puts the change on disk at once; the screen goes on with
// the file reopened.
void CommitSettings(SessionState& s) {
  CloseRecordFile(&s.SettingsFile);
  s.SettingsFile = OpenRecordFile(kSettingsReopenPath, kSettingsRecordLength);
}

// Switches row k's setting to its other value, shows it and stores it.
// True when the setting is now on.
bool ToggleSetting(SessionState& s, int k) {
  const SettingRow& row = SettingRowAt(k);
  std::string& value = s.*row.value;
  const bool nowOn = value != *row.onValue;
  const std::string& newValue = nowOn ? *row.onValue : *row.offValue;
  DrawLed(kSetupButtonX, SetupButtonY(k), nowOn ? kLampYellow : kLampGreen);
  value = newValue;
  // On disk before the label changes; the file is reopened after it.
  WriteRecordText(s.SettingsFile, row.record, newValue);
  CloseRecordFile(&s.SettingsFile);
  PutText(kAttrBlack, SetupLabelRow(k), kSetupLabelColumn, SettingLabel(row, newValue));
  s.SettingsFile = OpenRecordFile(kSettingsReopenPath, kSettingsRecordLength);
  return nowOn;
}

// Asks for the new password of a guard just switched on and stores its
// digest in `record`.
void EnterNewPassword(SessionState& s, int record) {
  CallMouseDriver(s, kMouseHideCursor);
  ShowPasswordPanel();
  std::string typed = TypePassword();
  std::string digest = PasswordDigest(typed);
  machine::WipeSecret(&typed);
  WriteRecordText(s.SettingsFile, record, digest);
  // A guard stored as on must not outlive its password on disk.
  CommitSettings(s);
  CallMouseDriver(s, kMouseShowCursor);
}

void OpenScreen(SessionState& s) {
  CallMouseDriver(s, kMouseHideCursor);
  DrawSetupScreen(s);
  s.IdleDeadline = DeadlineAfter(kSetupTimeout_s);
  CallMouseDriver(s, kMouseShowCursor);
}

// One opening of the screen, polled without pause. Returns kNoRow when the
// screen closes, or the row of a password guard just switched on.
int RunOpening(SessionState& s) {
  ClickGate gate;  // the press that opened the screen does not count
  for (;;) {
    KeepClockRunning(s.ClockText);
    // Not wrapped at midnight: a deadline past the day's end is never met.
    if (machine::DosTimeOfDay() >= s.IdleDeadline) return kNoRow;
    const MouseReading m = ReadMouse(s);
    if (!IsFreshClick(gate, m)) continue;
    const int k = SetupRowAt(m.x, m.y);
    if (k == kNoRow) continue;
    if (k == kMenuPrincipaleRow) return kNoRow;
    const bool nowOn = ToggleSetting(s, k);
    if (nowOn && SettingRowAt(k).passwordRecord != 0) return k;
    // A held button toggles again once a second; a key ends the wait.
    machine::DosWaitOrKey(kToggleWait_s);
  }
}

}  // namespace

Next SetupScreen(SessionState& s) {
  for (;;) {
    OpenScreen(s);
    const int k = RunOpening(s);
    if (k == kNoRow) break;
    EnterNewPassword(s, SettingRowAt(k).passwordRecord);
  }
  ResetCommandLeds(s);
  return Next::RedrawWorkArea;
}

}  // namespace zym
