/*
 * Walks the groups of the menu image and their program slots, gathers one Line for each program in
 * use, sorts the lines when asked, and only then builds the text. Fields stay code page 437 bytes
 * until that last step, so columns are padded while one byte is still one character.
 */
#include "menutext/MenuList.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "files/MenuFiles.h"
#include "menutext/RecordForms.h"
#include "platform/common/CodePage437.h"

namespace zym::menutext {
namespace {

constexpr int kLengthWordBytes = 2;
constexpr int kSlotWidth = 2;
// Wide enough for the longest std::int16_t, "-32768".
constexpr int kCountColumnWidth = 6;
const std::string kNeverShown = "never";

struct Line {
  int group = 0, slot = 0;
  std::string groupName, title, lastLaunch;
  std::int16_t count = 0;
};

// The text of a record as the launcher reads it.
std::string TextOf(const std::string& record) {
  if (record.size() < static_cast<std::size_t>(kLengthWordBytes)) return "";
  // The low byte comes first: 0x2C 0x01 gives 44 + 256 = 300. The unsigned casts keep bytes from
  // 0x80 up from turning negative where char is signed.
  std::size_t length = static_cast<unsigned char>(record[0]) |
                       (static_cast<std::size_t>(static_cast<unsigned char>(record[1])) << 8);
  // A length word that points past the record's end is cut to the bytes present.
  return record.substr(kLengthWordBytes, std::min(length, record.size() - kLengthWordBytes));
}

// Text at or over the width comes back whole, so a number never loses digits.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string ListMenu(const MenuImage& image, bool byCount) {
  std::vector<Line> lines;
  const std::string directory = image.File(kDirectoryFile).value_or("");
  for (int g = 1; g <= kGroupCount; ++g) {
    std::string group = TextOf(RecordOf(directory, kGroupDirectoryRecordLength, g));
    // As the main screen lists groups: selectable unless the flag reads 0.
    if (InUseNumber(group) == 0 || !image.File(GroupFileIndex(g))) continue;
    const std::string& file = *image.File(GroupFileIndex(g));
    for (int slot = 1; slot <= kProgramSlots; ++slot) {
      std::string program = TextOf(RecordOf(file, kGroupFileRecordLength, slot));
      if (FieldText(program, kInUseField) != "1") continue;
      Line line;
      line.group = g;
      line.slot = slot;
      line.groupName = PaddedField(group, kNameField);
      line.title = PaddedField(program, kNameField);
      line.lastLaunch = FieldText(program, kDateField);
      // Replaced before the padding below, so the word fills the date column as a date would.
      if (line.lastLaunch == kNeverLaunched) line.lastLaunch = kNeverShown;
      line.lastLaunch = PadRight(line.lastLaunch, kDateField.width);
      line.count = LaunchCount(program);
      lines.push_back(line);
    }
  }
  // The lines already stand in group and slot order, and a stable sort keeps that order among
  // equal counts.
  if (byCount)
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.count > b.count; });
  std::string out;
  for (const Line& l : lines) {
    out += RightAligned(std::to_string(l.group), kSlotWidth) + " " +
           machine::Cp437ToUtf8(l.groupName) + "  " +
           RightAligned(std::to_string(l.slot), kSlotWidth) + " " +
           machine::Cp437ToUtf8(l.title) + "  " + machine::Cp437ToUtf8(l.lastLaunch) + " " +
           RightAligned(std::to_string(l.count), kCountColumnWidth) + "\n";
  }
  return out;
}

}  // namespace zym::menutext
