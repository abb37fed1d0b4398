/*
 * Answers the launcher's mouse calls from a plain struct that the back end's pointer events
 * update. Position and range are stored apart and meet only when a position is reported, so the
 * order in which they change doesn't matter.
 */
#include "platform/common/MouseDriver.h"

#include <algorithm>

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

// A range as the driver takes it: either order, held to the screen.
void SetRange(std::uint16_t a, std::uint16_t b, int screenSize, int* low, int* high) {
  // Registers carry signed 16-bit values: 700 and 0xFFFB (-5) across a width of 640 give 0 to 639.
  // Sorting keeps low <= high, which std::clamp needs when a position is reported.
  const int first = static_cast<std::int16_t>(a), second = static_cast<std::int16_t>(b);
  *low = std::clamp(std::min(first, second), 0, screenSize - 1);
  *high = std::clamp(std::max(first, second), 0, screenSize - 1);
}

}  // namespace

int MouseReportedX(const MouseDriver& mouse) { return std::clamp(mouse.x, mouse.minX, mouse.maxX); }
int MouseReportedY(const MouseDriver& mouse) { return std::clamp(mouse.y, mouse.minY, mouse.maxY); }

void MouseResetDriver(MouseDriver* mouse) {
  mouse->showCounter = -1;
  mouse->latched = 0;
  mouse->minX = 0;
  mouse->maxX = kScreenWidth - 1;
  mouse->minY = 0;
  mouse->maxY = kScreenHeight - 1;
}

void MouseDriverCall(MouseDriver* mouse, const RegisterBlock& in, RegisterBlock* out) {
  *out = in;
  if (!mouse->installed) {
    // ax goes back as it came, without the 0xFFFF of a reset that was answered.
    if (in.ax == kReset) out->bx = 0;
    return;
  }
  switch (in.ax) {
    case kReset:
      MouseResetDriver(mouse);
      out->ax = kResetDone;
      out->bx = kButtonCount;
      break;
    case kShow:
      // Two hides need two shows before the cursor is back.
      if (mouse->showCounter < 0) ++mouse->showCounter;
      break;
    case kHide: --mouse->showCounter; break;
    case kRead:
      out->bx = static_cast<std::uint16_t>(MouseReportedButtons(*mouse));
      out->cx = static_cast<std::uint16_t>(MouseReportedX(*mouse));
      out->dx = static_cast<std::uint16_t>(MouseReportedY(*mouse));
      // Cleared only after bx has taken the latched presses, so each is reported by one read.
      mouse->latched = 0;
      break;
    case kSetPosition:
      MouseMoveTo(mouse, static_cast<std::int16_t>(in.cx), static_cast<std::int16_t>(in.dx));
      break;
    case kHorizontalRange: SetRange(in.cx, in.dx, kScreenWidth, &mouse->minX, &mouse->maxX); break;
    case kVerticalRange: SetRange(in.cx, in.dx, kScreenHeight, &mouse->minY, &mouse->maxY); break;
    default: break;
  }
}

}  // namespace machine
