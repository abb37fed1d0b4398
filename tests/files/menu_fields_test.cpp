// The shared rules of the record texts: numbers, fields and file names.
#include <gtest/gtest.h>

#include "files/MenuFiles.h"
#include "groups/ProgramList.h"

namespace zym {
namespace {

// Blanks are skipped wherever they stand, so "1 2" is 12 and " - 7" is -7. Reading ends at the
// first character that cannot continue the number: "1-2" keeps its 1, while "--1" ends before a
// digit and gives 0. Values beyond 32 bits stop at the nearest limit instead of wrapping.
TEST(ParseNumber, ReadsTheWayEveryFieldIsRead) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"", 0},
      {"   ", 0},
      {"1", 1},
      {"0", 0},
      {" 12", 12},
      {"1 2", 12},
      {"-5", -5},
      {" - 7", -7},
      {"00000000", 0},
      {" 1", 1},
      {"12abc", 12},
      {"abc", 0},
      {"2", 2},
      {"-32768", -32768},
      {" 32767", 32767},
      {"99999999999999", 2147483647},
      {"-99999999999999", -2147483647 - 1},
      {"--1", 0},
      {"1-2", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(FormatNumber, BlankBeforeNonNegativeMinusBeforeNegative) {
  EXPECT_EQ(FormatNumber(0), " 0");
  EXPECT_EQ(FormatNumber(3), " 3");
  EXPECT_EQ(FormatNumber(12), " 12");
  EXPECT_EQ(FormatNumber(-32768), "-32768");
}

// A span is a position counted from 1 and a width. {9, 4} reaches past the ten characters, so
// FieldText returns just "ij" while PaddedField fills up to the four cells.
TEST(Field, CutsByPositionAndShortensAtTheEnd) {
  std::string text = "abcdefghij";
  EXPECT_EQ(FieldText(text, {1, 3}), "abc");
  EXPECT_EQ(FieldText(text, {9, 4}), "ij");
  EXPECT_EQ(FieldText(text, {11, 2}), "");
  EXPECT_EQ(FieldText("", {22, 1}), "");
  EXPECT_EQ(PaddedField(text, {9, 4}), "ij  ");
  EXPECT_EQ(PaddedField("", kDriveField), "  ");
}

// The result keeps all text outside the span, so a record's later fields do not move when one is
// replaced.
TEST(Field, ReplacedInPlaceWithWhatFollowsKeptAsStored) {
  struct Case {
    const char* text;
    FieldSpan field;
    const char* value;
    const char* replaced;
  } cases[] = {
      {"abcdefghij", {3, 2}, "XY", "abXYefghij"},
      {"abcdefghij", {3, 2}, "X", "abX efghij"},       // padded to the field's width
      {"abcdefghij", {3, 2}, "XYZ", "abXYefghij"},     // cut to it
      {"abcdefghij", {9, 4}, "WXYZ", "abcdefghWXYZ"},  // the text grows by the field
      {"ab", {5, 2}, "XY", "ab  XY"},                  // missing positions before it blank
      {"", {1, 3}, "", "   "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithField(c.text, c.field, c.value), c.replaced) << '"' << c.text << '"';
}

TEST(GroupFileName, HexadecimalDigitOfTheGroup) {
  EXPECT_EQ(GroupFileName(1), "ZYMMENU.MN1");
  EXPECT_EQ(GroupFileName(9), "ZYMMENU.MN9");
  EXPECT_EQ(GroupFileName(10), "ZYMMENU.MNA");
  EXPECT_EQ(GroupFileName(12), "ZYMMENU.MNC");
  EXPECT_EQ(GroupFileName(15), "ZYMMENU.MNF");
}

// The 85 blanks put the number at position 86. 99999 does not fit 16 bits and stops at 32767; a
// text that ends before the field counts as 0.
TEST(LaunchCount, SixteenBitCountFromPosition86) {
  std::string fresh = std::string(85, ' ') + "00000000";
  EXPECT_EQ(LaunchCount(fresh), 0);
  EXPECT_EQ(LaunchCount(std::string(85, ' ') + " 1"), 1);
  EXPECT_EQ(LaunchCount(std::string(85, ' ') + "-32768"), -32768);
  EXPECT_EQ(LaunchCount(std::string(85, ' ') + " 99999"), 32767);
  EXPECT_EQ(LaunchCount("short"), 0);
}

// Right-aligned in ten cells, the sign directly before the first digit. 1,000,000 takes nine of
// them, so one blank is left.
TEST(FormatCountColumn, TenCharacterPictureWithThousands) {
  EXPECT_EQ(FormatCountColumn(0), "         0");
  EXPECT_EQ(FormatCountColumn(1234), "     1,234");
  EXPECT_EQ(FormatCountColumn(32767), "    32,767");
  EXPECT_EQ(FormatCountColumn(-32768), "   -32,768");
  EXPECT_EQ(FormatCountColumn(999), "       999");
  EXPECT_EQ(FormatCountColumn(1000000), " 1,000,000");
}

}  // namespace
}  // namespace zym
