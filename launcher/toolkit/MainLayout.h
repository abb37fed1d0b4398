// The main screen's places: the top bar, the six command buttons, the two
// lists' slots, and the click boxes that lie inside them. The drawing
// (toolkit/MainFrame, groups/) and the hit tests (session/MainLoop) both
// take them from here.
#pragma once

#include "toolkit/Places.h"

namespace zym {

// The top bar's last row: RedrawWorkArea and the command screens clear
// the screen from here down.
constexpr int kTopBarBottom = 83;

constexpr int kCommandButtonWidth = 155;
constexpr ButtonPlace kEndOfSessionButton{10, 27};
constexpr ButtonPlace kExitToDosButton{10, 43};
constexpr ButtonPlace kDosShellButton{10, 59};
constexpr ButtonPlace kConfigurationButton{165, 27};
constexpr ButtonPlace kMaintenanceButton{165, 43};
constexpr ButtonPlace kHardwareButton{320, 59};

// A command's click box: the button's face between its highlight and
// shadow rows, up to its shadow column, from `leftInset` pixels right of
// its edge. The left edges are each column's own: past the lamp's middle
// in the first column (20), past the lamp in the second (25), and on the
// lamp's recess for "Hardware" (6).
constexpr ClickArea CommandClickArea(ButtonPlace b, int leftInset) {
  return {b.x + leftInset, b.y + 1, b.x + kCommandButtonWidth - 1, b.y + kButtonHeight - 1};
}
constexpr ClickArea kEndOfSessionArea = CommandClickArea(kEndOfSessionButton, 20);
constexpr ClickArea kExitToDosArea = CommandClickArea(kExitToDosButton, 20);
constexpr ClickArea kDosShellArea = CommandClickArea(kDosShellButton, 20);
constexpr ClickArea kConfigurationArea = CommandClickArea(kConfigurationButton, 25);
constexpr ClickArea kMaintenanceArea = CommandClickArea(kMaintenanceButton, 25);
constexpr ClickArea kHardwareArea = CommandClickArea(kHardwareButton, 6);

// The lists: fifteen slots each, stacked from y 99.
constexpr int kListSlotCount = 15;
constexpr int kListButtonWidth = 300;
constexpr int kGroupSlotX = 10;
constexpr int kProgramSlotX = 330;
constexpr int kFirstListSlotY = 99;

// The button's top y of list slot n (1 to 15), and its text row.
constexpr int SlotY(int n) { return kFirstListSlotY + kRowPitch * (n - 1); }
constexpr int SlotRow(int n) { return 2 * n + 12; }

// A list's click box: below the first slot's top edge to above the last
// slot's bottom edge, from `leftInset` right of the slots' edge (past the
// lamp) to their right outline.
constexpr ClickArea ListClickArea(int slotX, int leftInset) {
  return {slotX + leftInset, SlotY(1) + 1, slotX + kListButtonWidth,
          SlotY(kListSlotCount) + kButtonHeight - 1};
}
constexpr ClickArea kGroupListArea = ListClickArea(kGroupSlotX, 25);
constexpr ClickArea kProgramListArea = ListClickArea(kProgramSlotX, 20);

// The slot under y, for a y inside a list's click box (so the division
// floors): 1 for y 101 to 115, 2 for 116 to 131, ... 15 for 324 to 337.
constexpr int ListRowAt(int y) { return (y - kGroupListArea.top) / kRowPitch + 1; }

static_assert(kExitToDosArea.left == 30 && kExitToDosArea.top == 44 &&
              kExitToDosArea.right == 164 && kExitToDosArea.bottom == 58);
static_assert(kHardwareArea.left == 326 && kHardwareArea.right == 474);
static_assert(kGroupListArea.left == 35 && kGroupListArea.top == 100 &&
              kGroupListArea.right == 310 && kGroupListArea.bottom == 338);
static_assert(kProgramListArea.left == 350 && kProgramListArea.right == 630);
static_assert(ListRowAt(115) == 1 && ListRowAt(116) == 2 && ListRowAt(337) == 15);

}  // namespace zym
