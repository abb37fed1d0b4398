#include "menutext/MenuExport.h"

#include "menutext/Toml.h"

#include <sstream>

#include "input/PasswordForm.h"
#include "menutext/FieldRules.h"
#include "menutext/MenuText.h"
#include "menutext/RecordForms.h"
#include "platform/common/CodePage437.h"

namespace zym::menutext {
namespace {

constexpr int kLengthWordBytes = 2;

std::string Utf8(const std::string& cp437) { return machine::Cp437ToUtf8(cp437); }

// A field of a record as a person reads it: without its padding.
std::string Unpadded(const std::string& field) {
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

int RecordCount(const std::string& file, int recordLength) {
  return static_cast<int>((file.size() + static_cast<std::size_t>(recordLength) - 1) /
                          static_cast<std::size_t>(recordLength));
}

bool AllZero(const std::string& bytes) {
  return bytes.find_first_not_of('\0') == std::string::npos;
}

// The text length a reader takes from a record: its length word, held to
// the record's end.
std::size_t ReadLength(const std::string& record) {
  if (record.size() < static_cast<std::size_t>(kLengthWordBytes)) return 0;
  std::size_t length = static_cast<unsigned char>(record[0]) |
                       (static_cast<std::size_t>(static_cast<unsigned char>(record[1])) << 8);
  return std::min(length, record.size() - kLengthWordBytes);
}

// A stored password as the text form keeps it: a digest stays, a clear
// one becomes its digest.
std::string StoredDigest(const std::string& stored) {
  return StoredInClear(stored) ? PasswordDigest(PadRight(stored, kStoredPasswordLength)) : stored;
}

// A program record with a password in clear form carrying its digest
// instead, so that not even its raw bytes hold the password.
std::string WithoutClearPassword(std::string record) {
  std::size_t slot = kLengthWordBytes + kPasswordField.pos - 1;
  if (ReadLength(record) < kPasswordField.Last()) return record;
  std::string stored = record.substr(slot, kPasswordField.width);
  if (stored != kNoPassword) record.replace(slot, kPasswordField.width, StoredDigest(stored));
  return record;
}

// What a reader of the launcher makes of a group record that is not in a
// form the launcher writes.
toml::table ReadableGroup(const std::string& record) {
  std::string text = record.substr(std::min(record.size(), std::size_t{2}), ReadLength(record));
  toml::table t;
  t.insert("name", Utf8(Unpadded(FieldText(text, kNameField))));
  t.insert("in_use", InUseNumber(text) == 1);
  return t;
}

toml::table ReadableProgram(const std::string& record) {
  std::string text = record.substr(std::min(record.size(), std::size_t{2}), ReadLength(record));
  auto field = [&](FieldSpan span) { return Utf8(Unpadded(FieldText(text, span))); };
  toml::table t;
  t.insert("title", field(kNameField));
  t.insert("in_use", InUseNumber(text) == 1);
  t.insert("drive", field(kDriveField));
  t.insert("directory", field(kDirectoryField));
  t.insert("program", field(kCommandField));
  t.insert("last_launch", field(kDateField));
  t.insert("count", static_cast<int>(LaunchCount(text)));
  return t;
}

bool ReadableGroupFields(const std::string& record, GroupFields* f) {
  return ReadGroupRecord(record, f) && SurvivesUtf8(f->name);
}

bool ReadableProgramFields(const std::string& record, ProgramFields* f) {
  return ReadProgramRecord(record, f) && SurvivesUtf8(f->title) &&
         SurvivesUtf8(f->drive) && SurvivesUtf8(f->directory) && SurvivesUtf8(f->program);
}

toml::table ExportProgram(int slot, const std::string& stored) {
  std::string record = WithoutClearPassword(stored);
  toml::table t;
  t.insert("slot", slot);
  ProgramFields f;
  if (!ReadableProgramFields(record, &f)) {
    t.insert("raw", ToHex(record));
    t.insert("readable", ReadableProgram(record));
    return t;
  }
  t.insert("in_use", f.inUse);
  if (!f.title.empty()) t.insert("title", Utf8(f.title));
  if (!f.drive.empty()) t.insert("drive", Utf8(f.drive));
  if (!f.directory.empty()) t.insert("directory", Utf8(f.directory));
  if (!f.program.empty()) t.insert("program", Utf8(f.program));
  if (f.lastLaunch != kNeverLaunched) t.insert("last_launch", f.lastLaunch);
  if (f.count != 0) t.insert("count", static_cast<int>(f.count));
  if (f.passwordSlot != kNoPassword)
    t.insert(kProgramPasswordKey.digestKey, ToHex(f.passwordSlot));
  return t;
}

// One [[group]] entry, or an empty table when the slot holds nothing.
toml::table ExportGroup(const MenuImage& image, int group) {
  toml::table t;
  bool inUse = false;
  const std::optional<std::string>& directory = image.File(kDirectoryFile);
  std::string record = directory ? RecordOf(*directory, kGroupDirectoryRecordLength, group) : "";
  bool directoryHasIt = !record.empty() &&
                        record != RecordBytes(GroupRecordText({}), kGroupDirectoryRecordLength);
  if (directoryHasIt) {
    GroupFields f;
    if (ReadableGroupFields(record, &f)) {
      if (!f.name.empty()) t.insert("name", Utf8(f.name));
      t.insert("in_use", f.inUse);
      inUse = f.inUse;
    } else {
      t.insert("raw", ToHex(record));
      t.insert("readable", ReadableGroup(record));
      inUse = true;  // a raw slot is not judged
    }
  }
  const std::optional<std::string>& file = image.File(GroupFileIndex(group));
  if (file) {
    toml::array programs;
    int records = RecordCount(*file, kGroupFileRecordLength), highest = 0;
    for (int slot = 1; slot <= records; ++slot) {
      std::string program = RecordOf(*file, kGroupFileRecordLength, slot);
      if (program.size() == static_cast<std::size_t>(kGroupFileRecordLength) && AllZero(program))
        continue;
      programs.push_back(ExportProgram(slot, program));
      highest = slot;
    }
    if (highest != records || records == 0) t.insert("records", records);
    if (!programs.empty()) {
      if (!inUse) t.insert("keep_programs", true);
      t.insert("program", std::move(programs));
    }
  }
  if (!t.empty()) t.insert("slot", group);
  return t;
}

bool IsSettingValue(const SettingKey& key, const std::string& value) {
  return value.empty() || value == key.values[0] || value == key.values[1];
}

toml::table ExportSettings(const std::optional<std::string>& file) {
  toml::table t, raw;
  std::string bytes = file.value_or("");
  int records = RecordCount(bytes, kSettingsRecordLength);
  // Ten records say so by their tenth, given below as a setting or raw.
  if (records != kUsualSettingsRecords && records != MenuFileRecords(kSettingsFile))
    t.insert("records", records);
  auto text = [&](int record, std::string* value) {
    std::string r = RecordOf(bytes, kSettingsRecordLength, record);
    std::size_t length = ReadLength(r);
    *value = r.substr(std::min(r.size(), std::size_t{2}), length);
    return r == RecordBytes(*value, kSettingsRecordLength);
  };
  auto keepRaw = [&](int record) {
    raw.insert(std::to_string(record), ToHex(RecordOf(bytes, kSettingsRecordLength, record)));
  };
  std::string value;
  if (records >= 1 && !(text(1, &value) && value.empty())) keepRaw(1);
  for (const SettingKey& key : kSettingKeys) {
    if (key.record > records) continue;
    if (text(key.record, &value) && IsSettingValue(key, value))
      t.insert(key.key, value);
    else
      keepRaw(key.record);
  }
  for (const PasswordKey& key : kSettingsPasswordKeys) {
    if (key.record > records) continue;
    bool whole = text(key.record, &value);
    if (whole && value.empty()) continue;
    if (whole && (value.size() == kStoredPasswordLength || StoredInClear(value)))
      t.insert(key.digestKey, ToHex(StoredDigest(value)));
    else
      keepRaw(key.record);
  }
  if (!raw.empty()) t.insert("raw", std::move(raw));
  return t;
}

}  // namespace

std::string ExportMenu(const MenuImage& image) {
  toml::table root;
  root.insert("format", kFormatVersion);
  // A missing directory comes back as an empty one, which reads the same.
  int directoryRecords =
      RecordCount(image.File(kDirectoryFile).value_or(""), kGroupDirectoryRecordLength);
  if (directoryRecords != kGroupCount) root.insert("directory_records", directoryRecords);
  if (const auto& last = image.File(kLastGroupFile)) {
    std::int32_t group = ParseNumber(last->substr(std::min(last->size(), std::size_t{2}), ReadLength(*last)));
    if (group >= 0 && group <= kGroupCount &&
        *last == RecordBytes(FormatNumber(group), kLastGroupRecordLength))
      root.insert("last_group", group);
    else
      root.insert("last_group_raw", ToHex(*last));
  }
  root.insert("settings", ExportSettings(image.File(kSettingsFile)));
  toml::array groups;
  for (int group = 1; group <= kGroupCount; ++group) {
    toml::table t = ExportGroup(image, group);
    if (!t.empty()) groups.push_back(std::move(t));
  }
  if (!groups.empty()) root.insert("group", std::move(groups));
  std::ostringstream out;
  out << toml::toml_formatter(root) << "\n";
  return out.str();
}

}  // namespace zym::menutext
