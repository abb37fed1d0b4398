// The rules of the setup screen's rows: click rectangles, labels, lamps.
#include <gtest/gtest.h>

#include "files/MenuFiles.h"
#include "setup/SettingRows.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

// Checks the row functions directly on tables of cases, without running the menu: which row a
// click hits, what a label reads, which lamp a stored value lights and which records a row uses. A
// failed click or lamp check also prints the case's input, because the loops share one expectation
// line.
TEST(SetupRowAt, BoundsAreExcluded) {
  struct Case {
    int x, y, row;
  };
  // Row k takes x 48 to 277 and y 149 + 16k to 161 + 16k, ends included. Row 0 therefore ends at
  // 161 and row 1 starts at 165, and the three lines between them belong to no row.
  const Case cases[] = {
      {48, 149, 0},       {277, 161, 0},      {47, 155, kNoRow},      {278, 155, kNoRow},
      {150, 148, kNoRow}, {150, 162, kNoRow}, {150, 164, kNoRow},     {150, 165, 1},
      {150, 177, 1},      {150, 178, kNoRow}, {150, 155 + 16 * 5, 5}, {150, 244, kNoRow},
      {150, 245, 6},      {150, 257, 6},      {150, 258, kNoRow},     {150, 147, kNoRow},
      {260, 155, 0},  // the rectangle reaches past the button
  };
  for (const Case& c : cases) EXPECT_EQ(SetupRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
}

TEST(SettingLabel, TwentyCharactersValueRightAligned) {
  struct Case {
    int k;
    const std::string* value;
    const char* label;
  };
  const Case cases[] = {
      {0, &kOn, "AutoDate          ON"},   {0, &kOff, "AutoDate         OFF"},
      {1, &kOn, "Memory            ON"},   {1, &kOff, "Memory           OFF"},
      {2, &kFreq, "Program         FREQ"}, {2, &kDate, "Program         DATE"},
      {3, &kOn, "Screen Savers     ON"},   {3, &kOff, "Screen Savers    OFF"},
      {4, &kOn, "Password Config.  ON"},   {4, &kOff, "Password Config. OFF"},
      {5, &kOn, "Password DOS      ON"},   {5, &kOff, "Password DOS     OFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingLabel(SettingRowAt(c.k), *c.value), c.label);
}

TEST(DrawnLamp, FollowsTheValueAsStored) {
  struct Case {
    int k;
    std::string value;
    int lamp;
    std::string shown;
  };
  // Upper-case ON lights yellow, while "on" counts as OFF. Row 2 stays green even for FREQ. An
  // empty value falls back to OFF or DATE in rows 0 and 2, but a password row without a proper ON
  // or OFF gives lamp 0 and has no shown value to compare.
  const Case cases[] = {
      {0, "ON", kLampYellow, "ON"},
      {0, "OFF", kLampGreen, "OFF"},
      {0, "", kLampGreen, "OFF"},
      {0, "on", kLampGreen, "OFF"},
      {2, "FREQ", kLampGreen, "FREQ"},
      {2, "DATE", kLampGreen, "DATE"},
      {2, "", kLampGreen, "DATE"},
      {3, "ON", kLampYellow, "ON"},
      {4, "ON", kLampYellow, "ON"},
      {4, "OFF", kLampGreen, "OFF"},
      {4, "", 0, ""},
      {5, "off", 0, ""},
  };
  for (const Case& c : cases) {
    const SettingRow& row = SettingRowAt(c.k);
    EXPECT_EQ(DrawnLamp(row, c.value), c.lamp) << c.k << " " << c.value;
    if (c.lamp != 0) {
      EXPECT_EQ(ShownValue(row, c.value), c.shown) << c.k << " " << c.value;
    }
  }
}

TEST(SettingRows, RecordsOfTheSettingsAndTheirPasswords) {
  const int records[] = {2, 3, 4, 5, 6, 7};
  for (int k = 0; k < kSettingRowCount; ++k) EXPECT_EQ(SettingRowAt(k).record, records[k]);
  // The password records run against the row order: row 4 uses 9 and row 5 uses 8.
  EXPECT_EQ(kSettingRows[4].passwordRecord, 9);
  EXPECT_EQ(kSettingRows[5].passwordRecord, 8);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(SettingRowAt(k).passwordRecord, 0);
}

}  // namespace
}  // namespace zym
