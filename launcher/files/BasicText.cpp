/*
 * Turns record text into numbers and back and shapes text for display and fixed widths; input that
 * is no number or out of range gives 0 or a bound, not an error.
 */
#include "files/BasicText.h"

#include <limits>

namespace zym {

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
  // One past the largest 32-bit value, so that -2147483648 can be held before the sign is applied.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (skipBlanks(); i < text.size(); skipBlanks()) {
    char c = text[i];
    if (c < '0' || c > '9') break;
    // Past the limit digits are still consumed but no longer added, so the 64-bit value cannot
    // overflow.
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
    // "1234567" has 6 digits left at i = 1 and 3 at i = 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string PadRight(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

}  // namespace zym
