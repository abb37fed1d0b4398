#include "maintenance/ProgramSlots.h"

#include "files/MenuFiles.h"
#include "maintenance/ProgramRecords.h"

namespace zym {

RecordFile OpenGroupFile(int group) {
  return OpenRecordFile(GroupFileName(group), kGroupFileRecordLength);
}

std::optional<int> LowestFreeProgramSlot(const RecordFile& groupFile) {
  // From the top down; every free slot found replaces the one before.
  std::optional<int> candidate;
  for (int p = kProgramSlots; p >= 1; --p)
    if (!IsUsedProgramRecord(ReadRecordText(groupFile, p))) candidate = p;
  return candidate;
}

bool GroupHasPrograms(int group) {
  RecordFile file = OpenGroupFile(group);
  bool found = false;
  for (int p = kProgramSlots; p >= 1 && !found; --p)
    found = IsUsedProgramRecord(ReadRecordText(file, p));
  CloseRecordFile(&file);
  return found;
}

}  // namespace zym
