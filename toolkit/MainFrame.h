// The main screen's fixed picture: the top bar with its title strip and
// six command buttons, the two list panels, and the command lamps.
#pragma once

#include "session/SessionState.h"

namespace zym {

struct ButtonPlace {
  int x;
  int y;
};

// The top bar's last row: RedrawWorkArea and the command screens clear
// the screen from here down.
constexpr int kTopBarBottom = 83;

constexpr int kCommandButtonWidth = 155;
constexpr int kListButtonWidth = 300;
constexpr int kGroupSlotX = 10;
constexpr int kProgramSlotX = 330;

constexpr ButtonPlace kEndOfSessionButton{10, 27};
constexpr ButtonPlace kExitToDosButton{10, 43};
constexpr ButtonPlace kDosShellButton{10, 59};
constexpr ButtonPlace kConfigurationButton{165, 27};
constexpr ButtonPlace kMaintenanceButton{165, 43};
constexpr ButtonPlace kHardwareButton{320, 59};

inline const char* const kTitleText = "ZYM Menu Version 2.60 E";

// The button's top y of list slot n (1 to 15), and its text row.
constexpr int SlotY(int n) { return 16 * n + 83; }
constexpr int SlotRow(int n) { return 2 * n + 12; }

void DrawMainFrame(SessionState& s);
void DrawGroupPanel();
void DrawProgramPanel();
void ResetCommandLeds(SessionState& s);

// All six command lamps red, then `open`'s lamp yellow: a command's own
// screen is open and the others cannot be used.
void LightOpenCommand(ButtonPlace open);

}  // namespace zym
