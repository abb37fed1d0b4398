// Places on the screen: a button's corner, a box that takes clicks, and
// the height and pitch of buttons stacked one below another.
#pragma once

namespace zym {

// The top-left pixel of a button, as DrawButton and DrawLed take it.
struct ButtonPlace {
  int x;
  int y;
};

// A rectangle that takes clicks strictly inside its bounds.
struct ClickArea {
  int left, top, right, bottom;
  constexpr bool Holds(int x, int y) const {
    return left < x && x < right && top < y && y < bottom;
  }
};

// A button covers y .. y + 16; buttons stacked in a column share their
// edge row, one every 16 pixels (two text rows).
constexpr int kButtonHeight = 16;
constexpr int kRowPitch = kButtonHeight;

}  // namespace zym
