/*
 * Paints the background of the hardware report from the back to the front: the fill first, then
 * the panels, the strips and the button, each over what was drawn before. One index picks a
 * strip's labels, its pixel position and its text row, so the order of the label table is the
 * order on the screen.
 */
#include "hardware/HardwareFrame.h"

#include "hardware/ReportLayout.h"
#include "toolkit/Draw.h"

namespace zym {

namespace {

struct StripLabels {
  const char* left;
  const char* right;  // nullptr: the row has no right-hand label
};

// Top to bottom, rows 19 to 39.
constexpr StripLabels kStripLabels[kStripCount] = {
    {"Processor      | ", "Co-Processor   | "},
    {"Video Adapter  | ", "Video Memory   | "},
    {"Parallel  Adap.|", "Serial Adapter |"},
    {"Floppy A:      | ", "Status         | "},
    {"Floppy B:      | ", "Status         | "},
    {"HardDrive C:   | ", nullptr},
    {"HardDrive D:   | ", nullptr},
    {"DOS Memory     |            Bytes Total                       Bytes Free", nullptr},
    {"XMS Memory     | ", nullptr},
    {"EMS Memory     | ", nullptr},
    {"Version DOS    | ", "Version Menu   | "},
};

// Last pixel column and row of a 640 by 350 screen, counted from 0.
constexpr int kScreenRight = 639;
constexpr int kScreenBottom = 349;

}  // namespace

void DrawHardwareFrame() {
  LightOpenCommand(kHardwareButton);
  FillRect(0, kTopBarBottom, kScreenRight, kScreenBottom, kAttrBlue);
  DrawRaisedPanel(10, 100, 629, 344);
  DrawSunkenPanel(200, 107, 438, 123);
  PutText(kAttrBlue, 15, 32, "HardWare Detection");

  for (int k = 0; k < kStripCount; ++k) {
    const int top = kFirstStripTop + kStripPitch * k;
    // Labels advance two text rows while strips advance kStripPitch pixels, so the two steps must
    // stay equal in height. The last strip, k = 10, lands on row 39.
    const int row = kProcessorRow + 2 * k;
    // The bottom edge stops one pixel above the next strip's top, so neighbours never overlap.
    DrawSunkenPanel(kStripLeft, top, kStripRight, top + kStripPitch - 1);
    PutText(kAttrBlack, row, kLeftLabelColumn, kStripLabels[k].left);
    if (kStripLabels[k].right) PutText(kAttrBlack, row, kRightLabelColumn, kStripLabels[k].right);
  }

  DrawSunkenPanel(250, 321, 380, 341);
  // Stays red while the values are being probed; ShowHardwareReport turns it green afterwards.
  DrawButton(kOkButton.x, kOkButton.y, kOkButtonWidth, kLampRed);
  PutText(kAttrBlack, 42, 40, "OK");
}

}  // namespace zym
