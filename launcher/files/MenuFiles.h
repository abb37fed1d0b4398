// The launcher's files, the names they are opened under, and the helpers
// every reader and writer of their records shares.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/BasicText.h"

namespace zym {

constexpr int kGroupDirectoryRecordLength = 50;
constexpr int kGroupFileRecordLength = 125;
constexpr int kSettingsRecordLength = 30;
constexpr int kLastGroupRecordLength = 10;

constexpr int kGroupCount = 15;
constexpr int kProgramSlots = 15;

// Entry `slot` of a table kept by slot number, counted from 1 as the
// records are; at() stops a number the table has no entry for.
template <typename T, std::size_t N>
T& SlotEntry(std::array<T, N>& table, int slot) {
  return table.at(static_cast<std::size_t>(slot));
}

inline const std::string kGroupDirectoryPath = "c:\\zym\\menu\\ZYMMENU.DAT";
inline const std::string kSettingsPath = "c:\\zym\\menu\\ZYMMENU.CFG";
// The setup screen reopens the settings under this spelling.
inline const std::string kSettingsReopenPath = "c:\\zym\\menu\\zymmenu.cfg";
inline const std::string kGroupFileDirectory = "C:\\ZYM\\MENU\\";
inline const std::string kLastGroupFileName = "Memory.zym";
inline const std::string kLaunchScriptName = "ZYMMENU.BAT";

// Settings records.
constexpr int kSettingAutoDate = 2;
constexpr int kSettingMemory = 3;
constexpr int kSettingProgramColumn = 4;
constexpr int kSettingScreenSavers = 5;
constexpr int kSettingPasswordConfig = 6;
constexpr int kSettingPasswordDos = 7;
constexpr int kSettingDosPassword = 8;
constexpr int kSettingConfigPassword = 9;
// "ON": Maintenance asks for the configuration password too, whenever
// Password Config. is "ON". A record past the nine of every earlier
// settings file, which reads as empty there: off.
constexpr int kSettingMaintenanceGuard = 10;

inline const std::string kOn = "ON";
inline const std::string kOff = "OFF";
inline const std::string kDate = "DATE";
inline const std::string kFreq = "FREQ";

// A field of a record text: `width` positions from position `pos`, both
// counted in characters of the text from 1.
struct FieldSpan {
  std::size_t pos;
  std::size_t width;
  constexpr std::size_t Last() const { return pos + width - 1; }
};

// A stored password, as a program's slot and settings records 8 and 9 hold
// it: the digest's 8 bytes (or a password typed in clear, blank-padded).
constexpr std::size_t kStoredPasswordLength = 8;

// The record layouts. A group record is its name and in-use flag; a
// program record begins the same way and goes on with the program's
// fields. Position 85 is a blank that nothing reads; the launch count is
// read from 86 for up to 8 characters and ends the text.
constexpr FieldSpan kNameField{1, 21};
constexpr FieldSpan kInUseField{22, 1};
constexpr FieldSpan kDriveField{23, 2};
constexpr FieldSpan kDirectoryField{25, 21};
constexpr FieldSpan kCommandField{46, 21};  // the command that starts the program
constexpr FieldSpan kDateField{67, 10};     // the last launch, mm-dd-yyyy
constexpr FieldSpan kPasswordField{77, kStoredPasswordLength};
constexpr FieldSpan kFillerField{85, 1};
constexpr FieldSpan kCountField{86, 8};

// The field's characters: at most its width from its position, shorter or
// empty when the text ends first.
std::string FieldText(const std::string& text, FieldSpan field);

// The field blank-padded to its width, so that a record cut short still
// gives a whole field.
std::string PaddedField(const std::string& text, FieldSpan field);

// The text with the field replaced by `value`, padded with blanks or cut to
// the field's width. In a text cut short, the missing positions before the
// field become blanks; what follows the field is kept exactly as stored and
// nothing is added after it.
std::string WithField(const std::string& text, FieldSpan field, const std::string& value);

inline const std::string kNoPassword(kStoredPasswordLength, ' ');

// The password slot of a program record (positions 77-84) as stored: shorter
// than 8 bytes, or empty, when the record ends early. Never padded.
std::string PasswordSlot(const std::string& programRecord);

// One rule for the list's lamp, the launch and maintenance: a slot guards its
// program unless it is exactly eight blanks. A slot that is not whole is
// guarded, and no typed password matches it.
bool IsGuardedSlot(const std::string& slot);

// "ZYMMENU.MN" followed by the group's upper-case hexadecimal digit.
std::string GroupFileName(int group);

// The in-use flag at position 22 of a group or program record, read as a
// number as the main screen reads it: 1 in use; a blank or any other
// character that is not a digit reads 0.
std::int32_t InUseNumber(const std::string& record);

// The launch count of a program record (positions 86-93) as the signed
// 16-bit number it is held in; a stored value outside that range, which
// the launcher never writes, is held at its bounds.
std::int16_t LaunchCount(const std::string& programRecord);

}  // namespace zym
