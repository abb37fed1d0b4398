/*
 * Paints the main screen and keeps its command lamps in step with the password settings. Those
 * come from records of `s.SettingsFile` and are not cached here, so the full redraw and the lamp
 * reset each work from a fresh read and share the same rules for turning settings into lamp
 * colours. Drawing goes from back to front: area fill, raised panel, sunken strips, then buttons
 * with their labels.
 */
#include "toolkit/MainFrame.h"

#include "files/MenuFiles.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

// The lamp of a password-guarded command: 10 for "OFF", 11 for "ON", and
// 0 (leave it) for anything else.
int GuardedLamp(const std::string& setting) {
  if (setting == kOff) return kLampGreen;
  if (setting == kOn) return kLampCyan;
  return 0;
}

void DrawCommandButton(ButtonPlace b, int lamp, int row, int column, const char* label) {
  DrawButton(b.x, b.y, kCommandButtonWidth, lamp);
  PutText(kAttrBlack, row, column, label);
}

struct PasswordSettings {
  std::string config;
  std::string dos;
  bool maintenanceGuarded;
};

// The guard's own record is read only when `config` is "ON"; with any other value the answer is
// false whatever that record holds. The caller passes `config` in, so ReadPasswordSettings can use
// one read of it for two fields.
bool GuardsMaintenance(SessionState& s, const std::string& config) {
  return config == kOn && ReadRecordText(s.SettingsFile, kSettingMaintenanceGuard) == kOn;
}

// Read afresh from the file each time: the setup screen may just have
// changed them.
PasswordSettings ReadPasswordSettings(SessionState& s) {
  std::string config = ReadRecordText(s.SettingsFile, kSettingPasswordConfig);
  return {config, ReadRecordText(s.SettingsFile, kSettingPasswordDos),
          GuardsMaintenance(s, config)};
}

int MaintenanceLamp(const PasswordSettings& settings) {
  return settings.maintenanceGuarded ? kLampCyan : kLampGreen;
}

}  // namespace

void DrawMainFrame(SessionState& s) {
  // The cursor is hidden until the last stroke, so that the mouse driver does not later restore
  // old pixels over the new picture.
  MouseCall(kMouseHideCursor);
  PasswordSettings settings = ReadPasswordSettings(s);
  FillRect(0, 0, 639, 349, kAttrBlue);
  DrawRaisedPanel(0, 0, 639, kTopBarBottom);
  DrawSunkenPanel(8, 3, 631, 19);
  PutText(kAttrBlue, 2, 3, kTitleText);
  DrawSunkenPanel(8, 25, 631, 77);
  DrawCommandButton(kEndOfSessionButton, kLampGreen, 5, 7, "End of Session");
  // A lamp of 0 counts as false here, so a setting that is neither "OFF" nor "ON" leaves both DOS
  // buttons undrawn.
  if (int lamp = GuardedLamp(settings.dos)) {
    DrawCommandButton(kExitToDosButton, lamp, 7, 7, "Exit to DOS");
    DrawCommandButton(kDosShellButton, lamp, 9, 7, "DOS Shell");
  }
  if (int lamp = GuardedLamp(settings.config))
    DrawCommandButton(kConfigurationButton, lamp, 5, 26, "Configuration");
  DrawCommandButton(kMaintenanceButton, MaintenanceLamp(settings), 7, 26, "Maintenance");
  DrawCommandButton(kHardwareButton, kLampGreen, 9, 46, "Hardware");
  MouseCall(kMouseShowCursor);
}

void DrawGroupPanel() {
  MouseCall(kMouseHideCursor);
  DrawRaisedPanel(0, 92, 639, 346);
  DrawSunkenPanel(8, 97, 312, 341);
  // Slot 1 stands outside the loop for its green lamp and fixed name: it lies at y 99, text row
  // 14, and slot 2 follows at y 115, row 16.
  DrawButton(kGroupSlotX, SlotY(1), kListButtonWidth, kLampGreen);
  PutText(kAttrBlue, SlotRow(1), 7, "Zymware");
  PutText(kAttrRed, SlotRow(1), 34, "Items");
  for (int n = 2; n <= kListSlotCount; ++n) {
    DrawButton(kGroupSlotX, SlotY(n), kListButtonWidth, kLampRed);
    PutText(kAttrRed, SlotRow(n), 34, "Items");
  }
  MouseCall(kMouseShowCursor);
}

void DrawProgramPanel() {
  MouseCall(kMouseHideCursor);
  DrawSunkenPanel(328, 97, 632, 341);
  for (int n = 1; n <= kListSlotCount; ++n)
    DrawButton(kProgramSlotX, SlotY(n), kListButtonWidth, kLampRed);
  MouseCall(kMouseShowCursor);
}

void ResetCommandLeds(SessionState& s) {
  PasswordSettings settings = ReadPasswordSettings(s);
  DrawLed(kEndOfSessionButton.x, kEndOfSessionButton.y, kLampGreen);
  DrawLed(kMaintenanceButton.x, kMaintenanceButton.y, MaintenanceLamp(settings));
  DrawLed(kHardwareButton.x, kHardwareButton.y, kLampGreen);
  if (int lamp = GuardedLamp(settings.dos)) {
    DrawLed(kExitToDosButton.x, kExitToDosButton.y, lamp);
    DrawLed(kDosShellButton.x, kDosShellButton.y, lamp);
  }
  if (int lamp = GuardedLamp(settings.config))
    DrawLed(kConfigurationButton.x, kConfigurationButton.y, lamp);
}

bool MaintenanceGuarded(SessionState& s) {
  return GuardsMaintenance(s, ReadRecordText(s.SettingsFile, kSettingPasswordConfig));
}

void LightOpenCommand(ButtonPlace open) {
  for (ButtonPlace b : {kEndOfSessionButton, kExitToDosButton, kDosShellButton,
                        kConfigurationButton, kMaintenanceButton, kHardwareButton})
    DrawLed(b.x, b.y, kLampRed);
  // This must follow the loop, which has just painted the open command's lamp red with the others.
  DrawLed(open.x, open.y, kLampYellow);
}

}  // namespace zym
