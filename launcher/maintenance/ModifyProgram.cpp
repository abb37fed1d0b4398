#include <optional>

#include "core/Mouse.h"
#include "files/MenuFiles.h"
#include "input/Passwords.h"
#include "input/TextEntry.h"
#include "maintenance/DriveKey.h"
#include "maintenance/MaintenanceDialogs.h"
#include "maintenance/MaintenanceLayout.h"
#include "maintenance/ProgramOperations.h"
#include "maintenance/ProgramRecords.h"
#include "maintenance/ProgramSlots.h"
#include "maintenance/SelectSlot.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

enum class DialogButton { Title, HardDrive, Directory, Command, Password, Quit };

struct ButtonBand {
  DialogButton button;
  int index;  // from the top; "Last Access" (4) and "Freq. Access" (6) take no click
};

constexpr ButtonBand kClickable[] = {
    {DialogButton::Title, 0},   {DialogButton::HardDrive, 1}, {DialogButton::Directory, 2},
    {DialogButton::Command, 3}, {DialogButton::Password, 5},  {DialogButton::Quit, 7},
};

constexpr int kClickLeft = 161, kClickRight = 306;

bool ButtonAt(int x, int y, DialogButton* button) {
  if (x < kClickLeft || x > kClickRight) return false;
  for (const ButtonBand& b : kClickable) {
    if (InButtonBand(kModifyFirstButtonY + kRowPitch * b.index, y)) {
      *button = b.button;
      return true;
    }
  }
  return false;
}

void ShowValues(const std::string& record) {
  struct Value {
    int row;
    std::string text;
  };
  const Value values[] = {
      {20, FieldText(record, kNameField)},      {22, FieldText(record, kDriveField)},
      {24, FieldText(record, kDirectoryField)}, {26, FieldText(record, kCommandField)},
      {28, FieldText(record, kDateField)},      {30, PasswordAsterisks(PasswordSlot(record))},
      {32, FieldText(record, kCountField)},
  };
  MouseCall(kMouseHideCursor);
  for (const Value& v : values) PutText(kAttrBlack, v.row, kModifyValueColumn, v.text);
  MouseCall(kMouseShowCursor);
}

DialogButton WaitForButton(SessionState& s) {
  // The press that opened the dialog must not also press one of its buttons.
  ClickGate gate;
  for (;;) {
    KeepClockRunning(s.ClockText);
    MouseReading m = ReadMouse(s);
    DialogButton button;
    if (IsFreshClick(gate, m) && ButtonAt(m.x, m.y, &button)) return button;
  }
}

void WriteBack(const RecordFile& file, int slot, ProgramField field, const std::string& value) {
  WriteRecordText(file, slot, WithProgramField(ReadRecordText(file, slot), field, value));
}

// A damaged record's short field is padded: the entry fields always see the
// field's full width.
void EditTextField(const RecordFile& file, int slot, const std::string& record, PromptDialog dialog,
                   ProgramField field) {
  MouseCall(kMouseHideCursor);
  DrawPromptDialog(dialog);
  std::string text = PaddedField(record, SpanOf(field));
  // Both fields it edits reach the launch script.
  EditText(kEntryLength, kEntryRow, kEntryColumn, text, FieldBytes::ScriptSafe);
  WriteBack(file, slot, field, text);
  MouseCall(kMouseShowCursor);
}

void ChangePassword(SessionState& s, const RecordFile& file, int slot, const std::string& record) {
  MouseCall(kMouseHideCursor);
  // Unpadded: a slot cut short is guarded, and its confirmation cannot pass.
  std::string stored = PasswordSlot(record);
  if (IsGuardedSlot(stored)) {
    ConfirmProgramPassword(s, stored);
    if (!s.PasswordConfirmed) {
      MouseCall(kMouseShowCursor);
      return;
    }
  }
  WriteBack(file, slot, ProgramField::Password, TypePasswordSlot());
  MouseCall(kMouseShowCursor);
}

// Shows the program, runs one change, and again, until "Quit".
void RunModifyDialog(SessionState& s, const RecordFile& file, int slot) {
  for (;;) {
    std::string record = ReadRecordText(file, slot);
    DrawModifyProgramDialog();
    ShowValues(record);
    switch (WaitForButton(s)) {
      case DialogButton::Title: {
        // The title dialog hides and shows the cursor itself; the title is
        // edited with the cursor shown.
        DrawPromptDialog(PromptDialog::ProgramTitle);
        std::string title = PaddedField(record, kNameField);
        EditText(kEntryLength, kEntryRow, kEntryColumn, title);
        WriteBack(file, slot, ProgramField::Title, title);
        break;
      }
      case DialogButton::HardDrive:
        MouseCall(kMouseHideCursor);
        DrawPromptDialog(PromptDialog::HardDrive);
        WriteBack(file, slot, ProgramField::Drive, WaitForDriveKey(s));
        MouseCall(kMouseShowCursor);
        break;
      case DialogButton::Directory:
        EditTextField(file, slot, record, PromptDialog::Directory, ProgramField::Directory);
        break;
      case DialogButton::Command:
        EditTextField(file, slot, record, PromptDialog::Command, ProgramField::Command);
        break;
      case DialogButton::Password: ChangePassword(s, file, slot, record); break;
      case DialogButton::Quit: return;
    }
  }
}

}  // namespace

OperationEnd ModifyProgram(SessionState& s) {
  std::optional<int> group = SelectSlot(s, SlotVariant::ModifyProgramGroup);
  if (!group) return OperationEnd::Ran;
  if (!GroupHasPrograms(*group)) return OperationEnd::Ran;
  RecordFile file = OpenGroupFile(*group);
  std::optional<int> slot = SelectSlot(s, SlotVariant::ModifyProgramProgram, &file);
  if (slot) RunModifyDialog(s, file, *slot);
  CloseRecordFile(&file);
  return OperationEnd::Ran;
}

}  // namespace zym
