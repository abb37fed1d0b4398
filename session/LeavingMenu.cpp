// PLACEHOLDER: replaced when this screen is built.
#include "session/LeavingMenu.h"
#include "toolkit/MainFrame.h"
namespace zym {
Next ExitToDos(SessionState&) { return Next::EndProgram; }
Next EndOfSession(SessionState& s) { ResetCommandLeds(s); return Next::RedrawWorkArea; }
void DosShell(SessionState&) {}
}  // namespace zym
