// Places shared by the maintenance screens and their click loops.
#pragma once

#include "toolkit/Places.h"

namespace zym {

// Every maintenance screen clears the work area below the top frame.
constexpr int kWorkAreaLeft = 0;
constexpr int kWorkAreaTop = 88;
constexpr int kWorkAreaRight = 639;
constexpr int kWorkAreaBottom = 349;

// A button at y answers a click from y + 2 to y + 14: its top and bottom
// edge rows take none.
constexpr bool InButtonBand(int buttonY, int y) { return buttonY + 2 <= y && y <= buttonY + 14; }

// The list screen: slots 1 to 8 on the left, 9 to 15 and "Cancel" on the
// right.
constexpr int kListSlots = 15;
constexpr int kLeftColumnSlots = 8;
constexpr int kLeftSlotX = 102;
constexpr int kLeftSlotWidth = 206;
constexpr int kRightSlotX = 336;
constexpr int kRightSlotWidth = 201;
constexpr int kFirstSlotY = 147;
constexpr int kCancelButtonY = 259;
constexpr int kCancelLabelRow = 34;
constexpr int kCancelLabelColumn = 47;

constexpr int SlotButtonX(int slot) { return slot <= kLeftColumnSlots ? kLeftSlotX : kRightSlotX; }
constexpr int SlotButtonY(int slot) {
  int k = slot <= kLeftColumnSlots ? slot - 1 : slot - kLeftColumnSlots - 1;
  return kFirstSlotY + kRowPitch * k;
}

// The "Modifying a Program" dialog: buttons from y 147, labels from row
// 20, values at column 41 of the label rows.
constexpr int kModifyFirstButtonY = 147;
constexpr int kModifyFirstLabelRow = 20;
constexpr int kModifyValueColumn = 41;

}  // namespace zym
