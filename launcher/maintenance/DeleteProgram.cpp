#include <optional>

#include "maintenance/ProgramOperations.h"
#include "maintenance/ProgramRecords.h"
#include "maintenance/ProgramSlots.h"
#include "maintenance/SelectSlot.h"

namespace zym {

OperationEnd DeleteProgram(SessionState& s) {
  std::optional<int> group = SelectSlot(s, SlotVariant::DeleteProgramGroup);
  if (!group) return OperationEnd::Ran;
  if (!GroupHasPrograms(*group)) return OperationEnd::Ran;
  RecordFile file = OpenGroupFile(*group);
  std::optional<int> slot = SelectSlot(s, SlotVariant::DeleteProgramProgram, &file);
  if (slot) WriteRecordText(file, *slot, DeletedProgramRecord(ReadRecordText(file, *slot)));
  CloseRecordFile(&file);
  return OperationEnd::Ran;
}

}  // namespace zym
