#include "core/WayOut.h"

#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "platform/Machine.h"

namespace zym {

void RememberCurrentGroup(SessionState& s) {
  if (s.Memory != kOn) return;
  // A start that set the remembered group aside has none current until the
  // user chooses one: the remembered one stays for the next start.
  if (s.skipRememberedGroup && s.CurrentGroup == 0) return;
  RecordFile last = OpenRecordFile(kLastGroupFileName, kLastGroupRecordLength);
  WriteRecordText(last, 1, FormatNumber(s.CurrentGroup));
  CloseRecordFile(&last);
}

void CloseEveryFile(SessionState& s) {
  CloseRecordFile(&s.GroupDirectory);
  CloseRecordFile(&s.SettingsFile);
  machine::DosCloseAllFiles();
}

}  // namespace zym
