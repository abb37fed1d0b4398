#include "maintenance/DriveKey.h"

#include "platform/Machine.h"
#include "toolkit/Clock.h"

namespace zym {

std::string DriveForKey(const std::string& key) {
  if (key == "C" || key == "c") return "C:";
  if (key == "D" || key == "d") return "D:";
  return {};
}

std::string WaitForDriveKey(SessionState& s) {
  for (;;) {
    KeepClockRunning(s.ClockText);
    std::string drive = DriveForKey(machine::DosReadKey());
    if (!drive.empty()) return drive;
  }
}

}  // namespace zym
