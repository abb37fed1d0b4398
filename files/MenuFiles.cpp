#include "files/MenuFiles.h"

#include <limits>

namespace zym {

std::string GroupFileName(int group) {
  static const char kHexDigits[] = "0123456789ABCDEF";
  return std::string("ZYMMENU.MN") + kHexDigits[group & 15];
}

std::string Field(const std::string& text, int from, int to) {
  auto start = static_cast<std::size_t>(from - 1);
  if (start >= text.size()) return {};
  return text.substr(start, static_cast<std::size_t>(to - from + 1));
}

std::int32_t ParseNumber(const std::string& text) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (skipBlanks(); i < text.size(); skipBlanks()) {
    char c = text[i];
    if (c < '0' || c > '9') break;
    if (value < kLimit) value = value * 10 + (c - '0');
    ++i;
  }
  if (value > kLimit) value = kLimit;
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max())
    value = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

std::string FormatNumber(std::int32_t n) {
  if (n < 0) return std::to_string(n);
  return " " + std::to_string(n);
}

std::string GroupThousands(const std::string& digits) {
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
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
  if (n > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (n < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(n);
}

std::string PadRight(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

}  // namespace zym
