#include "maintenance/GroupSlots.h"

#include "files/MenuFiles.h"
#include "maintenance/RecordFlags.h"

namespace zym {

bool IsFreeGroupRecord(const std::string& record) { return FlagIs(record, kFlagFree); }
bool IsUsedGroupRecord(const std::string& record) { return FlagIs(record, kFlagInUse); }

std::optional<int> LowestFreeGroupSlot(SessionState& s) {
  // Read from the top down; every free slot found replaces the one before.
  std::optional<int> candidate;
  for (int n = kGroupCount; n >= kFirstMaintainedGroup; --n)
    if (IsFreeGroupRecord(ReadRecordText(s.GroupDirectory, n))) candidate = n;
  return candidate;
}

bool AnyGroupInUse(SessionState& s) {
  for (int n = kGroupCount; n >= kFirstMaintainedGroup; --n)
    if (IsUsedGroupRecord(ReadRecordText(s.GroupDirectory, n))) return true;
  return false;
}

}  // namespace zym
