// The mouse driver of the simulated machine (interrupt 33h): a two-button
// mouse whose position and buttons the script sets. Each read is a poll of
// the virtual clock; each change of the cursor's visibility is an event.
#include "platform/Machine.h"
#include "platform/common/MouseDriver.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimState.h"

namespace machine {

void MouseInterrupt(const RegisterBlock& in, RegisterBlock* out) {
  constexpr std::uint16_t kRead = 3;
  MouseDriver& mouse = sim::Sim().mouse;
  if (in.ax == kRead) {
    sim::PollTick();
    if (DropUnaskedCloseRequest(&sim::Sim().close, InputRead::Mouse)) DosBell();
  }
  const bool wasVisible = MouseCursorVisible(mouse);
  MouseDriverCall(&mouse, in, out);
  if (MouseCursorVisible(mouse) != wasVisible)
    sim::LogEvent(wasVisible ? "cursor hidden" : "cursor shown");
}

}  // namespace machine
