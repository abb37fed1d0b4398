/*
 * Works out where the emulated screen lies in a window, draws it there and maps pointer positions
 * back to it. PlaceScreen fixes the factor, height and offsets in a ScreenPlace, which the drawing
 * and mapping functions then take unchanged; a new window size or aspect needs a new one. Vertical
 * edges come from RowStart, so drawing, update rectangles and pointer agree on which window row
 * belongs to which screen row.
 */
#include "platform/host/HostScreenPlace.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace machine::host {

int ShownHeight(int scale, bool fourByThree) {
  return fourByThree ? kScreenWidth * scale * 3 / 4 : kScreenHeight * scale;
}

// The smaller of the two factors decides. A 1920 x 1080 window allows 3 across; its height allows
// 1080 / 350 = 3, but with 4:3 only 1080 / 480 = 2.
int WholeFactorThatFits(int width, int height, bool fourByThree) {
  int factor = std::min(width / kScreenWidth, height / ShownHeight(1, fourByThree));
  // Keeps the factor from reaching 0 in a small window, as other functions divide by it.
  return std::max(1, factor);
}

ScreenPlace PlaceScreen(int width, int height, bool fourByThree) {
  ScreenPlace place;
  place.fourByThree = fourByThree;
  place.scale = WholeFactorThatFits(width, height, fourByThree);
  place.shownHeight = ShownHeight(place.scale, fourByThree);
  place.offsetX = (width - kScreenWidth * place.scale) / 2;
  place.offsetY = (height - place.shownHeight) / 2;
  return place;
}

// Finds the first window row r with (2r + 1) * kScreenHeight >= 2 * y * shownHeight, as a division
// rounded up in whole numbers. At a shown height of 480, rows 1, 2 and 3 start at 1, 3 and 4, so
// row 1 fills two window rows and row 2 one. y may be kScreenHeight, which gives shownHeight, the
// end of the last row.
int RowStart(const ScreenPlace& place, int y) {
  int twice = 2 * y * place.shownHeight - kScreenHeight;
  return twice <= 0 ? 0 : (twice + 2 * kScreenHeight - 1) / (2 * kScreenHeight);
}

namespace {

// A rectangle of window pixels in `colour`, cut at the edges; any pixel
// size (a 16-bit display's too), in the machine's byte order.
void FillRect(const WindowPixels& out, int x, int y, int w, int h, std::uint32_t colour) {
  const int left = std::max(0, x), right = std::min(out.width, x + w);
  const int top = std::max(0, y), bottom = std::min(out.height, y + h);
  if (left >= right || top >= bottom) return;
  const auto bytes = static_cast<std::size_t>(out.bytesPerPixel);
  std::uint8_t value[4];
  std::memcpy(value, &colour, sizeof value);
  for (int row = top; row < bottom; ++row) {
    std::uint8_t* p = out.pixels + row * out.pitch_bytes + static_cast<std::size_t>(left) * bytes;
    for (int column = left; column < right; ++column, p += bytes) std::memcpy(p, value, bytes);
  }
}

}  // namespace

// The height is the distance to the next row's start, so neighbouring pixels meet without gap or
// overlap even where row heights differ.
void FillScaledPixel(const WindowPixels& out, const ScreenPlace& place, int x, int y,
                     std::uint32_t colour) {
  FillRect(out, place.offsetX + x * place.scale, place.offsetY + RowStart(place, y), place.scale,
           RowStart(place, y + 1) - RowStart(place, y), colour);
}

void DrawScreenRows(const WindowPixels& out, const ScreenPlace& place, const FrameBuffer& fb,
                    int firstRow, int lastRow, const std::uint32_t (&colours)[16]) {
  if (out.bytesPerPixel != 4) {
    for (int y = firstRow; y <= lastRow; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        FillScaledPixel(out, place, x, y, colours[fb.pixels[PixelIndex(x, y)] & 15]);
    return;
  }
  // The window columns the screen covers, cut to the pixels.
  const int left = std::max(0, place.offsetX);
  const int right = std::min(out.width, place.offsetX + kScreenWidth * place.scale);
  if (right <= left) return;
  const std::size_t rowBytes = sizeof(std::uint32_t) * static_cast<std::size_t>(right - left);
  for (int y = firstRow; y <= lastRow; ++y) {
    int top = std::max(0, place.offsetY + RowStart(place, y));
    int bottom = std::min(out.height, place.offsetY + RowStart(place, y + 1));
    if (top >= bottom) continue;
    // The pitch counts bytes and left counts pixels, so the row is added before the cast and the
    // column after it.
    auto* first = reinterpret_cast<std::uint32_t*>(out.pixels + top * out.pitch_bytes) + left;
    std::uint32_t* p = first;
    const std::uint8_t* in = &fb.pixels[PixelIndex(0, y)];
    // Goes by runs of one screen pixel, and the first may start inside the screen: with offsetX
    // -20 and scale 1, column 0 shows x = 20.
    for (int column = left; column < right;) {
      int x = (column - place.offsetX) / place.scale;
      int end = std::min(right, place.offsetX + (x + 1) * place.scale);
      std::uint32_t c = colours[in[x] & 15];
      for (; column < end; ++column) *p++ = c;
    }
    // The first window row is already drawn; the others are copies of it, one pitch apart.
    for (int row = 1; row < bottom - top; ++row)
      std::memcpy(reinterpret_cast<std::uint8_t*>(first) + row * out.pitch_bytes, first, rowBytes);
  }
}

void FillBars(const WindowPixels& out, const ScreenPlace& place, std::uint32_t black) {
  const int right = place.offsetX + kScreenWidth * place.scale;
  const int bottom = place.offsetY + place.shownHeight;
  const WindowRect bars[] = {
      {0, 0, out.width, place.offsetY},
      {0, bottom, out.width, out.height - bottom},
      {0, place.offsetY, place.offsetX, place.shownHeight},
      {right, place.offsetY, out.width - right, place.shownHeight},
  };
  // Where the screen is cut, its offset is negative and the bar's size falls to zero or below.
  for (const WindowRect& bar : bars)
    if (bar.w > 0 && bar.h > 0) FillRect(out, bar.x, bar.y, bar.w, bar.h, black);
}

WindowRect WindowRowsOf(const WindowPixels& out, const ScreenPlace& place, int firstRow,
                        int lastRow) {
  int top = std::max(0, place.offsetY + RowStart(place, firstRow));
  int bottom = std::min(out.height, place.offsetY + RowStart(place, lastRow + 1));
  return WindowRect{0, top, out.width, std::max(0, bottom - top)};
}

void WindowPixelToScreen(const ScreenPlace& place, int windowX, int windowY, int* x, int* y) {
  int column = windowX - place.offsetX;
  *x = std::clamp(column < 0 ? -1 : column / place.scale, 0, kScreenWidth - 1);
  // The screen row under the window row's centre, as drawn.
  int row = windowY - place.offsetY;
  // The inverse of RowStart: at a shown height of 480, window row 2 gives 5 * 350 / 960 = 1, one
  // of the two rows that show screen row 1.
  int y0 = row < 0 ? -1 : (2 * row + 1) * kScreenHeight / (2 * place.shownHeight);
  *y = std::clamp(y0, 0, kScreenHeight - 1);
}

}  // namespace machine::host
