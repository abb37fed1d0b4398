// PLACEHOLDER: replaced when this screen is built.
#include "input/Passwords.h"
namespace zym {
// Every check here refuses and nothing is drawn, so LaunchProgram returns RedrawWorkArea for a
// program in use whose password slot differs from kNoPassword.
void ShowPasswordPanel() {}
bool CheckConfigPassword(SessionState&) { return false; }
bool CheckDosPassword(SessionState&) { return false; }
bool CheckProgramPassword(SessionState&, const std::string&) { return false; }
void ConfirmProgramPassword(SessionState& s, const std::string&) { s.PasswordConfirmed = false; }
std::string PasswordDigest(const std::string& typed) { return typed; }
bool PasswordMatches(const std::string&, const std::string&) { return false; }
}  // namespace zym
