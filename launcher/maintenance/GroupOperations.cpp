#include "maintenance/GroupOperations.h"

#include "files/MenuFiles.h"
#include "input/TextEntry.h"
#include "maintenance/GroupSlots.h"
#include "maintenance/MaintenanceDialogs.h"
#include "maintenance/RecordFlags.h"
#include "maintenance/SelectSlot.h"
#include "toolkit/Draw.h"

namespace zym {

std::string GroupRecordFor(const std::string& name) {
  return PadRight(name, kNameField.width) + kFlagInUse;
}

std::string DeletedGroupRecord(const std::string& stored) {
  return WithField(WithField(stored, kNameField, ""), kInUseField, kFlagFree);
}

OperationEnd AddGroup(SessionState& s) {
  std::optional<int> slot = LowestFreeGroupSlot(s);
  if (!slot) return OperationEnd::Refused;
  MouseCall(kMouseHideCursor);
  DrawPromptDialog(PromptDialog::NewGroupName);
  std::string name;
  EnterNewText(kEntryLength, kEntryRow, kEntryColumn, name);
  WriteRecordText(s.GroupDirectory, *slot, GroupRecordFor(name));
  MouseCall(kMouseShowCursor);
  return OperationEnd::Ran;
}

OperationEnd RenameGroup(SessionState& s) {
  // No test first: with no group in use the list opens and only "Cancel"
  // answers.
  std::optional<int> slot = SelectSlot(s, SlotVariant::ModifyGroup);
  if (!slot) return OperationEnd::Ran;
  MouseCall(kMouseHideCursor);
  DrawPromptDialog(PromptDialog::RenameGroup);
  // A damaged record's short name is padded: the field is edited over all
  // its 21 positions.
  std::string name = PaddedField(ReadRecordText(s.GroupDirectory, *slot), kNameField);
  EditText(kEntryLength, kEntryRow, kEntryColumn, name);
  WriteRecordText(s.GroupDirectory, *slot, GroupRecordFor(name));
  MouseCall(kMouseShowCursor);
  return OperationEnd::Ran;
}

OperationEnd DeleteGroup(SessionState& s) {
  if (!AnyGroupInUse(s)) return OperationEnd::Refused;
  std::optional<int> slot = SelectSlot(s, SlotVariant::DeleteGroup);
  if (!slot) return OperationEnd::Ran;
  std::string stored = ReadRecordText(s.GroupDirectory, *slot);
  WriteRecordText(s.GroupDirectory, *slot, DeletedGroupRecord(stored));
  return OperationEnd::Ran;
}

}  // namespace zym
