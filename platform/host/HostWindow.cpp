// The window showing the 640 x 350 frame placed as HostScreenPlace.h says,
// redrawn only in the rows that changed, with the mouse pointer on top, on
// whichever window system the session has (WindowSystem.h).
#include "platform/host/HostWindow.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/host/DisplayLibraries.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostPointer.h"
#include "platform/host/HostScreenPlace.h"
#include "platform/host/HostState.h"
#include "platform/host/SdlWindowSystem.h"
#include "platform/host/WindowSystem.h"
#include "platform/host/WindowSystemChoice.h"
#include "platform/host/X11WindowSystem.h"

namespace machine::host {
namespace {

struct Window {
  std::unique_ptr<WindowSystem> system;
  bool created = false;
  ScreenPlace place;
  bool dirty = true;  // the whole window must be drawn again
  // What the window shows, to redraw only the rows that changed.
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> shownPixels{};
  std::array<std::uint8_t, 16> shownPalette{};
  bool hidePending = false;
  // A change not yet on the window, and since when: it waits for the
  // launcher to idle, or this long at most.
  bool changeHeld = false;
  std::uint32_t changeHeldSince_ms = 0;
  bool fullScreen = false;
  bool fullScreenAtFirstShow = false;
  // A window system may take events while it changes full screen: a
  // second toggle among them is dropped.
  bool togglingFullScreen = false;
  // Full screen without a window manager: the window made as large as the
  // screen, and where it was before.
  bool coversScreenByHand = false;
  WindowRect windowed{};
  // Maximised when last hidden: a window manager forgets it of a window
  // that is hidden, so it is asked for again on showing.
  bool maximisedWhenHidden = false;
  bool shownBefore = false;
};

// A busy launcher's changes reach the window when it next waits for input,
// or this long after the first of them at the latest: work that ends the
// picture (a launch hides the window) does not wait on a present first.
constexpr std::uint32_t kLongestHeldChange_ms = 16;
Window g_window;
std::string g_videoFailure;

void NoteVideoFailure(const std::string& what) {
  if (what.empty()) return;
  if (!g_videoFailure.empty()) g_videoFailure += "; ";
  g_videoFailure += what;
}

bool FourByThree() { return g_window.place.fourByThree; }

void Layout(int width, int height) { g_window.place = PlaceScreen(width, height, FourByThree()); }

// The window (created) of the session's window system; null without one.
WindowSystem* Shown() { return g_window.created ? g_window.system.get() : nullptr; }

// The first window fits the work area with its frame: a window manager
// tells the frame's size only once the window shows, so a window whose
// frame would reach past the work area is made a factor smaller then.
void FitFirstWindowToWorkArea(WindowSystem& w) {
  int top = 0, left = 0, bottom = 0, right = 0;
  WindowRect usable;
  if (!w.Frame(&top, &left, &bottom, &right) || !w.UsableArea(&usable)) return;
  const int insideWidth = usable.w - left - right, insideHeight = usable.h - top - bottom;
  int scale = WholeFactorThatFits(insideWidth, insideHeight, FourByThree());
  int width = kScreenWidth * scale, height = ShownHeight(scale, FourByThree());
  int shownWidth = 0, shownHeight = 0;
  w.Size(&shownWidth, &shownHeight);
  if (shownWidth <= width && shownHeight <= height) return;
  w.Resize(width, height);
  w.MoveTo(usable.x + left + std::max(0, (insideWidth - width) / 2),
           usable.y + top + std::max(0, (insideHeight - height) / 2));
}

void CreateWindow() {
  WindowSystem* w = g_window.system.get();
  if (!w) return;
  int scale = 1;
  WindowRect usable;
  if (w->UsableArea(&usable)) scale = WholeFactorThatFits(usable.w, usable.h, FourByThree());
  const int width = kScreenWidth * scale, height = ShownHeight(scale, FourByThree());
  g_window.created = w->CreateWindow(width, height, kScreenWidth, ShownHeight(1, FourByThree()));
  if (g_window.created) Layout(width, height);
}

void DrawPointer(const WindowPixels& out, int px, int py, std::uint32_t black,
                 std::uint32_t white) {
  for (int r = 0; r < kPointerHeight; ++r)
    for (int c = 0; c < kPointerWidth; ++c) {
      char m = kPointerShape[r][c];
      int x = px + c, y = py + r;
      if (m == '.' || x >= kScreenWidth || y >= kScreenHeight) continue;
      FillScaledPixel(out, g_window.place, x, y, m == 'X' ? black : white);
    }
}

// X11's own window where the choice allows it and it opens; SDL's where
// it does not (a screen or keyboard our own cannot use may still open
// through SDL).
std::unique_ptr<WindowSystem> StartChosen(WindowSystemChoice choice) {
  if (choice == WindowSystemChoice::X11ThenSdl || choice == WindowSystemChoice::X11Only) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
      NoteVideoFailure("ZYM_DISPLAY_BACKEND=x11: DISPLAY is not set");
      return nullptr;
    }
    std::string why;
    bool answered = false;
    if (LoadX11Libraries()) {
      if (auto system = StartX11WindowSystem(display, &why, &answered)) return system;
      NoteVideoFailure(std::string("X display ") + display + ": " + why);
    }
    if (choice == WindowSystemChoice::X11Only) return nullptr;
    // No X server, nothing left for SDL to try: it is not loaded for
    // nothing.
    if (!answered) return nullptr;
  }
  std::string why;
  std::unique_ptr<WindowSystem> system = StartSdlWindowSystem(&why);
  NoteVideoFailure(why);
  return system;
}

}  // namespace

WindowSystem* CurrentWindowSystem() { return Shown(); }

bool StartVideo() {
  g_videoFailure.clear();
  WindowSystemFacts facts = CurrentWindowSystemFacts();
  WindowSystemChoice choice = ChooseWindowSystem(facts);
  if (choice == WindowSystemChoice::Unknown) {
    NoteVideoFailure("ZYM_DISPLAY_BACKEND=" + facts.backend + ": neither x11 nor sdl");
    return false;
  }
  g_window.system = StartChosen(choice);
  return g_window.system != nullptr;
}

const std::string& VideoFailure() { return g_videoFailure; }

void PrepareWindow() {
  if (!g_window.created) CreateWindow();
}

void ShowWindow() {
  g_window.hidePending = false;
  if (!g_window.created) CreateWindow();
  WindowSystem* w = Shown();
  if (!w) return;
  // Before the window maps, so that it never shows at its own size first.
  if (g_window.fullScreenAtFirstShow && !g_window.fullScreen) ToggleFullScreen();
  g_window.fullScreenAtFirstShow = false;
  w->Show();
  if (g_window.maximisedWhenHidden) w->MaximiseAgain();
  g_window.maximisedWhenHidden = false;
  if (!g_window.shownBefore && !g_window.fullScreen) FitFirstWindowToWorkArea(*w);
  g_window.shownBefore = true;
  w->Raise();
  w->ReleaseButtonsLetGo();
  g_window.dirty = true;
  // The screen being drawn now shows when it is done, or a frame from now.
  g_window.changeHeld = true;
  g_window.changeHeldSince_ms = MonotonicMilliseconds();
}

void HideWindowWhenTerminalIsUsed() { g_window.hidePending = true; }

void HideWindowIfPending() {
  if (!g_window.hidePending) return;
  g_window.hidePending = false;
  WindowSystem* w = Shown();
  if (!w) return;
  g_window.maximisedWhenHidden = w->Maximised();
  w->Hide();
}

void ShowAtFourByThree(bool fourByThree) { g_window.place.fourByThree = fourByThree; }

void ShowInFullScreenFirst(bool fullScreen) { g_window.fullScreenAtFirstShow = fullScreen; }

void ToggleFullScreen() {
  WindowSystem* w = Shown();
  if (!w || g_window.togglingFullScreen) return;
  g_window.togglingFullScreen = true;
  if (!g_window.fullScreen) {
    g_window.windowed = w->Placement();
    WindowRect screen;
    if (w->WindowManagerCanFullScreen()) {
      w->SetFullScreen(true);
    } else if (w->ScreenArea(&screen)) {
      w->MoveTo(screen.x, screen.y);
      w->Resize(screen.w, screen.h);
      g_window.coversScreenByHand = true;
    }
  } else if (g_window.coversScreenByHand) {
    w->Resize(g_window.windowed.w, g_window.windowed.h);
    w->MoveTo(g_window.windowed.x, g_window.windowed.y);
    g_window.coversScreenByHand = false;
  } else {
    w->SetFullScreen(false);
  }
  g_window.fullScreen = !g_window.fullScreen;
  g_window.togglingFullScreen = false;
  InvalidateWindow();
}

bool WindowIsFullScreen() { return g_window.fullScreen || g_window.fullScreenAtFirstShow; }

void InvalidateWindow() {
  g_window.dirty = true;
  WindowSystem* w = Shown();
  if (!w) return;
  int width = 0, height = 0;
  w->Size(&width, &height);
  Layout(width, height);
}

// Rows first..last (inclusive) of the screen that differ from the window.
bool ChangedRows(const FrameBuffer& fb, int* first, int* last) {
  if (g_window.dirty || fb.palette != g_window.shownPalette) {
    *first = 0;
    *last = kScreenHeight - 1;
    return true;
  }
  *first = kScreenHeight;
  *last = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* row = &fb.pixels[PixelIndex(0, y)];
    if (std::memcmp(row, &g_window.shownPixels[PixelIndex(0, y)], kScreenWidth) == 0) continue;
    *first = std::min(*first, y);
    *last = y;
  }
  return *last >= 0;
}

namespace {

// A span of screen rows, first..last inclusive; empty when last < first.
struct RowSpan {
  int first = kScreenHeight;
  int last = -1;
  bool Empty() const { return last < first; }
};

RowSpan PointerRows(int pointerY) {
  return {pointerY, std::min(pointerY + kPointerHeight - 1, kScreenHeight - 1)};
}

// Spans that overlap or touch become one, so no row is drawn twice.
void AddSpan(std::array<RowSpan, kMostPresentedRows>& spans, std::size_t* count, RowSpan add) {
  if (add.Empty()) return;
  for (std::size_t i = 0; i < *count; ++i) {
    RowSpan& s = spans[i];
    if (add.first > s.last + 1 || add.last + 1 < s.first) continue;
    add = {std::min(add.first, s.first), std::max(add.last, s.last)};
    spans[i] = spans[--*count];
    AddSpan(spans, count, add);
    return;
  }
  spans[(*count)++] = add;
}

}  // namespace

void PresentIfChanged(bool now) {
  HostState& s = State();
  WindowSystem* w = Shown();
  if (s.mode != DisplayMode::Graphics || !w) return;
  bool pointerVisible = s.mouse.showCounter >= 0;
  bool pointerChanged =
      pointerVisible != s.presentedPointerVisible ||
      (pointerVisible && (s.mouse.x != s.presentedPointerX || s.mouse.y != s.presentedPointerY));
  if (!g_window.dirty && s.frame.changeCount == s.presentedChange && !pointerChanged) {
    g_window.changeHeld = false;
    return;
  }
  if (!now) {
    std::uint32_t now_ms = MonotonicMilliseconds();
    if (!g_window.changeHeld) {
      g_window.changeHeld = true;
      g_window.changeHeldSince_ms = now_ms;
    }
    if (now_ms - g_window.changeHeldSince_ms < kLongestHeldChange_ms) return;
  }
  WindowPixels out;
  if (!w->Pixels(&out)) return;
  std::uint32_t colours[16];
  for (std::size_t a = 0; a < 16; ++a)
    colours[a] = w->PixelOf(kStandardColoursRgb[s.frame.palette[a] & 15]);
  const std::uint32_t black = w->PixelOf(0x000000), white = w->PixelOf(0xFFFFFF);
  if (g_window.dirty) {
    Layout(out.width, out.height);
    FillBars(out, g_window.place, black);
  }
  // Only the rows that changed reach the window: a still pointer stays as
  // drawn; one that moved is erased where it was and drawn where it is.
  std::array<RowSpan, kMostPresentedRows> spans;
  std::size_t count = 0;
  RowSpan frameRows;
  if (ChangedRows(s.frame, &frameRows.first, &frameRows.last)) AddSpan(spans, &count, frameRows);
  if (pointerChanged && s.presentedPointerVisible)
    AddSpan(spans, &count, PointerRows(s.presentedPointerY));
  if (pointerChanged && pointerVisible) AddSpan(spans, &count, PointerRows(s.mouse.y));
  if (count > 0) {
    for (std::size_t i = 0; i < count; ++i)
      DrawScreenRows(out, g_window.place, s.frame, spans[i].first, spans[i].last, colours);
    // Drawn whole: outside the spans it lands on the pixels it already has.
    if (pointerVisible) DrawPointer(out, s.mouse.x, s.mouse.y, black, white);
    std::array<WindowRect, kMostPresentedRows> rects;
    int shown = 0;
    for (std::size_t i = 0; i < count; ++i) {
      WindowRect r = WindowRowsOf(out, g_window.place, spans[i].first, spans[i].last);
      if (r.h > 0) rects[static_cast<std::size_t>(shown++)] = r;
    }
    // The whole window when it is drawn again whole.
    if (g_window.dirty) shown = 0;
    if (shown > 0 || g_window.dirty) w->Present(rects.data(), shown);
    if (!frameRows.Empty())
      std::memcpy(&g_window.shownPixels[PixelIndex(0, frameRows.first)],
                  &s.frame.pixels[PixelIndex(0, frameRows.first)],
                  static_cast<std::size_t>(frameRows.last - frameRows.first + 1) * kScreenWidth);
    g_window.shownPalette = s.frame.palette;
  }
  g_window.dirty = false;
  g_window.changeHeld = false;
  s.presentedChange = s.frame.changeCount;
  s.presentedPointerVisible = pointerVisible;
  s.presentedPointerX = s.mouse.x;
  s.presentedPointerY = s.mouse.y;
}

void WindowToScreen(int windowX, int windowY, int* x, int* y) {
  WindowPixelToScreen(g_window.place, windowX, windowY, x, y);
}

}  // namespace machine::host
