/*
 * Formats unsigned integers for fixed-width fields with integer arithmetic alone.
 * FormatWithTemplate signals overflow by returning a text longer than its template, and
 * FormatSizeInField relies on that length to decide when to turn to binary units.
 */
#include "hardware/NumberTemplate.h"

#include "files/MenuFiles.h"

namespace zym {

namespace {

constexpr char kOverflowMark = '%';
constexpr unsigned kBinaryUnitShift = 10;
inline const char* const kUnitLetters = "KMGTPE";

}  // namespace

std::string FormatWithTemplate(const std::string& pattern, std::uint64_t scaled) {
  const std::size_t point = pattern.find('.');
  const std::size_t decimals = point == std::string::npos ? 0 : pattern.size() - point - 1;
  // Without a point, find gives npos and this takes the whole pattern; decimals is then 0 and unit
  // stays 1.
  const std::string integerPattern = pattern.substr(0, point);

  std::uint64_t unit = 1;
  for (std::size_t i = 0; i < decimals; ++i) unit *= 10;
  std::string text = std::to_string(scaled / unit);
  if (integerPattern.find(',') != std::string::npos) text = GroupThousands(text);
  if (decimals > 0) {
    const std::string fraction = std::to_string(scaled % unit);
    // The remainder loses its leading zeros as a number, so they are put back: 605 through "#.##"
    // leaves 5, which becomes "05" and gives "6.05".
    text += '.' + std::string(decimals - fraction.size(), '0') + fraction;
  }
  if (text.size() > pattern.size()) return kOverflowMark + text;
  return std::string(pattern.size() - text.size(), ' ') + text;
}

std::string FormatSizeInField(const std::string& pattern, std::uint64_t size_bytes) {
  std::string whole = FormatWithTemplate(pattern, size_bytes);
  if (whole.size() <= pattern.size()) return whole;
  const bool grouped = pattern.find(',') != std::string::npos;
  std::string text;
  // Through "#,###", 20971520 bytes is tried as "20,480K", too wide, then as "20M", which fits and
  // is padded to five characters.
  for (unsigned i = 0; kUnitLetters[i] != '\0'; ++i) {
    // The sixth letter, E, shifts by 60, still within the 64-bit width.
    const std::uint64_t units = size_bytes >> (kBinaryUnitShift * (i + 1));
    const std::string digits = std::to_string(units);
    text = (grouped ? GroupThousands(digits) : digits) + kUnitLetters[i];
    if (text.size() <= pattern.size()) break;
  }
  // Exabytes fit every size field; a field narrower still gets its figure whole.
  if (text.size() >= pattern.size()) return text;
  return std::string(pattern.size() - text.size(), ' ') + text;
}

}  // namespace zym
