// Where the 640 x 350 screen sits in a window of any size, and drawing it
// there. The largest whole factor that fits, centred; a window smaller
// than the screen at factor 1 shows its middle, cut at the window's edges.
// With the 4:3 aspect the screen's width is scaled by a whole factor and
// its height to three quarters of that width: each window row shows the
// screen row under its centre (nearest neighbour), so every colour stays
// exact.
#pragma once

#include <cstdint>

#include "platform/common/FrameBuffer.h"
#include "platform/host/WindowSystem.h"

namespace machine::host {

struct ScreenPlace {
  bool fourByThree = false;
  int scale = 1;                    // window pixels per screen pixel across
  int shownHeight = kScreenHeight;  // window rows the screen's rows fill
  // The screen's top left corner in the window; negative where it is cut.
  int offsetX = 0;
  int offsetY = 0;
};

// The height of the area a screen `scale` pixels wide takes.
int ShownHeight(int scale, bool fourByThree);
// The largest whole factor whose screen fits `width` x `height`; 1 at least.
int WholeFactorThatFits(int width, int height, bool fourByThree);

ScreenPlace PlaceScreen(int width, int height, bool fourByThree);

// The first window row (from the screen's top) that shows screen row y:
// the rows whose centres fall in it, RowStart(y) to RowStart(y + 1) - 1.
int RowStart(const ScreenPlace& place, int y);

// Screen rows first..last (inclusive) of `fb` onto the window's pixels,
// cut at their edges; `colours` are the pixel values of the 16 colours.
void DrawScreenRows(const WindowPixels& out, const ScreenPlace& place, const FrameBuffer& fb,
                    int firstRow, int lastRow, const std::uint32_t (&colours)[16]);

// Screen pixel (x, y) in the pixel value `colour`, cut at the edges.
void FillScaledPixel(const WindowPixels& out, const ScreenPlace& place, int x, int y,
                     std::uint32_t colour);

// `black` around the screen: the bars a window larger than the screen's
// whole-factor size leaves.
void FillBars(const WindowPixels& out, const ScreenPlace& place, std::uint32_t black);

// The window rows that show screen rows first..last, cut to the pixels.
WindowRect WindowRowsOf(const WindowPixels& out, const ScreenPlace& place, int firstRow,
                        int lastRow);

// A window position (in window pixels) as the screen pixel drawn there,
// clamped to the screen.
void WindowPixelToScreen(const ScreenPlace& place, int windowX, int windowY, int* x, int* y);

}  // namespace machine::host
