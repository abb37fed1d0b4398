#include "groups/ProgramLaunch.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/Mouse.h"
#include "core/WayOut.h"
#include "files/LaunchScript.h"
#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "input/Passwords.h"
#include "platform/Machine.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

// Positions 1 to 85 of a program record are kept by a launch; the count
// follows from position 86.
constexpr FieldSpan kKeptByLaunch{1, kCountField.pos - 1};

// One more launch, as a signed 16-bit number: 32767 is followed by -32768.
std::int16_t NextLaunchCount(std::int16_t count) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(count) + 1u);
}

// The record as a launch leaves it: today's date, one more launch.
std::string StampedRecord(const std::string& kept, std::int16_t count) {
  return WithField(kept, kDateField, machine::DosDateText()) + FormatNumber(NextLaunchCount(count));
}

// The lines that take the interpreter to the program and back.
std::vector<std::string> LaunchLines(const std::string& kept) {
  return {kLauncherCommand,
          FieldText(kept, kDriveField),
          "CD\\" + FieldText(kept, kDirectoryField),
          FieldText(kept, kCommandField),
          "C:",
          "CD\\ZYM\\MENU",
          "ZYMMENU"};
}

// Undoing a stamp after a later failure; the first failure is the one shown,
// so a second one here is let go.
void PutRecordBack(const std::string& path, int row, const std::string& record) {
  try {
    RecordFile file = OpenRecordFile(path, kGroupFileRecordLength);
    WriteRecordText(file, row, record);
    CloseRecordFile(&file);
  } catch (const RunTimeError&) {
  }
}

}  // namespace

Next LaunchProgram(SessionState& s) {
  if (s.CurrentGroup == 0) return Next::MainLoop;
  const int row = s.SelectedRow;
  CallMouseDriver(s, kMouseHideCursor);
  const std::string path = kGroupFileDirectory + GroupFileName(s.CurrentGroup);
  RecordFile groupFile = OpenRecordFile(path, kGroupFileRecordLength);
  // What runs is what the list showed: every line below comes from this text.
  const std::string record = ReadRecordText(groupFile, row);
  if (InUseNumber(record) == 0) {
    CloseRecordFile(&groupFile);
    CallMouseDriver(s, kMouseShowCursor);
    return Next::MainLoop;
  }
  s.ProgramPassword = PasswordSlot(record);
  if (IsGuardedSlot(s.ProgramPassword) && !CheckProgramPassword(s, s.ProgramPassword)) {
    CloseRecordFile(&groupFile);
    return Next::RedrawWorkArea;
  }

  // A record cut short still gets its fields in their places.
  const std::string kept = PaddedField(record, kKeptByLaunch);
  // The whole script first, under its temporary name: a line the
  // interpreter must not run stops the launch before anything is stamped.
  LaunchScript script = CreateLaunchScript();
  for (const std::string& line : LaunchLines(kept)) WriteScriptLine(script, line);
  // Then the stamp, on the disk before the script is committed, so every
  // script the interpreter runs has its launch counted. The commit is the
  // last step that can fail; any failure from the stamp on puts the record
  // back, so a launch that never ran is not counted. The current group is
  // remembered between the stamp's write and its flush: the first flush
  // then takes both to the disk's journal at once.
  try {
    WriteRecordText(groupFile, row, StampedRecord(kept, LaunchCount(record)));
    RememberCurrentGroup(s);
    CloseRecordFile(&groupFile);
    CloseRecordFile(&s.GroupDirectory);
    CloseRecordFile(&s.SettingsFile);
    CloseLaunchScript(&script);
  } catch (const RunTimeError&) {
    PutRecordBack(path, row, record);
    throw;
  }
  CloseEveryFile(s);
  machine::VideoSetTextMode();
  return Next::EndProgram;
}

}  // namespace zym
