/*
 * Pins down how numbers are laid out in fixed-width report fields. FormatWithTemplate fills a
 * pattern of digit cells, commas and a point from the right, and marks a number too wide for it
 * with a percent sign. FormatSizeInField prints the same text while the byte count fits, and
 * otherwise divides by 1024 until the figure and its unit letter fit. The last test sweeps sizes
 * over the 64-bit range to hold the second function to the exact field width.
 */
#include <gtest/gtest.h>

#include <string>

#include "hardware/NumberTemplate.h"

namespace {

TEST(NumberTemplate, RightAlignedWithSeparatorsOnlyBetweenDigits) {
  // A comma left of the first digit turns into a blank, so 1024 in "###,###" is "  1,024". The
  // point and the cells after it are always filled: 7 in "#.##" gives "0.07", which lets
  // hundredths be passed as whole numbers.
  const struct {
    const char* pattern;
    std::uint64_t value;
    const char* text;
  } rows[] = {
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
    EXPECT_EQ(zym::FormatWithTemplate(row.pattern, row.value), row.text)
        << row.pattern << " " << row.value;
}

TEST(NumberTemplate, TooWideIsPrintedWholeAfterAPercentSign) {
  // No digit is lost on overflow: 1000000 needs seven digits where "###,###" has six, so the text
  // grows to "%1,000,000" and keeps the comma grouping. The result is then longer than the
  // pattern, and columns to its right would shift.
  const struct {
    const char* pattern;
    std::uint64_t value;
    const char* text;
  } rows[] = {
      {"#,###,###,###", 10000000000, "%10,000,000,000"},
      {"#,###,###,###", 2199023255552, "%2,199,023,255,552"},
      {"###,###", 1000000, "%1,000,000"},
      {"##,###,###", 100000000, "%100,000,000"},
      {"##,###,###", 17179869184, "%17,179,869,184"},
      {"#.##", 1000, "%10.00"},
      {"#.##", 25599, "%255.99"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(zym::FormatWithTemplate(row.pattern, row.value), row.text)
        << row.pattern << " " << row.value;
}

TEST(SizeInField, AFigureThatFitsIsPrintedAsTheTemplatePrintsIt) {
  // The limit is the last number the digit cells can hold: 999999 still fills "###,###" without a
  // unit, while 1000000 is already shown in K.
  const struct {
    const char* pattern;
    std::uint64_t bytes;
    const char* text;
  } rows[] = {
      {"#,###,###,###", 0, "            0"},
      {"#,###,###,###", 104857600, "  104,857,600"},
      {"#,###,###,###", 9999999999, "9,999,999,999"},
      {"###,###", 0, "      0"},
      {"###,###", 655360, "655,360"},
      {"###,###", 999999, "999,999"},
      {"##,###,###", 15728640, "15,728,640"},
      {"##,###,###", 99999999, "99,999,999"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(zym::FormatSizeInField(row.pattern, row.bytes), row.text)
        << row.pattern << " " << row.bytes;
}

TEST(SizeInField, AWiderFigureTakesTheSmallestUnitThatFitsTheField) {
  const struct {
    // The unit letter takes one cell and division rounds down. For "###,###", 102399999 / 1024 is
    // 99999, and "99,999K" fills the seven cells; 102400000 / 1024 is 100000, whose "100,000K"
    // needs eight, so the next unit gives 97M.
    const char* pattern;
    std::uint64_t bytes;
    const char* text;
  } rows[] = {
      {"#,###,###,###", 10000000000, "   9,765,625K"},
      {"#,###,###,###", 74657296384, "  72,907,516K"},
      {"#,###,###,###", 270553174016, " 264,212,084K"},
      {"#,###,###,###", 10239999999999, "9,999,999,999K"},  // not this one: 14 cells
      {"#,###,###,###", 10240000000000, "   9,765,625M"},
      {"#,###,###,###", 9223372036854775808ull, "   8,388,608T"},
      {"#,###,###,###", 18446744073709551615ull, "  16,777,215T"},
      {"###,###", 1000000, "   976K"},
      {"###,###", 102399999, "99,999K"},
      {"###,###", 102400000, "    97M"},
      {"###,###", 9223372036854775808ull, " 8,192P"},
      {"###,###", 18446744073709551615ull, "16,383P"},
      {"##,###,###", 100000000, "   97,656K"},
      {"##,###,###", 17179869184, "   16,384M"},
      {"##,###,###", 24014565376, "   22,902M"},
      {"##,###,###", 9223372036854775808ull, "8,388,608T"},
  };
  for (const auto& row : rows) {
    const std::string text = zym::FormatSizeInField(row.pattern, row.bytes);
    // An expected text longer than its pattern marks a counterexample: that text must not come
    // back, so the row is tested for inequality.
    if (std::string(row.text).size() > std::string(row.pattern).size())
      EXPECT_NE(text, row.text) << row.pattern << " " << row.bytes;
    else
      EXPECT_EQ(text, row.text) << row.pattern << " " << row.bytes;
  }
}

TEST(SizeInField, EverySizeUpToTwoToTheSixtyThirdFillsExactlyItsField) {
  for (const std::string pattern : {"#,###,###,###", "###,###", "##,###,###"}) {
    for (int power = 0; power <= 63; ++power) {
      const std::uint64_t base = std::uint64_t{1} << power;
      // Each power is tried just below, at and half above, where the digit count or the unit may
      // change. At power 63 the largest value is 1.5 times 2^63, which still fits in 64 bits;
      // power 0 also covers a size of zero.
      for (const std::uint64_t bytes : {base - 1, base, base + base / 2}) {
        const std::string text = zym::FormatSizeInField(pattern, bytes);
        EXPECT_EQ(text.size(), pattern.size()) << pattern << " " << bytes << " " << text;
        EXPECT_EQ(text.find('%'), std::string::npos) << pattern << " " << bytes;
      }
    }
  }
}

}  // namespace
