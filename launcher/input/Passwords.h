// The password panel and the four checks; the stored form of passwords
// they match against is files/PasswordForm.h.
#pragma once

#include <string>

#include "core/SessionState.h"
#include "files/PasswordForm.h"

namespace zym {

void ShowPasswordPanel();
// The caller has shown the panel. True when granted; on refusal the alarm
// has sounded and the command lamps are reset.
bool CheckConfigPassword(SessionState& s);
bool CheckDosPassword(SessionState& s);
// Shows the panel itself.
bool CheckProgramPassword(SessionState& s, const std::string& storedSlot);
// Sets PasswordConfirmed; no sound.
void ConfirmProgramPassword(SessionState& s, const std::string& storedSlot);
// Takes a password in the panel's masked field: 8 positions at row 27,
// column 28. The caller wipes it once used.
std::string TypePassword();

}  // namespace zym
