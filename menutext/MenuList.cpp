/*
 * Picks the groups and programs in use out of the image's bytes and prints them as aligned text,
 * TSV or JSON. GroupsInUse selects the directory records and ProgramsInUse walks the files of just
 * those groups; the listings and CountMenu all start from these two, so their numbers agree.
 * Records stay in code page 437 until a line is formatted, because field positions and widths
 * count its single bytes.
 */
#include "menutext/MenuList.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dos/CodePage437.h"
#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "menutext/RecordForms.h"

namespace zym::menutext {
namespace {

using interpreter::ListFormat;

constexpr int kSlotWidth = 2;
// Six characters hold the widest 16-bit count, -32768.
constexpr int kCountColumnWidth = 6;
const std::string kNeverShown = "never";

struct Group {
  int slot = 0;
  std::string record;  // its text
};

struct Line {
  int group = 0, slot = 0;
  std::string groupRecord, record;  // their texts
};

// A text wider than the column is returned whole. The size test also keeps the unsigned
// subtraction from wrapping round.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Utf8(const std::string& cp437) { return machine::Cp437ToUtf8(cp437); }

// Cuts the padding blanks while the text is still single-byte; a field of blanks alone gives "".
std::string Unpadded(const std::string& text, FieldSpan field) {
  std::string value = FieldText(text, field);
  std::size_t end = value.find_last_not_of(' ');
  return Utf8(end == std::string::npos ? "" : value.substr(0, end + 1));
}

// As the main screen lists groups: selectable unless the flag reads 0.
std::vector<Group> GroupsInUse(const MenuImage& image) {
  std::vector<Group> groups;
  // A missing directory file is treated as an empty one, so every record read from it is empty.
  const std::string directory = image.File(kDirectoryFile).value_or("");
  for (int g = 1; g <= kGroupCount; ++g) {
    std::string group = RecordTextOf(RecordOf(directory, kGroupDirectoryRecordLength, g));
    if (InUseNumber(group) != 0) groups.push_back({g, group});
  }
  return groups;
}

std::vector<Line> ProgramsInUse(const MenuImage& image) {
  std::vector<Line> lines;
  for (const Group& group : GroupsInUse(image)) {
    const std::optional<std::string>& file = image.File(GroupFileIndex(group.slot));
    // A group in use but without a file adds no lines here, though CountMenu still counts it as a
    // group.
    if (!file) continue;
    for (int slot = 1; slot <= kProgramSlots; ++slot) {
      std::string program = RecordTextOf(RecordOf(*file, kGroupFileRecordLength, slot));
      // Stricter than the test for groups: a program's flag must be exactly the character 1, not
      // just a number other than 0.
      if (FieldText(program, kInUseField) == "1")
        lines.push_back({group.slot, slot, group.record, program});
    }
  }
  return lines;
}

// yyyy-mm-dd, "" for never, the stored text when it is no date.
std::string IsoDate(const std::string& stored) {
  // Tested first, because "00-00-0000" is no calendar date and would otherwise be returned as
  // stored text.
  if (stored == kNeverLaunched) return "";
  if (!IsCalendarDate(stored)) return Utf8(stored);
  // The stored order is mm-dd-yyyy: "03-15-1994" becomes "1994-03-15". IsCalendarDate has already
  // made sure of the ten characters cut up here.
  return stored.substr(6, 4) + "-" + stored.substr(0, 2) + "-" + stored.substr(3, 2);
}

// Backslashes are doubled, as DOS paths need: C:\ZYM is written C:\\ZYM. Going byte by byte is
// sound, since the bytes of a multi-byte UTF-8 character are never equal to a quote or backslash.
std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string HumanLine(const Line& l) {
  // People see the date as stored, mm-dd-yyyy. Fields are padded before Utf8 is applied, because
  // one code page 437 character can become several bytes and padding by byte count would then
  // misalign the columns.
  std::string date = FieldText(l.record, kDateField);
  if (date == kNeverLaunched) date = kNeverShown;
  return RightAligned(std::to_string(l.group), kSlotWidth) + " " +
         Utf8(PaddedField(l.groupRecord, kNameField)) + "  " +
         RightAligned(std::to_string(l.slot), kSlotWidth) + " " +
         Utf8(PaddedField(l.record, kNameField)) + "  " + Utf8(PadRight(date, kDateField.width)) +
         " " + RightAligned(std::to_string(LaunchCount(l.record)), kCountColumnWidth) + "\n";
}

std::string TsvLine(const Line& l) {
  return std::to_string(l.group) + "\t" + Unpadded(l.groupRecord, kNameField) + "\t" +
         std::to_string(l.slot) + "\t" + Unpadded(l.record, kNameField) + "\t" +
         Unpadded(l.record, kDriveField) + "\t" + Unpadded(l.record, kDirectoryField) + "\t" +
         Unpadded(l.record, kCommandField) + "\t" + IsoDate(FieldText(l.record, kDateField)) +
         "\t" + std::to_string(LaunchCount(l.record)) + "\n";
}

std::string JsonObject(const Line& l) {
  // IsoDate gives "" only for a program never launched or an empty stored date, and that becomes
  // null; a stored text that is no date is still passed on as a string.
  std::string date = IsoDate(FieldText(l.record, kDateField));
  return "{\"group\": " + std::to_string(l.group) +
         ", \"group_name\": " + JsonString(Unpadded(l.groupRecord, kNameField)) +
         ", \"slot\": " + std::to_string(l.slot) +
         ", \"title\": " + JsonString(Unpadded(l.record, kNameField)) +
         ", \"drive\": " + JsonString(Unpadded(l.record, kDriveField)) +
         ", \"directory\": " + JsonString(Unpadded(l.record, kDirectoryField)) +
         ", \"program\": " + JsonString(Unpadded(l.record, kCommandField)) +
         ", \"last_launch\": " + (date.empty() ? std::string("null") : JsonString(date)) +
         ", \"count\": " + std::to_string(LaunchCount(l.record)) + "}";
}

std::string JsonArray(const std::vector<std::string>& objects) {
  if (objects.empty()) return "[]\n";
  std::string out = "[\n";
  // JSON allows no comma after the last element, so that one gets a line end alone.
  for (std::size_t i = 0; i < objects.size(); ++i)
    out += "  " + objects[i] + (i + 1 < objects.size() ? ",\n" : "\n");
  return out + "]\n";
}

}  // namespace

std::string ListMenu(const MenuImage& image, bool byCount, ListFormat format) {
  std::vector<Line> lines = ProgramsInUse(image);
  // The sort is stable, so programs with equal counts stay in group and slot order.
  if (byCount)
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
      return LaunchCount(a.record) > LaunchCount(b.record);
    });
  std::string out;
  std::vector<std::string> objects;
  // Written before any line, so a menu without programs still yields the header.
  if (format == ListFormat::Tsv)
    out = "group\tgroup_name\tslot\ttitle\tdrive\tdirectory\tprogram\tlast_launch\tcount\n";
  for (const Line& l : lines) {
    switch (format) {
      case ListFormat::Text: out += HumanLine(l); break;
      case ListFormat::Tsv: out += TsvLine(l); break;
      // Objects are collected rather than appended, because JsonArray must know which one is last.
      case ListFormat::Json: objects.push_back(JsonObject(l)); break;
    }
  }
  return format == ListFormat::Json ? JsonArray(objects) : out;
}

std::string ListGroups(const MenuImage& image, ListFormat format) {
  std::string out = format == ListFormat::Tsv ? "group\tname\n" : "";
  std::vector<std::string> objects;
  for (const Group& g : GroupsInUse(image)) {
    std::string name = Unpadded(g.record, kNameField);
    switch (format) {
      case ListFormat::Text:
        out += RightAligned(std::to_string(g.slot), kSlotWidth) + " " + name + "\n";
        break;
      case ListFormat::Tsv: out += std::to_string(g.slot) + "\t" + name + "\n"; break;
      case ListFormat::Json:
        objects.push_back("{\"group\": " + std::to_string(g.slot) +
                          ", \"name\": " + JsonString(name) + "}");
        break;
    }
  }
  return format == ListFormat::Json ? JsonArray(objects) : out;
}

MenuCounts CountMenu(const MenuImage& image) {
  MenuCounts counts;
  counts.groups = static_cast<int>(GroupsInUse(image).size());
  counts.programs = static_cast<int>(ProgramsInUse(image).size());
  return counts;
}

}  // namespace zym::menutext
