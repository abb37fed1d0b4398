// PLACEHOLDER: replaced when this screen is built.
#include "session/ScreenSaver.h"
#include "session/MainLoop.h"
namespace zym {
Next ScreenSaver(SessionState& s) { s.IdleDeadline = DeadlineAfter(kSaverOffPostponement_s); return Next::MainLoop; }
}  // namespace zym
