/*
 * Turns the menu's TOML text into the bytes of its record files, in two stages. The first reads
 * the tables into PendingFile maps of slot to record and carries on after a problem, so that one
 * run can report several. The second starts only if result->errors is still empty: FileBytes
 * hashes the clear passwords and joins the records into result->image. One TomlReader, tied to the
 * result's two lists, is handed through every reading step. The check for cut records has to wait
 * until all tables are read, because only then is each file's record count final.
 */
#include "menutext/MenuImport.h"

#include "menutext/Toml.h"

#include <map>
#include <optional>
#include <set>

#include "files/PasswordForm.h"
#include "interpreter/InitialFiles.h"
#include "menutext/MenuText.h"
#include "menutext/RecordForms.h"
#include "menutext/TomlReader.h"

namespace zym::menutext {
namespace {

// A record being built: its bytes, or a password still to be hashed into
// them once the whole text has passed.
struct PendingRecord {
  // Left empty for a program with a clear password: the digest belongs in the middle of its text,
  // so FileBytes builds the record later.
  std::string bytes;
  std::optional<std::string> clearPassword;  // typed form, blank-padded
  ProgramFields program;                     // when clearPassword is set
  // Besides the size check, this tells FileBytes where a password goes: inside a program's text,
  // or as the whole text of a settings record.
  int recordLength = 0;
  toml::source_region where;  // what gave it
};

// A file to be built. If exists is false the image has no such file, which differs from a file of
// 0 records. Slots count from 1 and may have gaps; records may exceed the highest slot, and
// FileBytes fills what is not given.
struct PendingFile {
  bool exists = false;
  int records = 0;
  std::map<int, PendingRecord> slots;
};

// The readable guess beside raw bytes is for people; only its form is
// checked.
void CheckReadable(TomlReader& r, const toml::table& table) {
  if (const toml::node* node = table.get("readable")) r.TableAt(*node, "\"readable\"");
}

// Gives no value for a missing or bad slot; the callers then read the table into a throwaway
// place. Groups use it too, with kProgramSlots as the upper bound, and index an array of
// kGroupCount + 1 with the result, so kGroupCount must not be the smaller of the two.
std::optional<int> Slot(TomlReader& r, const toml::table& table, const char* what) {
  if (!table.contains("slot")) {
    r.Error(table.source(), std::string(what) + " needs a \"slot\" (1 to 15)");
    return std::nullopt;
  }
  std::optional<std::int64_t> slot = r.Number(table, "slot", 1, kProgramSlots);
  return slot ? std::optional<int>(static_cast<int>(*slot)) : std::nullopt;
}

// A name or title: code page 437 text of its field's width, without
// control characters.
std::optional<std::string> Name(TomlReader& r, const toml::table& t, const char* key) {
  return r.Text(
      t, key, [](const std::string& s) { return WidthProblem(s, kNameField.width); },
      ControlCharacterProblem);
}

// "Delete a Program"'s leftover of a free slot: { at = 81, text = "..." }.
std::optional<std::string> LeftoverRecord(TomlReader& r, const toml::table& t) {
  // The key is dereferenced unchecked, so the caller must know that "leftover" is there, as
  // ReadProgram does.
  const toml::table* leftover = r.TableAt(*t.get("leftover"), "\"leftover\"");
  if (leftover == nullptr) return std::nullopt;
  r.OnlyKeys(*leftover, {"at", "text"}, "\"leftover\"");
  // The length word takes two bytes of the record; the rest is room for text. "at" may be room +
  // 1, one past the last character, which fits only with an empty text.
  const int room = kGroupFileRecordLength - 2;
  std::optional<std::int64_t> at = r.Number(*leftover, "at", kFirstLeftoverPosition, room + 1);
  std::optional<std::string> text =
      r.Text(*leftover, "text", [](const std::string&) { return ""; });
  // Missing keys are named here. A key that is present but gave no value ends at the next test,
  // which adds no message of its own.
  if (!leftover->contains("at") || !leftover->contains("text")) {
    r.Error(r.Where(t, "leftover"), "\"leftover\" needs \"at\" and \"text\"");
    return std::nullopt;
  }
  if (!at || !text) return std::nullopt;
  Leftover l{static_cast<int>(*at), *text};
  std::string recordText = LeftoverRecordText(l);
  // "at" counts from 1, so at = 81 with 10 characters makes a text of 80 + 10 = 90. The test must
  // come before RecordBytes, which would return a longer record for a text that does not fit.
  if (recordText.size() > static_cast<std::size_t>(room)) {
    r.Error(r.Where(*leftover, "text"),
            "\"leftover\" runs past the record's " + std::to_string(room) + " characters");
    return std::nullopt;
  }
  return RecordBytes(recordText, kGroupFileRecordLength);
}

// Reads one program in one of three forms: raw bytes, a leftover, or single fields. The first two
// settle the bytes and return early. The record is stored in its slot even after an error, so
// ReadGroup still counts it when it looks for the highest slot.
void ReadProgram(TomlReader& r, const toml::table& t, int slot, PendingFile* file) {
  r.OnlyKeys(t,
             {"slot", "title", "in_use", "drive", "directory", "program", "last_launch", "count",
              "password_digest", "password", "raw", "readable", "leftover"},
             "a [[group.program]]");
  PendingRecord record;
  record.recordLength = kGroupFileRecordLength;
  record.where = t.source();
  for (const char* form : {"raw", "leftover"}) {
    if (!t.contains(form)) continue;
    for (const char* key : {"title", "drive", "directory", "program", "last_launch", "count",
                            "password_digest", "password", "raw"})
      if (t.contains(key) && std::string(key) != form)
        r.Error(r.Where(t, key),
                std::string("\"") + key + "\" cannot stand beside \"" + form + "\"" +
                    (std::string(form) == "raw" ? " (put it in \"readable\")" : ""));
    if (std::string(form) == "raw") {
      if (t.contains("in_use"))
        r.Error(r.Where(t, "in_use"),
                "\"in_use\" cannot stand beside \"raw\" (put it in \"readable\")");
      CheckReadable(r, t);
      if (auto raw = r.Raw(t, "raw", kGroupFileRecordLength)) record.bytes = *raw;
    } else {
      // An in_use = false is accepted here, because it agrees with the flag that
      // LeftoverRecordText writes; only true contradicts it.
      if (r.Get<bool>(t, "in_use", "true or false").value_or(false))
        r.Error(r.Where(t, "in_use"), "a slot with a \"leftover\" is free (in_use = false)");
      if (auto bytes = LeftoverRecord(r, t)) record.bytes = *bytes;
    }
    file->slots[slot] = record;
    return;
  }
  if (t.contains("readable"))
    r.Error(r.Where(t, "readable"), "\"readable\" goes only with \"raw\"");
  ProgramFields& f = record.program;
  // Each field falls back to a default when it has no value, so the keys after a bad one are still
  // checked.
  f.title = Name(r, t, "title").value_or("");
  // A program written with a title is one in use unless it says otherwise.
  f.inUse = r.Get<bool>(t, "in_use", "true or false").value_or(t.contains("title"));
  // f.inUse must be set before this, because the check reads it: an empty drive passes only for a
  // free slot.
  f.drive = r.Text(t, "drive", [&](const std::string& s) {
               return DriveProblem(s, f.inUse);
             }).value_or("");
  // DriveProblem judges a drive that is given, even an empty one; a key left out has no text to
  // judge and is caught here.
  if (!t.contains("drive") && f.inUse)
    r.Error(t.source(), "a program in use needs its \"drive\" (\"C:\" or \"D:\")");
  f.directory = r.Text(t, "directory", [](const std::string& s) {
                   return ScriptFieldProblem(s, kDirectoryField.width);
                 }).value_or("");
  f.command = r.Text(t, "program", [](const std::string& s) {
                 return ScriptFieldProblem(s, kCommandField.width);
               }).value_or("");
  f.lastLaunch = r.Date(t, "last_launch").value_or(kNeverLaunched);
  // The bounds passed to Number are those of int16_t, so the cast loses nothing. Negative counts
  // are accepted.
  f.count = static_cast<std::int16_t>(r.Number(t, "count", INT16_MIN, INT16_MAX).value_or(0));
  std::optional<std::string> clear;
  if (auto stored = r.Password(t, kProgramPasswordKey, &clear)) f.passwordSlot = *stored;
  record.clearPassword = clear;
  // With a clear password the fields wait in record.program, and the text is built once the digest
  // is known.
  if (!clear) record.bytes = RecordBytes(ProgramRecordText(f), kGroupFileRecordLength);
  file->slots[slot] = record;
}

// Index of files is the group number, as in GroupFileIndex. Entry 0 is used only by the scratch
// copy in ReadGroup and is never written out.
struct Groups {
  PendingFile directory;
  std::array<PendingFile, kGroupCount + 1> files;  // [1..15]
};

// One [[group]] feeds two files: a record of the group directory, and the group's own file with
// its programs.
void ReadGroup(TomlReader& r, const toml::table& t, Groups* groups,
               std::map<int, toml::source_region>* seen) {
  r.OnlyKeys(t,
             {"slot", "name", "in_use", "keep_programs", "records", "raw", "readable", "program"},
             "a [[group]]");
  std::optional<int> given = Slot(r, t, "a [[group]]");
  // A group without a good slot is still read for its other errors, into
  // a place nothing is built from.
  Groups scratch;
  // A repeated slot counts as not placed, so the second group cannot overwrite the records of the
  // first.
  bool placed = given && r.FirstTime(seen, *given, t.source(), "group");
  if (!placed) groups = &scratch;
  std::optional<int> slot = placed ? given : std::optional<int>(0);
  bool inUse = false, describesSlot = false;
  if (t.contains("raw")) {
    for (const char* key : {"name", "in_use"})
      if (t.contains(key))
        r.Error(r.Where(t, key), std::string("\"") + key +
                                     "\" cannot stand beside \"raw\" (put it in \"readable\")");
    CheckReadable(r, t);
    PendingRecord record;
    record.recordLength = kGroupDirectoryRecordLength;
    record.where = t.source();
    if (auto raw = r.Raw(t, "raw", kGroupDirectoryRecordLength)) record.bytes = *raw;
    groups->directory.slots[*slot] = record;
    // A raw record counts as in use whatever its own flag says, so programs beside it need no
    // keep_programs.
    inUse = describesSlot = true;
  } else {
    if (t.contains("readable"))
      r.Error(r.Where(t, "readable"), "\"readable\" goes only with \"raw\"");
    GroupFields f;
    f.name = Name(r, t, "name").value_or("");
    // A group written with a name is one in use unless it says otherwise.
    f.inUse = r.Get<bool>(t, "in_use", "true or false").value_or(t.contains("name"));
    inUse = f.inUse;
    describesSlot = t.contains("in_use") || t.contains("name");
    // A group that gives neither name nor in_use, only programs or records, leaves its directory
    // slot unset; FileBytes then writes the free record there.
    if (describesSlot) {
      PendingRecord record;
      record.recordLength = kGroupDirectoryRecordLength;
      record.bytes = RecordBytes(GroupRecordText(f), kGroupDirectoryRecordLength);
      groups->directory.slots[*slot] = record;
    }
  }
  PendingFile& file = groups->files[static_cast<std::size_t>(*slot)];
  std::map<int, toml::source_region> programSeen;
  std::vector<const toml::table*> programs = r.TablesOf(t, "program", "group.program");
  for (const toml::table* p : programs) {
    std::optional<int> programSlot = Slot(r, *p, "a [[group.program]]");
    // A program without a slot of its own is read into this local file: its errors are found, but
    // it neither replaces another program nor raises the highest slot.
    PendingFile unplaced;
    if (!programSlot || !r.FirstTime(&programSeen, *programSlot, p->source(), "program slot"))
      ReadProgram(r, *p, 0, &unplaced);
    else
      ReadProgram(r, *p, *programSlot, &file);
  }
  bool keep = r.Get<bool>(t, "keep_programs", "true or false").value_or(false);
  if (!programs.empty() && !inUse && !keep)
    r.Error(t.source(), (placed ? "group " + std::to_string(*slot) : std::string("the group")) +
                            " holds programs but is not in use (set in_use = true, or "
                            "keep_programs = true to keep them in its file)");
  // The map is ordered by slot, so its last key is the highest. Without "records" the file ends
  // there: programs in slots 2 and 5 give five records, with 1, 3 and 4 left for FileBytes to
  // fill.
  int highest = file.slots.empty() ? 0 : file.slots.rbegin()->first;
  // records = 0 makes a file that exists and is empty. With neither "records" nor a placed
  // program, the group gets no file.
  if (auto records = r.Number(t, "records", 0, kProgramSlots)) {
    file.exists = true;
    file.records = static_cast<int>(*records);
    if (file.records < highest)
      r.Error(r.Where(t, "records"), "\"records\" is " + std::to_string(file.records) +
                                         " but program slot " + std::to_string(highest) +
                                         " is given");
  } else if (highest > 0) {
    file.exists = true;
    file.records = highest;
  }
}

// Fills the records with defaults first, then lays the named settings, the passwords and the raw
// records over them. An empty table is valid and gives the defaults alone.
void ReadSettings(TomlReader& r, const toml::table& t, PendingFile* settings) {
  // The known keys come from the same tables that are read below, so a setting added there is
  // accepted here without a change.
  std::vector<std::string_view> keys = {"records", "raw"};
  for (const SettingKey& k : kSettingKeys) keys.push_back(k.key);
  for (const PasswordKey& k : kSettingsPasswordKeys) {
    keys.push_back(k.digestKey);
    keys.push_back(k.clearKey);
  }
  for (auto&& [key, value] : t) {
    bool known = false;
    for (std::string_view k : keys) known = known || key.str() == k;
    if (!known)
      r.Error(key.source(), "unknown key \"" + std::string(key.str()) + "\" in [settings]");
  }
  settings->exists = true;
  // Without "records": nine, or ten when the tenth is given.
  const toml::table* rawTable = t.get_as<toml::table>("raw");
  // The tenth record may come by name or by number in [settings.raw]. Both are looked up now,
  // because the record count must stand before place() tests against it.
  bool tenth =
      t.contains("maintenance_guard") ||
      (rawTable != nullptr && rawTable->contains(std::to_string(kSettingMaintenanceGuard)));
  settings->records = static_cast<int>(
      r.Number(t, "records", 0, MenuFileRecords(kSettingsFile))
          .value_or(tenth ? MenuFileRecords(kSettingsFile) : kUsualSettingsRecords));
  // Unset settings take the values of a first start; a record it has not,
  // an empty text.
  std::string initial = interpreter::InitialSettings();
  for (int record = 1; record <= settings->records; ++record) {
    PendingRecord p;
    p.recordLength = kSettingsRecordLength;
    p.bytes = RecordOf(initial, kSettingsRecordLength, record);
    if (p.bytes.empty()) p.bytes = RecordBytes("", kSettingsRecordLength);
    settings->slots[record] = p;
  }
  // Records set from the text, as opposed to defaults. It catches one record given both by its key
  // and by its number in [settings.raw].
  std::set<int> given;
  auto place = [&](int record, const toml::source_region& where, std::string bytes) {
    // The range is tested before the slot is touched: with records = 5, a key for record 7 is an
    // error and adds no slot.
    if (record > settings->records) {
      r.Error(where, "record " + std::to_string(record) + " lies beyond the " +
                         std::to_string(settings->records) + " records of the settings file");
      return;
    }
    if (!given.insert(record).second) {
      r.Error(where, "settings record " + std::to_string(record) + " is given twice");
      return;
    }
    settings->slots[record].bytes = std::move(bytes);
    settings->slots[record].where = where;
  };
  for (const SettingKey& k : kSettingKeys) {
    std::optional<std::string> value = r.Setting(t, k);
    if (value) place(k.record, r.Where(t, k.key), RecordBytes(*value, kSettingsRecordLength));
  }
  for (const PasswordKey& k : kSettingsPasswordKeys) {
    std::optional<std::string> clear;
    std::optional<std::string> stored = r.Password(t, k, &clear);
    if (!stored) continue;
    const toml::source_region& where =
        r.Where(t, clear || *stored == kNoPassword ? k.clearKey : k.digestKey);
    // An empty record is the settings' "no password".
    place(k.record, where,
          RecordBytes(*stored == kNoPassword ? "" : *stored, kSettingsRecordLength));
    // Must follow place(), which sets the bytes; FileBytes later replaces them with the digest. If
    // place() refused the record, its error keeps this entry from being used.
    if (clear) settings->slots[k.record].clearPassword = clear;
  }
  if (const toml::node* node = t.get("raw")) {
    if (const toml::table* raw = r.TableAt(*node, "[settings.raw]")) {
      for (auto&& [key, value] : *raw) {
        std::string name(key.str());
        int record = 0;
        // Comparing the key as text admits only the plain spelling of a number: "1" matches, "01"
        // does not.
        for (int n = 1; n <= MenuFileRecords(kSettingsFile); ++n)
          if (name == std::to_string(n)) record = n;
        if (record == 0) {
          r.Error(key.source(), "[settings.raw] keys are record numbers 1 to " +
                                    std::to_string(MenuFileRecords(kSettingsFile)) + ", not \"" +
                                    name + "\"");
          continue;
        }
        if (auto bytes = r.Raw(*raw, name, kSettingsRecordLength))
          place(record, key.source(), *bytes);
      }
    }
  }
}

// A raw record shorter than its file's records may only end the file.
void CheckCutRecords(TomlReader& r, const PendingFile& file, const std::string& what) {
  // Records lie end to end, so a short one before the end would shift all that follow: in a file
  // of 3 records, only record 3 may be cut. Records awaiting a hash are passed over, since their
  // bytes may not be built yet.
  for (const auto& [slot, record] : file.slots)
    if (!record.clearPassword &&
        record.bytes.size() < static_cast<std::size_t>(record.recordLength) && slot != file.records)
      r.Error(record.where, what + " record " + std::to_string(slot) +
                                " is cut short but is not the file's last record");
}

// Joins records 1 to file.records; call it only once the errors are known to be none. Slots not
// given become freeRecord, or zero bytes when that is empty. The result is records times
// recordLength bytes, less only if the last record is cut.
std::string FileBytes(PendingFile& file, int recordLength, const std::string& freeRecord) {
  std::string bytes;
  for (int slot = 1; slot <= file.records; ++slot) {
    auto it = file.slots.find(slot);
    if (it == file.slots.end()) {
      bytes += freeRecord.empty() ? std::string(static_cast<std::size_t>(recordLength), '\0')
                                  : freeRecord;
      continue;
    }
    PendingRecord& record = it->second;
    if (record.clearPassword) {
      std::string digest = PasswordDigest(*record.clearPassword);
      // In a program record the digest is one field, so the whole text is rebuilt from the kept
      // fields. Otherwise the digest is the record's whole text.
      if (record.recordLength == kGroupFileRecordLength) {
        record.program.passwordSlot = digest;
        record.bytes = RecordBytes(ProgramRecordText(record.program), recordLength);
      } else {
        record.bytes = RecordBytes(digest, recordLength);
      }
    }
    bytes += record.bytes;
  }
  return bytes;
}

}  // namespace

bool ImportMenu(const std::string& text, const std::string& sourceName, ImportResult* result) {
  *result = ImportResult{};
  TomlReader r(sourceName, &result->errors, &result->clearPasswords);
  toml::table root;
  try {
    root = toml::parse(std::string_view(text), std::string_view(sourceName));
  } catch (const toml::parse_error& e) {
    // Without a parsed table nothing else can be checked, so a syntax error is the only one
    // reported.
    r.Error(e.source(), std::string(e.description()));
    r.Finish();
    return false;
  }
  r.OnlyKeys(root,
             {"format", "directory_records", "last_group", "last_group_raw", "settings", "group"},
             "the file");
  if (!root.contains("format"))
    r.Error(root.source(), "the file needs \"format = " + std::to_string(kFormatVersion) + "\"");
  else if (auto format = r.Get<std::int64_t>(root, "format", "a whole number");
           format && *format != kFormatVersion)
    r.Error(r.Where(root, "format"), "format " + std::to_string(*format) +
                                         " is not known here (only " +
                                         std::to_string(kFormatVersion) + ")");

  Groups groups;
  // The directory file is built even when the text names no group; its records are then all free
  // ones.
  groups.directory.exists = true;
  groups.directory.records =
      static_cast<int>(r.Number(root, "directory_records", 0, kGroupCount).value_or(kGroupCount));
  std::map<int, toml::source_region> seen;
  for (const toml::table* g : r.TablesOf(root, "group", "group")) ReadGroup(r, *g, &groups, &seen);
  // A slot enters the directory only after FirstTime has accepted it, and seen.at() relies on its
  // place having been noted then.
  for (const auto& [slot, record] : groups.directory.slots)
    if (slot > groups.directory.records)
      r.Error(seen.at(slot), "group " + std::to_string(slot) + " lies beyond the " +
                                 std::to_string(groups.directory.records) +
                                 " records of the group directory");

  PendingFile settings;
  if (const toml::node* node = root.get("settings")) {
    if (const toml::table* t = r.TableAt(*node, "[settings]")) ReadSettings(r, *t, &settings);
  } else {
    // A text without [settings] still gets a settings file, read from an empty table.
    ReadSettings(r, toml::table{}, &settings);
  }

  // Stays without a value when neither key is given, and the image then has no last-group file.
  std::optional<std::string> lastGroup;
  if (root.contains("last_group") && root.contains("last_group_raw"))
    r.Error(r.Where(root, "last_group_raw"),
            "give either \"last_group\" or \"last_group_raw\", not both");
  if (auto group = r.Number(root, "last_group", 0, kGroupCount))
    lastGroup =
        RecordBytes(FormatNumber(static_cast<std::int32_t>(*group)), kLastGroupRecordLength);
  // The menu's first start leaves the file empty until a group is remembered.
  if (auto raw = r.Raw(root, "last_group_raw", kLastGroupRecordLength, 0)) lastGroup = *raw;

  CheckCutRecords(r, groups.directory, "group directory");
  CheckCutRecords(r, settings, "settings");
  for (int g = 1; g <= kGroupCount; ++g)
    CheckCutRecords(r, groups.files[static_cast<std::size_t>(g)], GroupFileName(g));
  r.Finish();
  if (!result->errors.empty()) return false;

  MenuImage& image = result->image;
  // Unlisted groups get a proper record made from default GroupFields, not zero bytes as in the
  // other files.
  image.File(kDirectoryFile) =
      FileBytes(groups.directory, kGroupDirectoryRecordLength,
                RecordBytes(GroupRecordText({}), kGroupDirectoryRecordLength));
  for (int g = 1; g <= kGroupCount; ++g) {
    PendingFile& file = groups.files[static_cast<std::size_t>(g)];
    // A group without a file is left absent in the image rather than stored as an empty string,
    // because WriteMenuImage removes the files an image does not have.
    if (file.exists) image.File(GroupFileIndex(g)) = FileBytes(file, kGroupFileRecordLength, "");
  }
  image.File(kSettingsFile) = FileBytes(settings, kSettingsRecordLength, "");
  image.File(kLastGroupFile) = lastGroup;
  return true;
}

}  // namespace zym::menutext
