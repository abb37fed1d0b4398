// The mouse driver (interrupt 33h) over the window's pointer.
#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/Machine.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostState.h"

namespace machine {
namespace {

constexpr std::uint16_t kDriverPresent = 0xFFFF;
constexpr std::uint16_t kButtonCount = 2;

int ReportedButtons(const host::MouseDriver& m) {
  bool recent = SDL_GetTicks() - m.pressedAt_ms < host::kClickLatch_ms;
  return m.buttons | (recent ? m.pressedSinceRead : 0);
}

std::string MouseAnswer() {
  const host::MouseDriver& m = host::State().mouse;
  return std::to_string(ReportedButtons(m)) + ' ' + std::to_string(m.x) + ' ' +
         std::to_string(m.y);
}

}  // namespace

void MouseInterrupt(const RegisterBlock& in, RegisterBlock* out) {
  host::MouseDriver& m = host::State().mouse;
  *out = in;
  switch (in.ax) {
    case 0:
      m.showCounter = -1;
      m.minY = 0;
      m.maxY = kScreenHeight - 1;
      out->ax = kDriverPresent;
      out->bx = kButtonCount;
      break;
    case 1:
      if (m.showCounter < 0) ++m.showCounter;
      break;
    case 2:
      --m.showCounter;
      break;
    case 3:
      host::Poll(host::PollKind::Mouse, MouseAnswer);
      out->bx = static_cast<std::uint16_t>(ReportedButtons(m));
      m.pressedSinceRead = 0;
      out->cx = static_cast<std::uint16_t>(m.x);
      out->dx = static_cast<std::uint16_t>(m.y);
      break;
    case 8: {
      int low = std::clamp<int>(std::min(in.cx, in.dx), 0, kScreenHeight - 1);
      int high = std::clamp<int>(std::max(in.cx, in.dx), 0, kScreenHeight - 1);
      m.minY = low;
      m.maxY = high;
      m.y = std::clamp(m.y, low, high);
      break;
    }
    default:
      break;
  }
}

}  // namespace machine
