// The mouse driver (interrupt 33h) over the window's pointer: the window's
// events move it (HostEvents), a read polls them first.
#include <SDL.h>

#include <string>

#include "platform/Machine.h"
#include "platform/common/MouseDriver.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostState.h"

namespace machine {
namespace {

// Buttons pressed or let go together reach the window as separate events
// a moment apart: a read between them would see one button alone, a
// click nobody made. A read that finds one button held, a moment after a
// button went down or up, waits that moment for the other.
constexpr Uint32 kChordGap_ms = 3;

bool OneButtonHeld(const MouseDriver& m) {
  return m.buttons == kLeftButton || m.buttons == kRightButton;
}

void AwaitChord() {
  host::PumpEvents();
  const host::HostState& s = host::State();
  while (OneButtonHeld(s.mouse)) {
    Uint32 since = SDL_GetTicks() - s.mouseButtonChangedAt_ms;
    if (since >= kChordGap_ms) return;
    host::SleepUntilInputOr((kChordGap_ms - since) / 1000.0);
  }
}

// A press the loop did not read within the latch time is forgotten.
void ForgetStalePresses() {
  host::HostState& s = host::State();
  if (SDL_GetTicks() - s.mousePressedAt_ms >= host::kClickLatch_ms) MouseForgetPresses(&s.mouse);
}

// Also what a read that slept until input answers on waking.
std::string MouseAnswer() {
  AwaitChord();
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
  }
  MouseDriverCall(&host::State().mouse, in, out);
}

}  // namespace machine
