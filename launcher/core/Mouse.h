// The program-wide mouse register blocks, the driver's function numbers
// and the read of the mouse.
#pragma once

#include "core/SessionState.h"

namespace zym {

struct MouseReading {
  int buttons = 0;  // 1 is the left button alone
  int x = 0;        // 0 .. 639
  int y = 0;        // 0 .. 349
};

constexpr int kLeftButtonAlone = 1;

// Mouse driver functions.
constexpr int kMouseReset = 0;
constexpr int kMouseShowCursor = 1;
constexpr int kMouseHideCursor = 2;
constexpr int kMouseRead = 3;
constexpr int kMouseVerticalRange = 8;

// Calls the mouse driver with `function` through SessionState's blocks.
void CallMouseDriver(SessionState& s, int function, int cx = 0, int dx = 0);

// Function 3: the button state and position.
MouseReading ReadMouse(SessionState& s);

// For screens that open their own click loop: true once the left button has
// been seen up since the screen opened, so the press that opened the screen
// never also acts on it.
struct ClickGate {
  bool armed = false;
};
bool IsFreshClick(ClickGate& gate, const MouseReading& m);

}  // namespace zym
