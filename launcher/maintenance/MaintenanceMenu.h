// The maintenance menu panel and its seven command buttons.
#pragma once

#include "core/SessionState.h"

namespace zym {

enum class MaintenanceCommand {
  AddGroup,
  ModifyGroup,
  DeleteGroup,
  AddProgram,
  ModifyProgram,
  DeleteProgram,
  ReturnToMain,
};

// The top frame's lamps (Maintenance yellow, the rest red) and the panel
// with its seven green buttons.
void DrawMaintenanceMenu();

// The whole menu as shown on entry and after every operation: the panel,
// then the group buttons red where no slot allows them.
void ShowMaintenanceMenu(SessionState& s);

// The command under a click at (x, y), if any.
bool CommandAt(int x, int y, MaintenanceCommand* command);

}  // namespace zym
