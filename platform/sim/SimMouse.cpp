// The mouse driver of the simulated machine (interrupt 33h): a two-button
// mouse whose position and buttons the script sets, with the driver's own
// show/hide counter.
#include <algorithm>

#include "platform/Machine.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimState.h"

namespace machine {
namespace {

constexpr std::uint16_t kResetDone = 0xFFFF;
constexpr std::uint16_t kButtonCount = 2;

enum MouseFunction : std::uint16_t {
  kReset = 0,
  kShow = 1,
  kHide = 2,
  kRead = 3,
  kSetPosition = 4,
  kHorizontalRange = 7,
  kVerticalRange = 8,
};

void Show(sim::MouseDriver* mouse) {
  if (mouse->counter >= 0) return;  // never above 0
  if (++mouse->counter == 0) sim::LogEvent("cursor shown");
}

void Hide(sim::MouseDriver* mouse) {
  if (mouse->counter-- == 0) sim::LogEvent("cursor hidden");
}

int ClampedX(const sim::MouseDriver& m) { return std::clamp(m.x, m.minX, m.maxX); }
int ClampedY(const sim::MouseDriver& m) { return std::clamp(m.y, m.minY, m.maxY); }

void SetRange(int a, int b, int* low, int* high) {
  *low = std::min(a, b);
  *high = std::max(a, b);
}

}  // namespace

void MouseInterrupt(const RegisterBlock& in, RegisterBlock* out) {
  *out = in;
  sim::MouseDriver& mouse = sim::Sim().mouse;
  if (in.ax == kRead) sim::PollTick();
  if (!mouse.installed) {
    // No driver: the vector leads nowhere and the registers come back as
    // they went in, except that a reset finds no buttons.
    if (in.ax == kReset) out->bx = 0;
    return;
  }
  switch (in.ax) {
    case kReset:
      if (mouse.counter == 0) sim::LogEvent("cursor hidden");
      mouse.counter = -1;
      mouse.minX = 0;
      mouse.maxX = kScreenWidth - 1;
      mouse.minY = 0;
      mouse.maxY = kScreenHeight - 1;
      out->ax = kResetDone;
      out->bx = kButtonCount;
      break;
    case kShow:
      Show(&mouse);
      break;
    case kHide:
      Hide(&mouse);
      break;
    case kRead:
      out->bx = static_cast<std::uint16_t>(mouse.buttons);
      out->cx = static_cast<std::uint16_t>(ClampedX(mouse));
      out->dx = static_cast<std::uint16_t>(ClampedY(mouse));
      break;
    case kSetPosition:
      mouse.x = static_cast<std::int16_t>(in.cx);
      mouse.y = static_cast<std::int16_t>(in.dx);
      break;
    case kHorizontalRange:
      SetRange(static_cast<std::int16_t>(in.cx), static_cast<std::int16_t>(in.dx),
               &mouse.minX, &mouse.maxX);
      break;
    case kVerticalRange:
      SetRange(static_cast<std::int16_t>(in.cx), static_cast<std::int16_t>(in.dx),
               &mouse.minY, &mouse.maxY);
      break;
    default:
      break;
  }
}

}  // namespace machine
