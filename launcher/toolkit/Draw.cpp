/*
 * Builds buttons, lamps, panels and text from plain boxes and lines, with bright and dark edges
 * giving the relief. DrawLed, FillRect and PutText hide the mouse cursor around their own output,
 * while DrawButton and the two panel procedures leave that to the caller.
 */
#include "toolkit/Draw.h"

#include "platform/Machine.h"

namespace zym {

// Draws edges and lamp but no face, so the panel beneath shows through. Both corners are
// inclusive: x = 40 with width 210 covers columns 40 to 250, which is 211 pixels.
void DrawButton(int x, int y, int width, int lampColour) {
  int right = x + width, bottom = y + kButtonHeight;
  machine::VideoBox(x, y, right, bottom, kAttrBlack);
  machine::VideoLine(x + 1, y + 1, right - 1, y + 1, kAttrHighlight);
  machine::VideoLine(x + 1, y + 1, x + 1, bottom - 1, kAttrHighlight);
  // The dark lines come after the bright ones and so own the two corners they share, bottom left
  // and top right.
  machine::VideoLine(x + 1, bottom - 1, right - 1, bottom - 1, kAttrShadow);
  machine::VideoLine(right - 1, y + 1, right - 1, bottom - 1, kAttrShadow);
  // The recess the lamp sits in.
  machine::VideoLine(x + 9, y + 5, x + 24, y + 5, kAttrShadow);
  machine::VideoLine(x + 9, y + 5, x + 9, y + 10, kAttrShadow);
  machine::VideoLine(x + 9, y + 10, x + 24, y + 10, kAttrHighlight);
  machine::VideoLine(x + 24, y + 5, x + 24, y + 10, kAttrHighlight);
  machine::VideoFilledBox(x + 10, y + 6, x + 23, y + 9, lampColour);
}

// Takes the button's corner, not the lamp's, and must keep the same offsets as DrawButton or the
// lamp would miss its recess. For a button at (40, 147) it fills (50, 153) to (63, 156).
void DrawLed(int x, int y, int lampColour) {
  MouseCall(kMouseHideCursor);
  machine::VideoFilledBox(x + 10, y + 6, x + 23, y + 9, lampColour);
  MouseCall(kMouseShowCursor);
}

void DrawRaisedPanel(int left, int top, int right, int bottom) {
  machine::VideoFilledBox(left, top, right, bottom, kAttrFace);
  machine::VideoBox(left, top, right, bottom, kAttrBlack);
  machine::VideoLine(left + 1, top + 1, right - 1, top + 1, kAttrHighlight);
  machine::VideoLine(left + 1, top + 1, left + 1, bottom - 1, kAttrHighlight);
  machine::VideoLine(left + 1, bottom - 1, right - 1, bottom - 1, kAttrShadow);
  machine::VideoLine(right - 1, top + 1, right - 1, bottom - 1, kAttrShadow);
}

// Swaps the bright and dark edges of the raised panel and has no black outline, so the outermost
// ring of pixels keeps the face colour.
void DrawSunkenPanel(int left, int top, int right, int bottom) {
  machine::VideoFilledBox(left, top, right, bottom, kAttrFace);
  machine::VideoLine(left + 1, top + 1, right - 1, top + 1, kAttrShadow);
  machine::VideoLine(left + 1, top + 1, left + 1, bottom - 1, kAttrShadow);
  machine::VideoLine(left + 1, bottom - 1, right - 1, bottom - 1, kAttrHighlight);
  machine::VideoLine(right - 1, top + 1, right - 1, bottom - 1, kAttrHighlight);
}

void FillRect(int left, int top, int right, int bottom, int colour) {
  MouseCall(kMouseHideCursor);
  machine::VideoFilledBox(left, top, right, bottom, colour);
  MouseCall(kMouseShowCursor);
}

void PutText(int colour, int row, int column, const std::string& text) {
  MouseCall(kMouseHideCursor);
  machine::VideoSetTextColour(colour, -1);
  machine::VideoLocate(row, column);
  machine::VideoPrint(text);
  MouseCall(kMouseShowCursor);
}

void MouseCall(int function) {
  // A fresh, zeroed pair of blocks for every call; the results are dropped.
  machine::RegisterBlock in, out;
  // Only AX is filled in, so this suits functions that need no other argument, such as showing and
  // hiding the cursor.
  in.ax = static_cast<std::uint16_t>(function);
  machine::MouseInterrupt(in, &out);
}

}  // namespace zym
