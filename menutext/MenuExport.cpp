#include "menutext/MenuExport.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "dos/CodePage437.h"
#include "files/PasswordForm.h"
#include "files/RecordFile.h"
#include "menutext/FieldRules.h"
#include "menutext/MenuText.h"
#include "menutext/RecordForms.h"
#include "menutext/TomlWriter.h"

namespace zym::menutext {
namespace {

std::string Utf8(const std::string& cp437) { return machine::Cp437ToUtf8(cp437); }

// A field of a record as a person reads it: without its padding.
std::string Unpadded(const std::string& field) {
  // A field of blanks only has no last character to find and becomes empty.
  std::size_t end = field.find_last_not_of(' ');
  return end == std::string::npos ? "" : field.substr(0, end + 1);
}

// Whether a code page 437 text comes back byte for byte from its UTF-8
// form (a zero byte, for one, shows as a blank and would not).
bool SurvivesUtf8(const std::string& cp437) {
  std::string back;
  char32_t missing = 0;
  return machine::Utf8ToCp437(Utf8(cp437), &back, &missing) && back == cp437;
}

// Rounds up, so a cut last record counts: with records of 10 bytes, 25 bytes give (25 + 9) / 10 =
// 3, 20 bytes give 2 and an empty file gives 0.
int RecordCount(const std::string& file, int recordLength) {
  return static_cast<int>((file.size() + static_cast<std::size_t>(recordLength) - 1) /
                          static_cast<std::size_t>(recordLength));
}

// True for an empty string as well, so ExportGroup tests the record's full length beside it.
bool AllZero(const std::string& bytes) {
  return bytes.find_first_not_of('\0') == std::string::npos;
}

// A stored password as the text form keeps it: a digest stays, a clear
// one becomes its digest.
std::string StoredDigest(const std::string& stored) {
  // The clear value is padded with blanks to the full password length before hashing, the same
  // form in which the importer keeps a typed password.
  return StoredInClear(stored) ? PasswordDigest(PadRight(stored, kStoredPasswordLength)) : stored;
}

// A program record with a password in clear form carrying its digest
// instead, so that not even its raw bytes hold the password.
std::string WithoutClearPassword(std::string record) {
  std::size_t slot = kLengthWord_bytes + kPasswordField.pos - 1;
  if (RecordTextOf(record).size() < kPasswordField.Last()) return record;
  std::string stored = record.substr(slot, kPasswordField.width);
  if (stored != kNoPassword) record.replace(slot, kPasswordField.width, StoredDigest(stored));
  return record;
}

// A stored date as TOML writes it: a local date when it is one
// (2026-12-23), else the stored text itself.
std::string DateValue(const std::string& date) {
  if (!IsCalendarDate(date)) return TomlString(Utf8(date));
  return date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2);
}

// What a reader of the launcher makes of a group record that is not in a
// form the launcher writes.
TomlKeys ReadableGroup(const std::string& record) {
  std::string text = RecordTextOf(record);
  TomlKeys t;
  t.Add("name", TomlString(Utf8(Unpadded(FieldText(text, kNameField)))));
  t.Add("in_use", TomlBool(InUseNumber(text) == 1));
  return t;
}

TomlKeys ReadableProgram(const std::string& record) {
  std::string text = RecordTextOf(record);
  auto field = [&](FieldSpan span) { return TomlString(Utf8(Unpadded(FieldText(text, span)))); };
  TomlKeys t;
  t.Add("title", field(kNameField));
  t.Add("in_use", TomlBool(InUseNumber(text) == 1));
  t.Add("drive", field(kDriveField));
  t.Add("directory", field(kDirectoryField));
  t.Add("program", field(kCommandField));
  t.Add("last_launch", field(kDateField));
  t.Add("count", TomlInt(LaunchCount(text)));
  return t;
}

// A name that UTF-8 cannot give back would be imported as other bytes, so such a record goes out
// raw although its fields can be read.
bool ReadableGroupFields(const std::string& record, GroupFields* f) {
  return ReadGroupRecord(record, f) && SurvivesUtf8(f->name);
}

bool ReadableProgramFields(const std::string& record, ProgramFields* f) {
  return ReadProgramRecord(record, f) && SurvivesUtf8(f->title) && SurvivesUtf8(f->drive) &&
         SurvivesUtf8(f->directory) && SurvivesUtf8(f->command);
}

// A leftover's bytes as text: the code page's characters, and the zero
// byte, which has none, as U+0000.
std::string LeftoverText(const std::string& bytes) {
  std::string out;
  for (char c : bytes) out += c == '\0' ? std::string(1, '\0') : Utf8(std::string(1, c));
  return out;
}

TomlKeys ExportProgram(int slot, const std::string& stored, const ExportOptions& options) {
  TomlKeys t;
  t.Add("slot", TomlInt(slot));
  ProgramFields f;
  // A free slot's bytes are what "Delete a Program" left: kept as they are.
  bool free = ReadProgramRecord(stored, &f) && !f.inUse;
  std::string record = free ? stored : WithoutClearPassword(stored);
  if (ReadableProgramFields(record, &f)) {
    if (!f.title.empty()) t.Add("title", TomlString(Utf8(f.title)));
    t.Add("in_use", TomlBool(f.inUse));
    if (!f.drive.empty()) t.Add("drive", TomlString(Utf8(f.drive)));
    if (!f.directory.empty()) t.Add("directory", TomlString(Utf8(f.directory)));
    if (!f.command.empty()) t.Add("program", TomlString(Utf8(f.command)));
    if (f.passwordSlot != kNoPassword)
      t.Add(kProgramPasswordKey.digestKey, TomlString(ToHex(f.passwordSlot)));
    if (options.noStats) return t;
    if (f.lastLaunch != kNeverLaunched) t.Add("last_launch", DateValue(f.lastLaunch));
    if (f.count != 0) t.Add("count", TomlInt(f.count));
    return t;
  }
  Leftover leftover;
  if (ReadLeftover(stored, &leftover)) {
    t.Add("in_use", TomlBool(false));
    t.Add("leftover", TomlKeys()
                          .Add("at", TomlInt(leftover.at))
                          .Add("text", TomlString(LeftoverText(leftover.text)))
                          .Inline());
    return t;
  }
  t.Add("raw", TomlString(ToHex(stored)));
  t.Add("readable", ReadableProgram(stored).Inline());
  return t;
}

// One [[group]] entry with its programs, or "" when the slot holds nothing.
std::string ExportGroup(const MenuImage& image, int group, const ExportOptions& options) {
  TomlKeys t;
  t.Add("slot", TomlInt(group));
  bool inUse = false, any = false;
  const std::optional<std::string>& directory = image.File(kDirectoryFile);
  std::string record = directory ? RecordOf(*directory, kGroupDirectoryRecordLength, group) : "";
  bool directoryHasIt =
      !record.empty() && record != RecordBytes(GroupRecordText({}), kGroupDirectoryRecordLength);
  if (directoryHasIt) {
    any = true;
    GroupFields f;
    if (ReadableGroupFields(record, &f)) {
      if (!f.name.empty()) t.Add("name", TomlString(Utf8(f.name)));
      t.Add("in_use", TomlBool(f.inUse));
      inUse = f.inUse;
    } else {
      t.Add("raw", TomlString(ToHex(record)));
      t.Add("readable", ReadableGroup(record).Inline());
      inUse = true;  // a raw slot is not judged
    }
  }
  std::string programs;
  const std::optional<std::string>& file = image.File(GroupFileIndex(group));
  if (file) {
    any = true;
    int records = RecordCount(*file, kGroupFileRecordLength), highest = 0;
    for (int slot = 1; slot <= records; ++slot) {
      std::string program = RecordOf(*file, kGroupFileRecordLength, slot);
      if (program.size() == static_cast<std::size_t>(kGroupFileRecordLength) && AllZero(program))
        continue;
      programs += "\n  [[group.program]]\n" + ExportProgram(slot, program, options).Lines("  ");
      highest = slot;
    }
    if (highest != records || records == 0) t.Add("records", TomlInt(records));
    if (!programs.empty() && !inUse) t.Add("keep_programs", TomlBool(true));
  }
  if (!any) return "";
  return "\n[[group]]\n" + t.Lines("") + programs;
}

bool IsSettingValue(const SettingKey& key, const std::string& value) {
  return value.empty() || value == key.values[0] || value == key.values[1];
}

// ON and OFF as TOML's true and false; other settings as their text.
std::string SettingValue(const SettingKey& key, const std::string& value) {
  if (key.switchSetting && !value.empty()) return TomlBool(value == key.values[0]);
  return TomlString(value);
}

std::string ExportSettings(const std::optional<std::string>& file) {
  TomlKeys t, raw;
  std::string bytes = file.value_or("");
  int records = RecordCount(bytes, kSettingsRecordLength);
  // Ten records say so by their tenth, given below as a setting or raw.
  if (records != kUsualSettingsRecords && records != MenuFileRecords(kSettingsFile))
    t.Add("records", TomlInt(records));
  auto text = [&](int record, std::string* value) {
    std::string r = RecordOf(bytes, kSettingsRecordLength, record);
    *value = RecordTextOf(r);
    return r == RecordBytes(*value, kSettingsRecordLength);
  };
  std::vector<std::pair<int, std::string>> rawRecords;
  auto keepRaw = [&](int record) {
    rawRecords.emplace_back(record, ToHex(RecordOf(bytes, kSettingsRecordLength, record)));
  };
  std::string value;
  if (records >= 1 && !(text(1, &value) && value.empty())) keepRaw(1);
  for (const SettingKey& key : kSettingKeys) {
    if (key.record > records) continue;
    if (text(key.record, &value) && IsSettingValue(key, value))
      t.Add(key.key, SettingValue(key, value));
    else
      keepRaw(key.record);
  }
  for (const PasswordKey& key : kSettingsPasswordKeys) {
    if (key.record > records) continue;
    bool whole = text(key.record, &value);
    if (whole && value.empty()) continue;
    if (whole && (value.size() == kStoredPasswordLength || StoredInClear(value)))
      t.Add(key.digestKey, TomlString(ToHex(StoredDigest(value))));
    else
      keepRaw(key.record);
  }
  std::sort(rawRecords.begin(), rawRecords.end());
  for (const auto& [record, hex] : rawRecords) raw.Add(std::to_string(record), TomlString(hex));
  std::string out = "\n[settings]\n" + t.Lines("");
  if (!raw.Empty()) out += "\n[settings.raw]\n" + raw.Lines("");
  return out;
}

}  // namespace

std::string ExportMenu(const MenuImage& image, const ExportOptions& options) {
  TomlKeys root;
  root.Add("format", TomlInt(kFormatVersion));
  // A missing directory comes back as an empty one, which reads the same.
  int directoryRecords =
      RecordCount(image.File(kDirectoryFile).value_or(""), kGroupDirectoryRecordLength);
  if (directoryRecords != kGroupCount) root.Add("directory_records", TomlInt(directoryRecords));
  const auto& last = image.File(kLastGroupFile);
  if (last && !options.noStats) {
    std::int32_t group = ParseNumber(RecordTextOf(*last));
    if (group >= 0 && group <= kGroupCount &&
        *last == RecordBytes(FormatNumber(group), kLastGroupRecordLength))
      root.Add("last_group", TomlInt(group));
    else
      root.Add("last_group_raw", TomlString(ToHex(*last)));
  }
  std::string out = "# ZYM Menu's menu as text, written by " +
                    (options.writer.empty() ? std::string("zymmenu") : options.writer) +
                    ".\n# zymmenu --import reads it back; zymmenu-menu(5) describes every key.\n";
  out += root.Lines("") + ExportSettings(image.File(kSettingsFile));
  for (int group = 1; group <= kGroupCount; ++group) out += ExportGroup(image, group, options);
  return out;
}

}  // namespace zym::menutext
