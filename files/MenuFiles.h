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

inline const std::string kOn = "ON";
inline const std::string kOff = "OFF";
inline const std::string kDate = "DATE";
inline const std::string kFreq = "FREQ";

// Record positions (from 1) shared by group and program records.
constexpr int kNamePos = 1, kNameWidth = 21;
constexpr int kInUsePos = 22;
constexpr int kDrivePos = 23, kDriveWidth = 2;
constexpr int kDirectoryPos = 25, kDirectoryWidth = 21;
constexpr int kProgramPos = 46, kProgramWidth = 21;
constexpr int kDatePos = 67, kDateWidth = 10;
constexpr int kPasswordPos = 77, kPasswordWidth = 8;
constexpr int kFillerPos = 85;
constexpr int kCountPos = 86, kCountWidth = 8;

inline const std::string kNoPassword(kPasswordWidth, ' ');

// The password slot of a program record (positions 77-84) as stored: shorter
// than 8 bytes, or empty, when the record ends early. Never padded.
std::string PasswordSlot(const std::string& programRecord);

// One rule for the list's lamp, the launch and maintenance: a slot guards its
// program unless it is exactly eight blanks. A slot that is not whole is
// guarded, and no typed password matches it.
bool IsGuardedSlot(const std::string& slot);

// "ZYMMENU.MN" followed by the group's upper-case hexadecimal digit.
std::string GroupFileName(int group);

// The field at positions a to b of a record text: at most b - a + 1
// characters from position a, shorter or empty when the text ends first.
std::string Field(const std::string& text, int from, int to);

// The in-use flag at position 22 of a group or program record, read as a
// number as the main screen reads it: 1 in use; a blank or any other
// character that is not a digit reads 0.
std::int32_t InUseNumber(const std::string& record);

// The launch count of a program record (positions 86-93) as the signed
// 16-bit number it is held in; a stored value outside that range, which
// the launcher never writes, is held at its bounds.
std::int16_t LaunchCount(const std::string& programRecord);

}  // namespace zym
