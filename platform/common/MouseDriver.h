// The mouse driver (interrupt 33h) of both machines: a small state machine
// over a plain struct. The back end delivers what the pointer and buttons
// did (MouseMoveTo, MousePress, ...) and hands the launcher's calls to
// MouseDriverCall; it draws or logs the cursor from `showCounter` itself.
//
// Functions: 0 reset (bx = buttons, 0 when no driver is installed), 1 show
// the cursor, 2 hide it (the driver counts hides and shows; never above 0),
// 3 read (bx = buttons, cx = x, dx = y), 4 set the position, 7 and 8 the
// horizontal and vertical range. Others leave the registers as they went in.
#pragma once

#include <cstdint>

#include "platform/Machine.h"
#include "platform/common/FrameBuffer.h"

namespace machine {

struct MouseDriver {
  bool installed = true;  // false: the vector leads nowhere
  int showCounter = -1;   // the cursor shows while 0; a reset leaves it hidden
  // Where the hand has put the pointer; the driver reports it held within
  // the range, so a narrowed and widened range shows it where it was.
  int x = kScreenWidth / 2, y = kScreenHeight / 2;
  int buttons = 0;  // bit 0 left, bit 1 right
  // Buttons pressed since the last read: a click shorter than one pass of
  // the caller's loop is still seen once, as on a slow machine.
  int latched = 0;
  int minX = 0, maxX = kScreenWidth - 1, minY = 0, maxY = kScreenHeight - 1;
};

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

void MouseDriverCall(MouseDriver* mouse, const RegisterBlock& in, RegisterBlock* out);
// What function 0 does to the driver: cursor hidden, the whole screen as
// range, no press latched. The pointer stays where the mouse is.
void MouseResetDriver(MouseDriver* mouse);

inline bool MouseCursorVisible(const MouseDriver& mouse) { return mouse.showCounter == 0; }
// What function 3 would answer now for the buttons.
inline int MouseReportedButtons(const MouseDriver& mouse) { return mouse.buttons | mouse.latched; }

// The position function 3 reports.
int MouseReportedX(const MouseDriver& mouse);
int MouseReportedY(const MouseDriver& mouse);

// Events of the pointer.
inline void MouseMoveTo(MouseDriver* mouse, int x, int y) {
  mouse->x = x;
  mouse->y = y;
}
// The buttons held now, as a whole (the scenario script's press and release).
inline void MouseSetButtons(MouseDriver* mouse, int buttons) { mouse->buttons = buttons; }
// One button went down or up (a window's events); a press is latched until
// the next read or until the back end forgets it.
inline void MousePress(MouseDriver* mouse, int button) {
  mouse->buttons |= button;
  mouse->latched |= button;
}
inline void MouseRelease(MouseDriver* mouse, int button) { mouse->buttons &= ~button; }
inline void MouseForgetPresses(MouseDriver* mouse) { mouse->latched = 0; }

}  // namespace machine
