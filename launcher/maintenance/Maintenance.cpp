#include "maintenance/Maintenance.h"

#include "core/Mouse.h"
#include "maintenance/GroupOperations.h"
#include "maintenance/MaintenanceMenu.h"
#include "maintenance/ProgramOperations.h"
#include "toolkit/Clock.h"
#include "toolkit/MainFrame.h"

namespace zym {
namespace {

OperationEnd RunCommand(SessionState& s, MaintenanceCommand command) {
  switch (command) {
    case MaintenanceCommand::AddGroup: return AddGroup(s);
    case MaintenanceCommand::ModifyGroup: return RenameGroup(s);
    case MaintenanceCommand::DeleteGroup: return DeleteGroup(s);
    case MaintenanceCommand::AddProgram: return AddProgram(s);
    case MaintenanceCommand::ModifyProgram: return ModifyProgram(s);
    case MaintenanceCommand::DeleteProgram: return DeleteProgram(s);
    case MaintenanceCommand::ReturnToMain: break;
  }
  return OperationEnd::Refused;
}

// The menu's own loop; the screen saver is not armed while it waits.
MaintenanceCommand WaitForCommand(SessionState& s, ClickGate& gate) {
  for (;;) {
    KeepClockRunning(s.ClockText);
    MouseReading m = ReadMouse(s);
    MaintenanceCommand command;
    if (IsFreshClick(gate, m) && CommandAt(m.x, m.y, &command)) return command;
  }
}

}  // namespace

Next RunMaintenance(SessionState& s) {
  for (;;) {
    ShowMaintenanceMenu(s);
    // A new menu takes no click until the button has been seen up: the
    // press that opened it, or that ended an operation, picks nothing here.
    ClickGate gate;
    for (;;) {
      MaintenanceCommand command = WaitForCommand(s, gate);
      if (command == MaintenanceCommand::ReturnToMain) {
        ResetCommandLeds(s);
        return Next::RedrawWorkArea;
      }
      if (RunCommand(s, command) == OperationEnd::Ran) break;
    }
  }
}

}  // namespace zym
