/*
 * Cuts fields out of record texts by their position from 1 and puts them back; the numbers and the
 * password slot are read through the same cut, so a record that ends early gives short or empty
 * fields.
 */
#include "files/MenuFiles.h"

#include <algorithm>
#include <limits>

namespace zym {

std::string GroupFileName(int group) {
  static const char kHexDigits[] = "0123456789ABCDEF";
  // The mask keeps the index within the 16 digits: group 10 gives "ZYMMENU.MNA".
  return std::string("ZYMMENU.MN") + kHexDigits[group & 15];
}

std::string FieldText(const std::string& text, FieldSpan field) {
  std::size_t start = field.pos - 1;
  if (start >= text.size()) return {};
  return text.substr(start, field.width);
}

std::string PaddedField(const std::string& text, FieldSpan field) {
  return PadRight(FieldText(text, field), field.width);
}

std::string WithField(const std::string& text, FieldSpan field, const std::string& value) {
  std::size_t start = field.pos - 1;
  std::string before = PadRight(text.substr(0, std::min(start, text.size())), start);
  // Last(), counted from 1, is also the index from 0 of the first character after the field: 22
  // for the in-use flag.
  std::string after = text.size() > field.Last() ? text.substr(field.Last()) : std::string();
  return before + PadRight(value, field.width) + after;
}

std::int32_t InUseNumber(const std::string& record) {
  return ParseNumber(FieldText(record, kInUseField));
}

std::string PasswordSlot(const std::string& programRecord) {
  return FieldText(programRecord, kPasswordField);
}

bool IsGuardedSlot(const std::string& slot) { return slot != kNoPassword; }

std::int16_t LaunchCount(const std::string& programRecord) {
  std::int32_t n = ParseNumber(FieldText(programRecord, kCountField));
  // Held at the bound before narrowing: 40000 gives 32767, where the bare cast would wrap
  // negative.
  if (n > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (n < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(n);
}

}  // namespace zym
