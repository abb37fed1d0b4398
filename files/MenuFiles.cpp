/*
 * Slices fixed-position fields out of record texts with Field, on which the in-use flag, password
 * slot and launch count all rest, and builds group file names.
 */
#include "files/MenuFiles.h"

#include <limits>

namespace zym {

std::string GroupFileName(int group) {
  static const char kHexDigits[] = "0123456789ABCDEF";
  // The mask keeps the index inside the table: 10 gives "ZYMMENU.MNA", 16 wraps to "ZYMMENU.MN0".
  return std::string("ZYMMENU.MN") + kHexDigits[group & 15];
}

std::string Field(const std::string& text, int from, int to) {
  auto start = static_cast<std::size_t>(from - 1);
  // substr throws on a start past the end; a `from` of 0 wraps to a huge start and also ends here.
  if (start >= text.size()) return {};
  return text.substr(start, static_cast<std::size_t>(to - from + 1));
}

std::int32_t InUseNumber(const std::string& record) {
  return ParseNumber(Field(record, kInUsePos, kInUsePos));
}

std::string PasswordSlot(const std::string& programRecord) {
  return Field(programRecord, kPasswordPos, kPasswordPos + kPasswordWidth - 1);
}

bool IsGuardedSlot(const std::string& slot) { return slot != kNoPassword; }

std::int16_t LaunchCount(const std::string& programRecord) {
  std::int32_t n = ParseNumber(Field(programRecord, kCountPos, kCountPos + kCountWidth - 1));
  // Clamped before narrowing: 40000 becomes 32767, where a bare cast would give -25536.
  if (n > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (n < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(n);
}

}  // namespace zym
