#include "maintenance/MaintenanceDialogs.h"

#include "maintenance/MaintenanceLayout.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

struct PromptLine {
  const char* text;
  int column;
};

struct PromptText {
  PromptLine line1;    // row 20, black
  PromptLine line2;    // row 21, black
  PromptLine example;  // row 22, blue
};

constexpr int kPromptLine1Row = 20;
constexpr int kPromptLine2Row = 21;
constexpr int kPromptExampleRow = 22;

PromptText TextOf(PromptDialog dialog) {
  switch (dialog) {
    case PromptDialog::NewGroupName:
      return {{"Enter the new", 32}, {"Name for this group", 30}, {"EX: DOS Utilities", 28}};
    case PromptDialog::RenameGroup:
      return {{"Enter the New Name", 30}, {"for this Group", 32}, {"EX: Disk Utilities", 28}};
    case PromptDialog::ProgramTitle:
      return {{"Enter of this", 30}, {"program.", 33}, {"EX: Pirate Quest V2.1", 28}};
    case PromptDialog::HardDrive:
      return {{"Select the proper", 31}, {"Hard Drive", 33}, {"EX: C or D", 33}};
    case PromptDialog::Directory:
      return {{"Enter the Name of", 30}, {"Directory", 33}, {"EX: GAMES\\APOGEE", 30}};
    case PromptDialog::Command:
      return {{"Enter the Name of", 30}, {"Main Program", 33}, {"EX: PIRATE /APG1", 30}};
  }
  return {};
}

struct ModifyButton {
  const char* label;
  int lamp;
};

// Top to bottom; "Last Access" and "Freq. Access" only label their boxes.
constexpr ModifyButton kModifyButtons[] = {
    {"Program", kLampGreen},    {"Hard Drive", kLampGreen}, {"Directory", kLampGreen},
    {"EXE or COM", kLampGreen}, {"Last Access", kLampRed},  {"Password", kLampCyan},
    {"Freq. Access", kLampRed}, {"Quit", kLampGreen},
};

constexpr int kModifyButtonX = 160;
constexpr int kModifyButtonWidth = 147;
constexpr int kModifyLabelColumn = 25;
constexpr int kValueBoxes = 7;

}  // namespace

void DrawPromptDialog(PromptDialog dialog) {
  const bool ownsCursor = dialog == PromptDialog::ProgramTitle;
  if (ownsCursor) MouseCall(kMouseHideCursor);
  DrawEntryPanel();
  PromptText text = TextOf(dialog);
  PutText(kAttrBlack, kPromptLine1Row, text.line1.column, text.line1.text);
  PutText(kAttrBlack, kPromptLine2Row, text.line2.column, text.line2.text);
  PutText(kAttrBlue, kPromptExampleRow, text.example.column, text.example.text);
  if (ownsCursor) MouseCall(kMouseShowCursor);
}

void DrawSelectionScreen() {
  FillRect(kWorkAreaLeft, kWorkAreaTop, kWorkAreaRight, kWorkAreaBottom, kAttrBlue);
  DrawRaisedPanel(80, 90, 560, 300);
  DrawSunkenPanel(100, 100, 540, 140);  // the prompt strip
  DrawSunkenPanel(100, 145, 310, 277);
  DrawSunkenPanel(334, 145, 540, 277);
  for (int slot = 1; slot <= kLeftColumnSlots; ++slot)
    DrawButton(kLeftSlotX, SlotButtonY(slot), kLeftSlotWidth, kLampRed);
  for (int slot = kLeftColumnSlots + 1; slot <= kListSlots; ++slot)
    DrawButton(kRightSlotX, SlotButtonY(slot), kRightSlotWidth, kLampRed);
  DrawButton(kRightSlotX, kCancelButtonY, kRightSlotWidth, kLampGreen);
  PutText(kAttrBlack, kCancelLabelRow, kCancelLabelColumn, "Cancel");
}

void DrawModifyProgramDialog() {
  MouseCall(kMouseHideCursor);
  FillRect(kWorkAreaLeft, kWorkAreaTop, kWorkAreaRight, kWorkAreaBottom, kAttrBlue);
  DrawRaisedPanel(140, 110, 515, 289);
  for (int k = 0; k < kValueBoxes; ++k)
    DrawSunkenPanel(313, 148 + kRowPitch * k, 496, 162 + kRowPitch * k);
  DrawSunkenPanel(158, 123, 498, 139);
  PutText(kAttrBlue, 17, 30, "Modifying a Program");
  DrawSunkenPanel(158, 145, 309, 277);
  int k = 0;
  for (const ModifyButton& b : kModifyButtons) {
    DrawButton(kModifyButtonX, kModifyFirstButtonY + kRowPitch * k, kModifyButtonWidth, b.lamp);
    PutText(kAttrBlack, kModifyFirstLabelRow + 2 * k, kModifyLabelColumn, b.label);
    ++k;
  }
  MouseCall(kMouseShowCursor);
}

}  // namespace zym
