// The drawing procedures every screen is built from. Pixel coordinates are
// inclusive; text rows and columns count from 1 on the 80 x 43 grid.
#pragma once

#include <string>

#include "core/Mouse.h"
#include "toolkit/Places.h"

namespace zym {

// Attributes of the launcher's palette.
constexpr int kAttrGrey = 0;  // background of every text cell
constexpr int kAttrBlue = 1;
constexpr int kAttrRed = 2;
constexpr int kAttrBlack = 4;
constexpr int kAttrFace = 7;
constexpr int kAttrShadow = 8;
constexpr int kAttrHighlight = 15;

// Colours of text mode (the loading line, messages, the DOS shell).
constexpr int kTextModeBlack = 0;
constexpr int kTextModeGrey = 7;
constexpr int kTextModeLightGreen = 10;

// Lamp colours.
constexpr int kLampGreen = 10;
constexpr int kLampCyan = 11;
constexpr int kLampRed = 12;
constexpr int kLampYellow = 14;

void DrawButton(int x, int y, int width, int lampColour);
void DrawLed(int x, int y, int lampColour);
void DrawRaisedPanel(int left, int top, int right, int bottom);
void DrawSunkenPanel(int left, int top, int right, int bottom);
void FillRect(int left, int top, int right, int bottom, int colour);
void PutText(int colour, int row, int column, const std::string& text);
void MouseCall(int function);

}  // namespace zym
