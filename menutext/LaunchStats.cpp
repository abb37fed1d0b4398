/*
 * Carries launch dates and counts from the current menu into an imported one, slot by slot, so
 * that replacing the menu does not reset them.
 */
#include "menutext/LaunchStats.h"

#include "menutext/RecordForms.h"

namespace zym::menutext {

void KeepLaunchStats(const MenuImage& current, MenuImage* imported) {
  for (int group = 1; group <= kGroupCount; ++group) {
    std::optional<std::string>& file = imported->File(GroupFileIndex(group));
    const std::optional<std::string>& before = current.File(GroupFileIndex(group));
    if (!file || !before) continue;
    for (int slot = 1; slot <= kProgramSlots; ++slot) {
      ProgramFields now, then;
      if (!ReadProgramRecord(RecordOf(*file, kGroupFileRecordLength, slot), &now) ||
          !ReadProgramRecord(RecordOf(*before, kGroupFileRecordLength, slot), &then))
        continue;
      now.lastLaunch = then.lastLaunch;
      now.count = then.count;
      std::size_t at = static_cast<std::size_t>(slot - 1) * kGroupFileRecordLength;
      // An equal length is put back, so later slots keep their offsets: slot 3 starts at twice the
      // record length before and after.
      file->replace(at, kGroupFileRecordLength,
                    RecordBytes(ProgramRecordText(now), kGroupFileRecordLength));
    }
  }
  if (!imported->File(kLastGroupFile))
    imported->File(kLastGroupFile) = current.File(kLastGroupFile);
}

}  // namespace zym::menutext
