// The password panel, the four checks and the stored form of passwords.
#pragma once

#include <string>

#include "session/SessionState.h"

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
// The stored form of a password: 8 bytes, never eight blanks.
std::string PasswordDigest(const std::string& typed);
// The comparison rule of typed text against a stored value.
bool PasswordMatches(const std::string& typed, const std::string& stored);

}  // namespace zym
