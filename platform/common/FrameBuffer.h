// The EGA screen both back ends draw into: 640 x 350 attributes, the
// palette, the graphics text cursor and a shadow of the text last written
// into each 8 x 8 cell.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace machine {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;
constexpr int kTextColumns = 80;
constexpr int kTextRows = 43;
constexpr int kCellSize = 8;

// Where pixel (x, y) and the text cell in row r, column c (both from 0)
// sit in the frame's arrays, for places on the screen: callers clip first.
constexpr std::size_t PixelIndex(int x, int y) {
  return static_cast<std::size_t>(y * kScreenWidth + x);
}
constexpr std::size_t CellIndex(int r, int c) {
  return static_cast<std::size_t>(r * kTextColumns + c);
}

// RGB of the standard 16 colours.
extern const std::array<std::uint32_t, 16> kStandardColoursRgb;

struct FrameBuffer {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
  std::array<std::uint8_t, 16> palette{};                       // attribute -> colour
  std::array<std::uint8_t, kTextColumns * kTextRows> shadow{};  // text bytes
  std::array<bool, kTextColumns * kTextRows> shadowIsText{};
  int cursorRow = 1;     // from 1
  int cursorColumn = 1;  // from 1
  int foreground = 15;
  std::uint64_t changeCount = 0;  // bumped by every drawing call
};

void FrameReset(FrameBuffer* fb);
// Attribute `attribute` shows standard colour `colour` (both taken 0..15).
void FrameSetPalette(FrameBuffer* fb, int attribute, int colour);
// The foreground attribute of text, and the colour palette entry 0 shows;
// a negative value leaves either as it is.
void FrameSetTextColours(FrameBuffer* fb, int foreground, int background);
void FrameLine(FrameBuffer* fb, int x1, int y1, int x2, int y2, int attribute);
void FrameBox(FrameBuffer* fb, int x1, int y1, int x2, int y2, int attribute);
void FrameFilledBox(FrameBuffer* fb, int x1, int y1, int x2, int y2, int attribute);
void FramePrint(FrameBuffer* fb, const std::string& bytes);
void FrameNewLine(FrameBuffer* fb);

// The 8 x 8 glyph of a code page 437 byte: row r's bits, high bit leftmost.
const std::uint8_t* Font8x8Glyph(std::uint8_t character);

}  // namespace machine
