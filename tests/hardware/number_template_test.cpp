/*
 * Pins the output of FormatWithTemplate, which lays the decimal digits of an integer into the #
 * places of a pattern from the right. A value that fits is padded with spaces to the pattern's
 * width. One that does not is printed in full behind a % and so runs wider than its column.
 */
#include <gtest/gtest.h>

#include "hardware/NumberTemplate.h"

namespace {

TEST(NumberTemplate, RightAlignedWithSeparatorsOnlyBetweenDigits) {
  // In #.## the value counts hundredths and zeros fill the places, so 7 gives 0.07. In the grouped
  // patterns a comma with no digit to its left becomes a space.
  const struct { const char* pattern; std::uint64_t value; const char* text; } rows[] = {
      {"#,###,###,###", 0, "            0"},
      {"#,###,###,###", 999, "          999"},
      {"#,###,###,###", 1000, "        1,000"},
      {"#,###,###,###", 104857600, "  104,857,600"},
      {"#,###,###,###", 9999999999, "9,999,999,999"},
      {"###,###", 655360, "655,360"},
      {"###,###", 577536, "577,536"},
      {"###,###", 1024, "  1,024"},
      {"##,###,###", 15728640, "15,728,640"},
      {"##,###,###", 1048576, " 1,048,576"},
      {"#.##", 622, "6.22"},
      {"#.##", 500, "5.00"},
      {"#.##", 330, "3.30"},
      {"#.##", 303, "3.03"},
      {"#.##", 7, "0.07"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(zym::FormatWithTemplate(row.pattern, row.value), row.text) << row.pattern << " " << row.value;
}

TEST(NumberTemplate, TooWideIsPrintedWholeAfterAPercentSign) {
  // ###,### has six places, so 1000000 is the first value too wide for it. Grouping goes on past
  // the pattern's end: 10000000000 gets a third comma.
  const struct { const char* pattern; std::uint64_t value; const char* text; } rows[] = {
      {"#,###,###,###", 10000000000, "%10,000,000,000"},
      {"#,###,###,###", 2199023255552, "%2,199,023,255,552"},
      {"###,###", 1000000, "%1,000,000"},
      {"##,###,###", 100000000, "%100,000,000"},
      {"##,###,###", 17179869184, "%17,179,869,184"},
      {"#.##", 1000, "%10.00"},
      {"#.##", 25599, "%255.99"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(zym::FormatWithTemplate(row.pattern, row.value), row.text) << row.pattern << " " << row.value;
}

}  // namespace
