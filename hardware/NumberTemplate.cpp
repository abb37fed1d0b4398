/*
 * Turns a scaled integer into fixed-width decimal text using integer arithmetic alone, so no
 * rounding occurs.
 */
#include "hardware/NumberTemplate.h"

#include "files/MenuFiles.h"

namespace zym {

namespace {

constexpr char kOverflowMark = '%';

}  // namespace

std::string FormatWithTemplate(const std::string& pattern, std::uint64_t scaled) {
  const std::size_t point = pattern.find('.');
  const std::size_t decimals = point == std::string::npos ? 0 : pattern.size() - point - 1;
  const std::string integerPattern = pattern.substr(0, point);

  std::uint64_t unit = 1;
  for (std::size_t i = 0; i < decimals; ++i) unit *= 10;
  std::string text = std::to_string(scaled / unit);
  if (integerPattern.find(',') != std::string::npos) text = GroupThousands(text);
  if (decimals > 0) {
    const std::string fraction = std::to_string(scaled % unit);
    // Leading zeros lost by the conversion are put back: 605 through "#.##" splits into 6 and 5
    // and gives "6.05".
    text += '.' + std::string(decimals - fraction.size(), '0') + fraction;
  }
  // 1234 through "#.##" needs five characters, not four, and gives "%12.34".
  if (text.size() > pattern.size()) return kOverflowMark + text;
  return std::string(pattern.size() - text.size(), ' ') + text;
}

}  // namespace zym
