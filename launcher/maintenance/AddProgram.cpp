#include <optional>

#include "input/TextEntry.h"
#include "maintenance/DriveKey.h"
#include "maintenance/GroupSlots.h"
#include "maintenance/MaintenanceDialogs.h"
#include "maintenance/ProgramOperations.h"
#include "maintenance/ProgramRecords.h"
#include "maintenance/ProgramSlots.h"
#include "maintenance/SelectSlot.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

struct NewProgram {
  std::string title, drive, directory, command, passwordSlot;
};

// Each field after its prompt; there is no way back from here on.
NewProgram AskForProgram(SessionState& s) {
  NewProgram p;
  DrawPromptDialog(PromptDialog::ProgramTitle);
  EnterNewText(kEntryLength, kEntryRow, kEntryColumn, p.title);
  DrawPromptDialog(PromptDialog::HardDrive);
  p.drive = WaitForDriveKey(s);
  DrawPromptDialog(PromptDialog::Directory);
  EnterNewText(kEntryLength, kEntryRow, kEntryColumn, p.directory, FieldBytes::ScriptSafe);
  DrawPromptDialog(PromptDialog::Command);
  EnterNewText(kEntryLength, kEntryRow, kEntryColumn, p.command, FieldBytes::ScriptSafe);
  p.passwordSlot = TypePasswordSlot();
  return p;
}

}  // namespace

OperationEnd AddProgram(SessionState& s) {
  for (;;) {
    if (!AnyGroupInUse(s)) return OperationEnd::Refused;
    std::optional<int> group = SelectSlot(s, SlotVariant::AddProgramGroup);
    if (!group) return OperationEnd::Ran;
    RecordFile file = OpenGroupFile(*group);
    std::optional<int> slot = LowestFreeProgramSlot(file);
    if (!slot) {
      // A full group is not written to: the group list comes back.
      CloseRecordFile(&file);
      continue;
    }
    MouseCall(kMouseHideCursor);
    NewProgram p = AskForProgram(s);
    WriteRecordText(file, *slot,
                    NewProgramRecord(p.title, p.drive, p.directory, p.command, p.passwordSlot));
    CloseRecordFile(&file);
    MouseCall(kMouseShowCursor);
    return OperationEnd::Ran;
  }
}

}  // namespace zym
