// The screen in a window of any size: the largest whole factor, centred,
// cut at the window's edges where even factor 1 does not fit, and the
// window pixel a click lands on maps to the screen pixel drawn there.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/common/FrameBuffer.h"
#include "platform/host/HostScreenPlace.h"

namespace {

using machine::FrameBuffer;
using machine::kScreenHeight;
using machine::kScreenWidth;

constexpr std::uint32_t kGuard = 0xDEADBEEF;
constexpr int kGuardColumns = 8;

int PatternAttribute(int x, int y) { return (x * 7 + y * 3) % 16; }

std::uint32_t PatternArgb(int x, int y) {
  return 0xFF000000u |
         machine::kStandardColoursRgb[static_cast<std::size_t>(PatternAttribute(x, y))];
}

// A w x h surface inside a larger buffer: guard words on each side of
// every row and a guard row above and below.
struct GuardedSurface {
  int w, h, pitchWords;
  std::vector<std::uint32_t> words;
  machine::host::WindowPixels surface;
  GuardedSurface(int width, int height)
      : w(width),
        h(height),
        pitchWords(width + 2 * kGuardColumns),
        words(static_cast<std::size_t>(pitchWords * (height + 2)), kGuard),
        surface{reinterpret_cast<std::uint8_t*>(&words[Index(0, 0)]), w, h, pitchWords * 4, 4} {}
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>((y + 1) * pitchWords + kGuardColumns + x);
  }
  std::uint32_t At(int x, int y) const { return words[Index(x, y)]; }
  bool GuardsIntact() const {
    for (int y = -1; y <= h; ++y)
      for (int x = -kGuardColumns; x < w + kGuardColumns; ++x)
        if ((y < 0 || y >= h || x < 0 || x >= w) && words[Index(x, y)] != kGuard) return false;
    return true;
  }
};

// The 16 colours as the pixels of a 32-bit ARGB window.
struct ArgbColours {
  std::uint32_t of[16];
  ArgbColours() {
    for (std::size_t a = 0; a < 16; ++a) of[a] = 0xFF000000u | machine::kStandardColoursRgb[a];
  }
};
constexpr std::uint32_t kBlack = 0xFF000000u;

struct Case {
  int width, height;
  bool fourByThree;
  int scale;
  // A window pixel and the screen pixel drawn (and clicked) there.
  int windowX, windowY, screenX, screenY;
};

TEST(ScreenPlace, AnyWindowSizeShowsTheScreenUncutWhereItFitsAndCutWhereItDoesNot) {
  const Case cases[] = {
      {1, 1, false, 1, 0, 0, 319, 174},         {500, 300, false, 1, 0, 0, 70, 25},
      {500, 300, false, 1, 499, 299, 569, 324}, {639, 350, false, 1, 0, 0, 0, 0},
      {639, 350, false, 1, 638, 349, 638, 349}, {320, 700, false, 1, 0, 175, 160, 0},
      {320, 700, false, 1, 319, 524, 479, 349}, {640, 349, false, 1, 639, 348, 639, 348},
      {640, 350, false, 1, 639, 349, 639, 349}, {1280, 700, false, 2, 1279, 699, 639, 349},
      {1300, 760, false, 2, 10, 30, 0, 0},      {1300, 760, false, 2, 1289, 729, 639, 349},
      {640, 480, true, 1, 639, 479, 639, 349},  {500, 300, true, 1, 0, 0, 70, 65},
      {500, 300, true, 1, 499, 299, 569, 284},  {1920, 1080, true, 2, 320, 60, 0, 0},
  };
  FrameBuffer fb;
  for (std::size_t a = 0; a < 16; ++a) fb.palette[a] = static_cast<std::uint8_t>(a);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      fb.pixels[machine::PixelIndex(x, y)] = static_cast<std::uint8_t>(PatternAttribute(x, y));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.fourByThree ? " 4:3" : ""));
    GuardedSurface g(c.width, c.height);
    machine::host::ScreenPlace place = machine::host::PlaceScreen(c.width, c.height, c.fourByThree);
    EXPECT_EQ(place.scale, c.scale);
    machine::host::FillBars(g.surface, place, kBlack);
    machine::host::DrawScreenRows(g.surface, place, fb, 0, kScreenHeight - 1, ArgbColours().of);
    EXPECT_TRUE(g.GuardsIntact());
    EXPECT_EQ(g.At(c.windowX, c.windowY), PatternArgb(c.screenX, c.screenY));
    int x = -1, y = -1;
    machine::host::WindowPixelToScreen(place, c.windowX, c.windowY, &x, &y);
    EXPECT_EQ(x, c.screenX);
    EXPECT_EQ(y, c.screenY);
    machine::host::WindowRect rows =
        machine::host::WindowRowsOf(g.surface, place, 0, kScreenHeight - 1);
    EXPECT_GE(rows.y, 0);
    EXPECT_LE(rows.y + rows.h, c.height);
  }
}

// Every window column that shows the screen shows the screen pixel under
// it, never a wrapped one: one cut row, pixel by pixel.
TEST(ScreenPlace, ACutRowShowsConsecutiveScreenPixels) {
  FrameBuffer fb;
  for (std::size_t a = 0; a < 16; ++a) fb.palette[a] = static_cast<std::uint8_t>(a);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      fb.pixels[machine::PixelIndex(x, y)] = static_cast<std::uint8_t>(PatternAttribute(x, y));
  GuardedSurface g(639, 350);
  machine::host::ScreenPlace place = machine::host::PlaceScreen(639, 350, false);
  machine::host::DrawScreenRows(g.surface, place, fb, 0, kScreenHeight - 1, ArgbColours().of);
  for (int x = 0; x < 639; ++x) ASSERT_EQ(g.At(x, 100), PatternArgb(x, 100)) << x;
  EXPECT_TRUE(g.GuardsIntact());
}

}  // namespace
