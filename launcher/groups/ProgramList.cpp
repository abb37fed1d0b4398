/*
 * Reads the whole of the current group's file into the session's row tables, closes the file, and
 * only then derives and draws the rows from those tables. RowRecord has to be filled first,
 * because the in-use flags, names, dates, counts and lamps all come from it. A settings record
 * decides what the right-hand column shows.
 */
#include "groups/ProgramList.h"

#include "files/MenuFiles.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"
#include "toolkit/MainFrame.h"

namespace zym {
namespace {

constexpr int kTitleColumn = 47;
constexpr int kColumnColumn = 69;
constexpr std::size_t kClearWidth = 32;  // columns 47 to 78
constexpr std::size_t kCountPictureWidth = 10;

}  // namespace

std::string FormatCountColumn(std::int32_t count) {
  // Negated in 64 bits, because -2147483648 has no positive 32-bit counterpart.
  std::string grouped =
      GroupThousands(std::to_string(count < 0 ? -static_cast<std::int64_t>(count) : count));
  if (count < 0) grouped = "-" + grouped;
  // Keeps the unsigned subtraction below from wrapping: -12,345,678 takes eleven characters and
  // goes out whole, while -1,234 gets four blanks in front.
  if (grouped.size() >= kCountPictureWidth) return grouped;
  return std::string(kCountPictureWidth - grouped.size(), ' ') + grouped;
}

void ShowProgramList(SessionState& s) {
  MouseCall(kMouseHideCursor);
  RecordFile groupFile =
      OpenRecordFile(kGroupFileDirectory + GroupFileName(s.CurrentGroup), kGroupFileRecordLength);
  std::string column = ReadRecordText(s.SettingsFile, kSettingProgramColumn);
  // The blanks cover the names and the right-hand column together, so nothing of a longer earlier
  // text shows through.
  for (int n = 1; n <= kListRows; ++n)
    PutText(kAttrBlack, SlotRow(n), kTitleColumn, std::string(kClearWidth, ' '));
  for (int n = 1; n <= kListRows; ++n) SlotEntry(s.RowRecord, n) = ReadRecordText(groupFile, n);
  CloseRecordFile(&groupFile);
  for (int n = 1; n <= kListRows; ++n)
    SlotEntry(s.RowInUse, n) = static_cast<std::int16_t>(InUseNumber(SlotEntry(s.RowRecord, n)));
  for (int n = 1; n <= kListRows; ++n)
    SlotEntry(s.RowName, n) = FieldText(SlotEntry(s.RowRecord, n), kNameField);
  for (int n = 1; n <= kListRows; ++n) {
    const std::string& record = SlotEntry(s.RowRecord, n);
    // Just the table of the chosen column is refreshed; the other keeps its earlier contents. A
    // setting that matches neither leaves the column blank.
    if (column == kDate) {
      std::string& date = SlotEntry(s.RowDate, n);
      date = FieldText(record, kDateField);
      PutText(kAttrRed, SlotRow(n), kColumnColumn, date);
    } else if (column == kFreq) {
      std::int16_t& count = SlotEntry(s.RowCount, n);
      count = LaunchCount(record);
      PutText(kAttrRed, SlotRow(n), kColumnColumn, FormatCountColumn(count));
    }
  }
  for (int n = 1; n <= kListRows; ++n) {
    const bool inUse = SlotEntry(s.RowInUse, n) == 1;
    // Session state used as a work variable: after the loop it holds row 15's slot, and
    // LaunchProgram sets it afresh before its own check.
    s.ProgramPassword = PasswordSlot(SlotEntry(s.RowRecord, n));
    DrawLed(kProgramSlotX, SlotY(n), inUse ? kLampGreen : kLampRed);
    if (IsGuardedSlot(s.ProgramPassword) && inUse) DrawLed(kProgramSlotX, SlotY(n), kLampCyan);
  }
  for (int n = 1; n <= kListRows; ++n)
    PutText(kAttrBlue, SlotRow(n), kTitleColumn, SlotEntry(s.RowName, n));
  s.IdleDeadline = DeadlineAfter(kIdlePeriod_s);
  MouseCall(kMouseShowCursor);
}

}  // namespace zym
