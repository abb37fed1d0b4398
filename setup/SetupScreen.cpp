// PLACEHOLDER: replaced when this screen is built.
#include "setup/SetupScreen.h"
#include "toolkit/MainFrame.h"
namespace zym {
Next SetupScreen(SessionState& s) { ResetCommandLeds(s); return Next::RedrawWorkArea; }
void DrawSetupScreen(SessionState&) {}
}  // namespace zym
