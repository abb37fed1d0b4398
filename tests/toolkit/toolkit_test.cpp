// The drawing procedures, run as small programs on the simulated machine.
#include <gtest/gtest.h>

#include "platform/Machine.h"
#include "session/Launcher.h"
#include "tests/support/ZymTest.h"
#include "toolkit/Draw.h"

namespace {

sim::Result RunProgram(int (*program)()) {
  sim::Options o;
  return sim::RunScenario(o, "wait 0.1\n", program);
}

int DrawButtonProgram() {
  zym::InitDisplay();  // attribute 4 shows black
  zym::FillRect(0, 0, 639, 349, zym::kAttrFace);
  zym::DrawButton(10, 27, 155, zym::kLampGreen);
  zym::DrawLed(400, 200, zym::kLampYellow);  // where no button was drawn
  return 0;
}

TEST(Toolkit, ButtonGeometry) {
  sim::Result r = RunProgram(DrawButtonProgram);
  const sim::Shot& s = zymtest::FinalShot(r);
  // Outline x 10..165, y 27..43; nothing outside it.
  EXPECT_EQ(s.ColourAt(10, 27), 0);
  EXPECT_EQ(s.ColourAt(165, 43), 0);
  EXPECT_EQ(s.ColourAt(166, 43), 7);
  EXPECT_EQ(s.ColourAt(165, 44), 7);
  EXPECT_EQ(s.ColourAt(9, 27), 7);
  // Highlight top and left, shadow bottom and right.
  EXPECT_EQ(s.ColourAt(80, 28), 15);
  EXPECT_EQ(s.ColourAt(11, 35), 15);
  EXPECT_EQ(s.ColourAt(80, 42), 8);
  EXPECT_EQ(s.ColourAt(164, 35), 8);
  // The face is not filled.
  EXPECT_EQ(s.ColourAt(80, 35), 7);
  // Recess and lamp (20,33)-(33,36).
  EXPECT_EQ(s.ColourAt(19, 32), 8);
  EXPECT_EQ(s.ColourAt(34, 32), 15);
  EXPECT_EQ(s.ColourAt(19, 36), 8);
  EXPECT_EQ(s.ColourAt(19, 37), 15);  // the bottom edge is drawn last
  EXPECT_EQ(s.ColourAt(25, 37), 15);
  EXPECT_TRUE(zymtest::AreaIs(s, 20, 33, 33, 36, 10));
  // A lamp drawn where no button is still fills its 14 x 4 bar.
  EXPECT_TRUE(zymtest::AreaIs(s, 410, 206, 423, 209, 14));
  EXPECT_EQ(s.ColourAt(409, 206), 7);
  EXPECT_EQ(s.ColourAt(424, 209), 7);
}

int PanelsProgram() {
  zym::InitDisplay();  // attribute 4 shows black
  zym::FillRect(0, 0, 639, 349, zym::kAttrBlue);
  zym::DrawRaisedPanel(0, 92, 639, 346);
  zym::DrawSunkenPanel(8, 97, 312, 341);
  return 0;
}

TEST(Toolkit, RaisedAndSunkenPanels) {
  sim::Result r = RunProgram(PanelsProgram);
  const sim::Shot& s = zymtest::FinalShot(r);
  EXPECT_EQ(s.ColourAt(0, 92), 0);
  EXPECT_EQ(s.ColourAt(1, 93), 15);
  EXPECT_EQ(s.ColourAt(638, 345), 8);
  // The sunken panel's outer ring stays grey; dark edges at x 9 and y 98.
  for (int y : {97, 200, 341}) EXPECT_EQ(s.ColourAt(8, y), 7) << y;
  EXPECT_EQ(s.ColourAt(312, 200), 7);
  EXPECT_EQ(s.ColourAt(100, 97), 7);
  EXPECT_EQ(s.ColourAt(100, 341), 7);
  EXPECT_EQ(s.ColourAt(9, 200), 8);
  EXPECT_EQ(s.ColourAt(100, 98), 8);
  EXPECT_EQ(s.ColourAt(311, 200), 15);
  EXPECT_EQ(s.ColourAt(100, 340), 15);
}

int CursorProgram() {
  zym::InitDisplay();                     // attribute 4 shows black
  zym::MouseCall(zym::kMouseShowCursor);  // visible
  zym::MouseCall(zym::kMouseHideCursor);
  zym::FillRect(0, 0, 10, 10, zym::kAttrBlue);  // hides and shows inside
  zym::PutText(zym::kAttrBlack, 3, 5, "");      // same, with nothing to print
  zym::DrawLed(0, 0, zym::kLampRed);
  machine::VideoPrint("AB");  // continues behind the empty text
  zym::MouseCall(zym::kMouseShowCursor);
  zym::MouseCall(zym::kMouseShowCursor);  // already visible: no effect
  return 0;
}

TEST(Toolkit, HidesNestInsideTheCallersAndEmptyTextMovesTheCursor) {
  sim::Result r = RunProgram(CursorProgram);
  std::vector<std::string> cursor;
  for (const std::string& e : zymtest::EventNames(r))
    if (e.rfind("cursor", 0) == 0) cursor.push_back(e);
  // Reset leaves it hidden; one show, one hide, then shown once at the end.
  std::vector<std::string> expected = {"cursor shown", "cursor hidden", "cursor shown"};
  EXPECT_EQ(cursor, expected);
  const sim::Shot& s = zymtest::FinalShot(r);
  EXPECT_EQ(zymtest::Cells(s, 3, 5, 2), "AB");
}

}  // namespace
