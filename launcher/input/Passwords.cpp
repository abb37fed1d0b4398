#include "input/Passwords.h"

#include <cstddef>
#include <utility>

#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "input/TextEntry.h"
#include "platform/Machine.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"
#include "toolkit/EntryPanel.h"
#include "toolkit/MainFrame.h"

namespace zym {
namespace {

constexpr std::size_t kPasswordLength = kStoredPasswordLength;
constexpr int kAlarmChirps = 25;

// The alarm (the clock keeps running through it) and the lamps back. A
// request to close the window cuts it short, for the main screen to answer.
void RefusePassword(SessionState& s) {
  for (int i = 0; i < kAlarmChirps && !machine::DosClosePending(); ++i) PlayChirp(s.ClockText);
  ResetCommandLeds(s);
}

// Compares, forgets both texts, and refuses aloud.
bool GrantOrRefuse(SessionState& s, std::string typed, std::string stored) {
  bool granted = PasswordMatches(typed, stored);
  machine::WipeSecret(&typed);
  machine::WipeSecret(&stored);
  if (!granted) RefusePassword(s);
  return granted;
}

bool CheckSettingsPassword(SessionState& s, int record) {
  std::string typed = TypePassword();
  // Read only now: the stored value is whatever the file holds at this moment.
  return GrantOrRefuse(s, std::move(typed), ReadRecordText(s.SettingsFile, record));
}

}  // namespace

std::string TypePassword() {
  std::string typed;
  EnterSecretText(static_cast<int>(kPasswordLength), kEntryRow, kEntryColumn, typed);
  return typed;
}

void ShowPasswordPanel() {
  DrawEntryPanel();
  PutText(kAttrBlack, 21, 28, " Enter your Password");
}

bool CheckConfigPassword(SessionState& s) {
  return CheckSettingsPassword(s, kSettingConfigPassword);
}

bool CheckDosPassword(SessionState& s) { return CheckSettingsPassword(s, kSettingDosPassword); }

bool CheckProgramPassword(SessionState& s, const std::string& storedSlot) {
  ShowPasswordPanel();
  return GrantOrRefuse(s, TypePassword(), storedSlot);
}

void ConfirmProgramPassword(SessionState& s, const std::string& storedSlot) {
  ShowPasswordPanel();
  std::string typed = TypePassword();
  s.PasswordConfirmed = PasswordMatches(typed, storedSlot);
  machine::WipeSecret(&typed);
}

}  // namespace zym
