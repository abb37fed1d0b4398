/*
 * Draws lines, boxes and text into an array of 4-bit attributes, which the palette maps to
 * colours. Beside the pixels it keeps a shadow of which cells still hold printed text: printing
 * sets a cell's flag, and drawing over it clears the flag. Each change also raises a counter, so a
 * reader can tell that the frame differs from the one it last saw.
 */
#include "platform/common/FrameBuffer.h"

#include <algorithm>
#include <cstdlib>

namespace machine {

const std::array<std::uint32_t, 16> kStandardColoursRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

namespace {

void ClearShadowCell(FrameBuffer* fb, int x, int y) {
  fb->shadowIsText[CellIndex(y / kCellSize, x / kCellSize)] = false;
}

// Any drawing that touches a cell makes its shadow "not text".
void ClearShadowRect(FrameBuffer* fb, int x1, int y1, int x2, int y2) {
  // The 350 pixel rows hold 43 whole cells and six rows over: y2 = 349 gives row 43, one past the
  // last, hence the second test.
  for (int row = y1 / kCellSize; row <= y2 / kCellSize && row < kTextRows; ++row)
    for (int col = x1 / kCellSize; col <= x2 / kCellSize; ++col)
      fb->shadowIsText[CellIndex(row, col)] = false;
}

void Plot(FrameBuffer* fb, int x, int y, int attribute) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  fb->pixels[PixelIndex(x, y)] = static_cast<std::uint8_t>(attribute & 15);
  ClearShadowCell(fb, x, y);
}

// Takes the corners in either order, both inclusive. A rectangle wholly off the screen ends up
// with its low edge above its high one after clipping and draws nothing.
void FillClipped(FrameBuffer* fb, int x1, int y1, int x2, int y2, int attribute) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  auto value = static_cast<std::uint8_t>(attribute & 15);
  for (int y = y1; y <= y2; ++y)
    std::fill(&fb->pixels[PixelIndex(x1, y)], &fb->pixels[PixelIndex(x2, y)] + 1, value);
  ClearShadowRect(fb, x1, y1, x2, y2);
}

}  // namespace

// The counter goes on rising instead of starting again, so a reset counts as a change too.
void FrameReset(FrameBuffer* fb) {
  fb->pixels.fill(0);
  for (std::size_t i = 0; i < fb->palette.size(); ++i)
    fb->palette[i] = static_cast<std::uint8_t>(i);
  fb->shadow.fill(' ');
  fb->shadowIsText.fill(false);
  fb->cursorRow = 1;
  fb->cursorColumn = 1;
  fb->foreground = 15;
  ++fb->changeCount;
}

void FrameLine(FrameBuffer* fb, int x1, int y1, int x2, int y2, int attribute) {
  ++fb->changeCount;
  if (x1 == x2 || y1 == y2) {
    FillClipped(fb, x1, y1, x2, y2, attribute);
    return;
  }
  // Bresenham for the rare slanted line.
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // err weighs the steps in x against those in y. From (0,0) to (3,1), dx = 3, dy = -1 and err
  // starts at 2; the points are (0,0), (1,0), (2,1) and (3,1).
  int err = dx + dy;
  for (;;) {
    Plot(fb, x1, y1, attribute);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void FrameBox(FrameBuffer* fb, int x1, int y1, int x2, int y2, int attribute) {
  FrameLine(fb, x1, y1, x2, y1, attribute);
  FrameLine(fb, x1, y2, x2, y2, attribute);
  FrameLine(fb, x1, y1, x1, y2, attribute);
  FrameLine(fb, x2, y1, x2, y2, attribute);
}

void FrameFilledBox(FrameBuffer* fb, int x1, int y1, int x2, int y2, int attribute) {
  ++fb->changeCount;
  FillClipped(fb, x1, y1, x2, y2, attribute);
}

void FramePrint(FrameBuffer* fb, const std::string& bytes) {
  ++fb->changeCount;
  for (char byte : bytes) {
    const auto c = static_cast<std::uint8_t>(byte);
    // The wrap waits for the next byte: 80 characters leave the column at 81 and the cursor on the
    // same row.
    if (fb->cursorColumn > kTextColumns) FrameNewLine(fb);
    int row = fb->cursorRow, col = fb->cursorColumn;
    if (row >= 1 && row <= kTextRows) {
      const std::uint8_t* glyph = Font8x8Glyph(c);
      int x0 = (col - 1) * kCellSize, y0 = (row - 1) * kCellSize;
      auto fg = static_cast<std::uint8_t>(fb->foreground & 15);
      for (int gy = 0; gy < kCellSize; ++gy) {
        std::uint8_t bits = glyph[gy];
        std::uint8_t* line = &fb->pixels[PixelIndex(x0, y0 + gy)];
        // Unset bits write attribute 0, so a glyph replaces the whole cell.
        for (int gx = 0; gx < kCellSize; ++gx) line[gx] = (bits & (0x80 >> gx)) ? fg : 0;
      }
      const std::size_t index = CellIndex(row - 1, col - 1);
      fb->shadow[index] = c;
      fb->shadowIsText[index] = true;
    }
    ++fb->cursorColumn;
  }
}

void FrameSetPalette(FrameBuffer* fb, int attribute, int colour) {
  fb->palette[attribute & 15] = static_cast<std::uint8_t>(colour & 15);
  ++fb->changeCount;
}

void FrameSetTextColours(FrameBuffer* fb, int foreground, int background) {
  if (foreground >= 0) fb->foreground = foreground & 15;
  // The background is palette entry 0, so changing it recolours each pixel of attribute 0 already
  // on the screen.
  if (background >= 0) FrameSetPalette(fb, 0, background);
}

// Nothing scrolls: on the last row only the column returns, and further text overwrites that row.
void FrameNewLine(FrameBuffer* fb) {
  fb->cursorColumn = 1;
  if (fb->cursorRow < kTextRows) ++fb->cursorRow;
}

}  // namespace machine
