#include "groups/ProgramLaunch.h"

#include <cstdint>
#include <string>

#include "files/LaunchScript.h"
#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "input/Passwords.h"
#include "platform/Machine.h"
#include "session/LeavingMenu.h"
#include "session/Mouse.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

// Positions 1 to 85 of a program record are kept by a launch; the count
// follows from position 86.
constexpr int kKeptPositions = kCountPos - 1;

// One more launch, as a signed 16-bit number: 32767 is followed by -32768.
std::int16_t NextLaunchCount(std::int16_t count) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(count) + 1u);
}

// The record as a launch leaves it: today's date, one more launch.
std::string StampedRecord(const std::string& kept, std::int16_t count) {
  std::string stamped = kept;
  stamped.replace(kDatePos - 1, kDateWidth, PadRight(machine::DosDateText(), kDateWidth));
  return stamped + FormatNumber(NextLaunchCount(count));
}

}  // namespace

Next LaunchProgram(SessionState& s) {
  if (s.CurrentGroup == 0) return Next::MainLoop;
  const int row = s.SelectedRow;
  CallMouseDriver(s, kMouseHideCursor);
  RecordFile groupFile = OpenRecordFile(kGroupFileDirectory + GroupFileName(s.CurrentGroup),
                                        kGroupFileRecordLength);
  // What runs is what the list showed: every line below comes from this text.
  const std::string record = ReadRecordText(groupFile, row);
  if (InUseNumber(record) == 0) {
    CloseRecordFile(&groupFile);
    CallMouseDriver(s, kMouseShowCursor);
    return Next::MainLoop;
  }
  s.ProgramPassword = Field(record, kPasswordPos, kPasswordPos + kPasswordWidth - 1);
  if (s.ProgramPassword != kNoPassword && !CheckProgramPassword(s, s.ProgramPassword)) {
    CloseRecordFile(&groupFile);
    return Next::RedrawWorkArea;
  }

  LaunchScript script = CreateLaunchScript();
  // A record cut short still gets its fields in their places.
  const std::string kept = PadRight(Field(record, 1, kKeptPositions), kKeptPositions);
  WriteRecordText(groupFile, row, StampedRecord(kept, LaunchCount(record)));

  WriteScriptLine(script, kLauncherCommand);
  WriteScriptLine(script, Field(kept, kDrivePos, kDrivePos + kDriveWidth - 1));
  WriteScriptLine(script, "CD\\" + Field(kept, kDirectoryPos, kDirectoryPos + kDirectoryWidth - 1));
  WriteScriptLine(script, Field(kept, kProgramPos, kProgramPos + kProgramWidth - 1));
  WriteScriptLine(script, "C:");
  WriteScriptLine(script, "CD\\ZYM\\MENU");
  WriteScriptLine(script, "ZYMMENU");
  RememberCurrentGroup(s);

  CloseLaunchScript(&script);
  CloseRecordFile(&groupFile);
  CloseEveryFile(s);
  machine::VideoSetTextMode();
  return Next::EndProgram;
}

}  // namespace zym
