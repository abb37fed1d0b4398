#include "session/ScreenSaver.h"

#include "core/Mouse.h"
#include "files/MenuFiles.h"
#include "platform/Machine.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"

namespace zym {

Next ScreenSaver(SessionState& s) {
  if (s.ScreenSavers != kOn) {
    // Out of reach until the mouse moves and the main loop sets it anew.
    s.IdleDeadline = DeadlineAfter(kSaverOffPostponement_s);
    return Next::MainLoop;
  }
  MouseReading m = ReadMouse(s);
  s.LastMouseX = static_cast<std::int16_t>(m.x);
  s.LastMouseY = static_cast<std::int16_t>(m.y);
  CallMouseDriver(s, kMouseHideCursor);
  FillRect(0, 0, 639, 349, kAttrBlack);
  // Only a movement or a key ends it; a click without movement does not,
  // and the clock is not kept while the screen is blank. A request to close
  // the window ends it too, for the main screen to answer.
  for (;;) {
    m = ReadMouse(s);
    if (m.x != s.LastMouseX || m.y != s.LastMouseY) break;
    if (!machine::DosReadKey().empty()) break;
    if (machine::DosClosePending()) break;
  }
  return Next::RedrawAll;
}

}  // namespace zym
