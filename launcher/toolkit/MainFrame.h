// The main screen's fixed picture: the top bar with its title strip and
// six command buttons, the two list panels, and the command lamps.
#pragma once

#include "core/SessionState.h"
#include "toolkit/MainLayout.h"

namespace zym {

inline const char* const kTitleText = "ZYM Menu Version 2.60 E";

void DrawMainFrame(SessionState& s);
void DrawGroupPanel();
void DrawProgramPanel();
void ResetCommandLeds(SessionState& s);

// Whether Maintenance asks for the configuration password: the setting that
// guards it is "ON" and so is Password Config., read afresh from the file.
bool MaintenanceGuarded(SessionState& s);

// All six command lamps red, then `open`'s lamp yellow: a command's own
// screen is open and the others cannot be used.
void LightOpenCommand(ButtonPlace open);

}  // namespace zym
