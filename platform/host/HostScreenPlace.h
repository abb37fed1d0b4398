// Where the 640 x 350 screen sits in a window of any size, and drawing it
// there. The largest whole factor that fits, centred; a window smaller
// than the screen at factor 1 shows its middle, cut at the window's edges.
// With the 4:3 aspect the screen's width is scaled by a whole factor and
// its height to three quarters of that width: each window row shows the
// screen row under its centre (nearest neighbour), so every colour stays
// exact.
#pragma once

#include "platform/host/HostSdl.h"

#include "platform/common/FrameBuffer.h"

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

// Screen rows first..last (inclusive) of `fb` onto the surface, cut at its
// edges.
void DrawScreenRows(SDL_Surface* surface, const ScreenPlace& place, const FrameBuffer& fb,
                    int firstRow, int lastRow);

// Screen pixel (x, y) in `colour`, cut at the surface's edges.
void FillScaledPixel(SDL_Surface* surface, const ScreenPlace& place, int x, int y, Uint32 colour);

// Black around the screen: the bars a window larger than the screen's
// whole-factor size leaves.
void FillBars(SDL_Surface* surface, const ScreenPlace& place);

// The window rows that show screen rows first..last, cut to the surface.
SDL_Rect WindowRowsOf(const SDL_Surface* surface, const ScreenPlace& place, int firstRow,
                      int lastRow);

// A window position (in window pixels) as the screen pixel drawn there,
// clamped to the screen.
void WindowPixelToScreen(const ScreenPlace& place, int windowX, int windowY, int* x, int* y);

}  // namespace machine::host
