/*
 * Stores the group number through a briefly opened record file, and closes the session's own files
 * before the general close.
 */
#include "core/WayOut.h"

#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "platform/Machine.h"

namespace zym {

void RememberCurrentGroup(SessionState& s) {
  if (s.Memory != kOn) return;
  RecordFile last = OpenRecordFile(kLastGroupFileName, kLastGroupRecordLength);
  // Group 7 is stored as " 7".
  WriteRecordText(last, 1, FormatNumber(s.CurrentGroup));
  CloseRecordFile(&last);
}

void CloseEveryFile(SessionState& s) {
  CloseRecordFile(&s.GroupDirectory);
  CloseRecordFile(&s.SettingsFile);
  machine::DosCloseAllFiles();
}

}  // namespace zym
