/*
 * Builds the texts of menu records by passing them through zym::WithField one field at a time,
 * each call taking the text the last one returned. GroupDirectory makes its records with
 * GroupRecord, and nothing here touches the disk.
 */
#include "tests/support/MenuRecords.h"

#include <algorithm>
#include <utility>

namespace zymtest {

std::string ProgramRecord(const ProgramFields& f) {
  std::string text;
  const std::pair<zym::FieldSpan, std::string> fields[] = {
      {zym::kNameField, f.title},        {zym::kInUseField, "1"},
      {zym::kDriveField, f.drive},       {zym::kDirectoryField, f.directory},
      {zym::kCommandField, f.command},   {zym::kDateField, f.date},
      {zym::kPasswordField, f.password}, {zym::kFillerField, " "},
  };
  for (const auto& [span, value] : fields) text = zym::WithField(text, span, value);
  return text + f.count;
}

std::string GroupRecord(const std::string& name, const std::string& inUse) {
  return zym::WithField(zym::WithField("", zym::kNameField, name), zym::kInUseField, inUse);
}

std::vector<std::string> GroupDirectory(const std::vector<int>& inUse) {
  std::vector<std::string> records;
  for (int n = 1; n <= 15; ++n) {
    // Slot 1 is in use whatever the list says, so {3, 7} marks 1, 3 and 7; a number outside 1 to
    // 15 matches no slot.
    const bool used = n == 1 || std::find(inUse.begin(), inUse.end(), n) != inUse.end();
    records.push_back(
        GroupRecord(n == 1 ? "Zymware" : "Group " + std::to_string(n), used ? "1" : "0"));
  }
  return records;
}

}  // namespace zymtest
