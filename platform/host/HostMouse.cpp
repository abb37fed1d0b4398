// The mouse driver (interrupt 33h) over the window's pointer: the window's
// events move it (HostEvents), a read polls them first.
#include <string>

#include "platform/Machine.h"
#include "platform/common/MouseDriver.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostState.h"

namespace machine {
namespace {

// A press the loop did not read within the latch time is forgotten.
void ForgetStalePresses() {
  host::HostState& s = host::State();
  if (host::MonotonicMilliseconds() - s.mousePressedAt_ms >= host::kClickLatch_ms)
    MouseForgetPresses(&s.mouse);
}

// Also what a read that slept until input answers on waking.
std::string MouseAnswer() {
  ForgetStalePresses();
  const MouseDriver& m = host::State().mouse;
  return std::to_string(MouseReportedButtons(m)) + ' ' + std::to_string(MouseReportedX(m)) + ' ' +
         std::to_string(MouseReportedY(m));
}

}  // namespace

void MouseInterrupt(const RegisterBlock& in, RegisterBlock* out) {
  constexpr std::uint16_t kRead = 3;
  if (in.ax == kRead) {
    host::Poll(host::PollKind::Mouse, MouseAnswer);
    ForgetStalePresses();
    if (DropUnaskedCloseRequest(&host::State().close, InputRead::Mouse)) DosBell();
  }
  MouseDriverCall(&host::State().mouse, in, out);
}

}  // namespace machine
