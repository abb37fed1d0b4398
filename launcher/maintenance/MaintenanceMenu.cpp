#include "maintenance/MaintenanceMenu.h"

#include "maintenance/GroupSlots.h"
#include "maintenance/MaintenanceLayout.h"
#include "toolkit/Draw.h"
#include "toolkit/MainFrame.h"

namespace zym {
namespace {

struct MenuButton {
  MaintenanceCommand command;
  const char* label;
};

// Top to bottom.
constexpr MenuButton kMenuButtons[] = {
    {MaintenanceCommand::AddGroup, "Add a Group"},
    {MaintenanceCommand::ModifyGroup, "Modify a Group"},
    {MaintenanceCommand::DeleteGroup, "Delete a Group"},
    {MaintenanceCommand::AddProgram, "Add a Program"},
    {MaintenanceCommand::ModifyProgram, "Modify Program"},
    {MaintenanceCommand::DeleteProgram, "Delete Program"},
    {MaintenanceCommand::ReturnToMain, "Return to Main"},
};

constexpr int kMenuButtonX = 231;
constexpr int kMenuButtonWidth = 183;
constexpr int kMenuFirstButtonY = 147;
constexpr int kMenuFirstLabelRow = 20;
constexpr int kMenuLabelColumn = 34;

// A command answers from 248 to 397 across.
constexpr int kMenuClickLeft = 248, kMenuClickRight = 397;

constexpr int MenuButtonY(int k) { return kMenuFirstButtonY + kRowPitch * k; }

int ButtonIndex(MaintenanceCommand command) { return static_cast<int>(command); }

}  // namespace

void DrawMaintenanceMenu() {
  LightOpenCommand(kMaintenanceButton);
  FillRect(kWorkAreaLeft, kWorkAreaTop, kWorkAreaRight, kWorkAreaBottom, kAttrBlue);
  DrawRaisedPanel(210, 130, 435, 275);
  DrawSunkenPanel(229, 145, 416, 261);
  int k = 0;
  for (const MenuButton& b : kMenuButtons) {
    DrawButton(kMenuButtonX, MenuButtonY(k), kMenuButtonWidth, kLampGreen);
    PutText(kAttrBlack, kMenuFirstLabelRow + 2 * k, kMenuLabelColumn, b.label);
    ++k;
  }
}

void ShowMaintenanceMenu(SessionState& s) {
  MouseCall(kMouseHideCursor);
  DrawMaintenanceMenu();
  if (!LowestFreeGroupSlot(s))
    DrawLed(kMenuButtonX, MenuButtonY(ButtonIndex(MaintenanceCommand::AddGroup)), kLampRed);
  if (!AnyGroupInUse(s)) {
    DrawLed(kMenuButtonX, MenuButtonY(ButtonIndex(MaintenanceCommand::ModifyGroup)), kLampRed);
    DrawLed(kMenuButtonX, MenuButtonY(ButtonIndex(MaintenanceCommand::DeleteGroup)), kLampRed);
  }
  MouseCall(kMouseShowCursor);
}

bool CommandAt(int x, int y, MaintenanceCommand* command) {
  if (x < kMenuClickLeft || x > kMenuClickRight) return false;
  int k = 0;
  for (const MenuButton& b : kMenuButtons) {
    if (InButtonBand(MenuButtonY(k), y)) {
      *command = b.command;
      return true;
    }
    ++k;
  }
  return false;
}

}  // namespace zym
