/*
 * Fixes the exact wording that probe codes turn into for the report. Known codes come from short
 * lists; codes outside them give either a common word or their own number, depending on the
 * function.
 */
#include <gtest/gtest.h>

#include "hardware/Probes.h"
#include "hardware/ReportTexts.h"

namespace {

TEST(ReportTexts, ProcessorAndCoprocessor) {
  const char* processors[] = {"8088", "80186", "80286", "80386", "80486"};
  for (int code = 0; code < 5; ++code) EXPECT_EQ(zym::ProcessorText(code), processors[code]);
  // Codes on both sides of the list, 5 and -1, must give the fallback text, so a lookup has to
  // check both ends.
  EXPECT_EQ(zym::ProcessorText(5), "Unknow");
  EXPECT_EQ(zym::ProcessorText(-1), "Unknow");

  const char* coprocessors[] = {"Absent", "8087", "80287", "80387"};
  for (int code = 0; code < 4; ++code) EXPECT_EQ(zym::CoprocessorText(code), coprocessors[code]);
  EXPECT_EQ(zym::CoprocessorText(4), "Unknow");  // a 387-class unit beside an 80486
}

TEST(ReportTexts, VideoCodesWithoutTextShowTheirNumber) {
  EXPECT_EQ(zym::VideoText(0), "EGA");
  EXPECT_EQ(zym::VideoText(1), "EGA");
  EXPECT_EQ(zym::VideoText(2), "MCGA");
  EXPECT_EQ(zym::VideoText(3), "VGA");
  EXPECT_EQ(zym::VideoText(-1), "-1");
  // The number keeps a leading blank where a minus sign would stand: 128 + 0x50 is " 208", while
  // -1 above has no blank.
  EXPECT_EQ(zym::VideoText(zym::kVideoHercules + 0x50), " 208");
}

TEST(ReportTexts, FloppyTypesAreSixteenCodePage437Bytes) {
  // In code page 437 the byte AC is the one-quarter sign and AB the one-half sign, so these read 5
  // 1/4 and 3 1/2 inches in one byte each.
  const char* types[] = {"Not Installed", "(5\xAC) 360  Kbytes", "(5\xAC) 1.2  Mbytes",
                         "(3\xAB) 720  Kbytes", "(3\xAB) 1.44 Kbytes"};
  for (int code = 0; code < 5; ++code) EXPECT_EQ(zym::FloppyTypeText(code), types[code]);
  // The count starts at 1 because "Not Installed" has only 13 bytes.
  for (int code = 1; code < 5; ++code) EXPECT_EQ(zym::FloppyTypeText(code).size(), 16u);
  EXPECT_EQ(zym::FloppyTypeText(6), " 6");
}

TEST(ReportTexts, FloppyStatus) {
  const struct {
    int code;
    const char* text;
  } rows[] = {{0, "Drive Ready"},   {1, "Not Disponible"},      {2, "Not Formated"},
              {3, "Write Protect"}, {128, "Not Disk in Drive"}, {6, " 6"},
              {64, " 64"}};
  for (const auto& row : rows) EXPECT_EQ(zym::FloppyStatusText(row.code), row.text);
}

}  // namespace
