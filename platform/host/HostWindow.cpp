// The SDL window showing the 640 x 350 frame placed as HostScreenPlace.h
// says, redrawn only in the rows that changed, with the mouse pointer on
// top.
#include "platform/host/HostWindow.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/DisplayStartEnvironment.h"
#include "platform/host/HostDesktop.h"
#include "platform/host/HostPointer.h"
#include "platform/host/HostPrefault.h"
#include "platform/host/HostScreenPlace.h"
#include "platform/host/HostState.h"
#include "platform/host/WindowIcon.h"

namespace machine::host {
namespace {

const char kWindowTitle[] = "ZYM Menu";

struct Window {
  SDL_Window* window = nullptr;
  ScreenPlace place;
  bool dirty = true;  // the whole surface must be drawn again
  // What the window shows, to redraw only the rows that changed.
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> shownPixels{};
  std::array<std::uint8_t, 16> shownPalette{};
  bool hidePending = false;
  // A change not yet on the window, and since when: it waits for the
  // launcher to idle, or this long at most.
  bool changeHeld = false;
  Uint32 changeHeldSince_ms = 0;
  bool fullScreen = false;
  bool fullScreenAtFirstShow = false;
  // Full screen without a window manager: the window made as large as the
  // screen, and where it was before.
  bool coversScreenByHand = false;
  SDL_Rect windowed{};
  // Maximised when last hidden: a window manager forgets it of a window
  // that is hidden, so it is asked for again on showing.
  bool maximisedWhenHidden = false;
  bool shownBefore = false;
};

// A busy launcher's changes reach the window when it next waits for input,
// or this long after the first of them at the latest: work that ends the
// picture (a launch hides the window) does not wait on a present first.
constexpr Uint32 kLongestHeldChange_ms = 16;
Window g_window;
std::string g_videoFailure;

void NoteVideoFailure(const std::string& what) {
  if (!g_videoFailure.empty()) g_videoFailure += "; ";
  g_videoFailure += what;
}

// `x11Display`: the X display tried, whose failure SDL only calls its
// driver not available.
bool InitVideo(const std::string& what, const char* x11Display = nullptr) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
    // Wayland has no window surface of its own: SDL builds one on a
    // renderer, which that hint would forbid.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0)
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    return true;
  }
  std::string why = SDL_GetError();
  if (x11Display && !XServerAnswers(x11Display)) why = "no X server answers there (" + why + ")";
  NoteVideoFailure(what + ": " + why);
  return false;
}

// libwayland finds a display named without a path in XDG_RUNTIME_DIR, and
// without that says so on standard error before SDL's answer comes back:
// the reason is told here, in its place, instead.
bool WaylandSocketFindable(const char* display) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (display[0] == '/' || (runtime && *runtime)) return true;
  NoteVideoFailure(std::string("Wayland display ") + display +
                   ": XDG_RUNTIME_DIR is not set, so its socket cannot be found");
  return false;
}

bool FourByThree() { return g_window.place.fourByThree; }

void Layout(int width, int height) { g_window.place = PlaceScreen(width, height, FourByThree()); }

// The installed icon's picture, for the desktop's task bar and switcher.
void SetIcon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(kWindowIconArgb), kWindowIconSize_px, kWindowIconSize_px, 32,
      kWindowIconSize_px * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// The first window fits the work area with its frame: a window manager
// tells the frame's size only once the window shows, so a window whose
// frame would reach past the work area is made a factor smaller then.
void FitFirstWindowToWorkArea(SDL_Window* w) {
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_Rect usable;
  if (!WindowFrame(w, &top, &left, &bottom, &right) ||
      SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &usable) != 0)
    return;
  const int insideWidth = usable.w - left - right, insideHeight = usable.h - top - bottom;
  int scale = WholeFactorThatFits(insideWidth, insideHeight, FourByThree());
  int width = kScreenWidth * scale, height = ShownHeight(scale, FourByThree());
  int shownWidth = 0, shownHeight = 0;
  SDL_GetWindowSize(w, &shownWidth, &shownHeight);
  if (shownWidth <= width && shownHeight <= height) return;
  SDL_SetWindowSize(w, width, height);
  SDL_SetWindowPosition(w, usable.x + left + std::max(0, (insideWidth - width) / 2),
                        usable.y + top + std::max(0, (insideHeight - height) / 2));
}

void CreateWindow() {
  int scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
    scale = WholeFactorThatFits(usable.w, usable.h, FourByThree());
  g_window.window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     kScreenWidth * scale, ShownHeight(scale, FourByThree()),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!g_window.window) {
    std::fprintf(stderr, "zymmenu: cannot open the menu's window: %s\n", SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(g_window.window, kScreenWidth, ShownHeight(1, FourByThree()));
  SetIcon(g_window.window);
  Layout(kScreenWidth * scale, ShownHeight(scale, FourByThree()));
  // The driver's pointer is drawn by us; the system's would cover it.
  SDL_ShowCursor(SDL_DISABLE);
  if (SDL_Surface* surface = SDL_GetWindowSurface(g_window.window))
    PrefaultInBackground(surface->pixels, static_cast<std::size_t>(surface->pitch) *
                                              static_cast<std::size_t>(surface->h));
}

void DrawPointer(SDL_Surface* surface, int px, int py) {
  Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  Uint32 white = SDL_MapRGB(surface->format, 0xFF, 0xFF, 0xFF);
  for (int r = 0; r < kPointerHeight; ++r)
    for (int c = 0; c < kPointerWidth; ++c) {
      char m = kPointerShape[r][c];
      int x = px + c, y = py + r;
      if (m == '.' || x >= kScreenWidth || y >= kScreenHeight) continue;
      FillScaledPixel(surface, g_window.place, x, y, m == 'X' ? black : white);
    }
}

}  // namespace

bool StartVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // No hidden OpenGL probe window on X: the window surface is all we draw
  // on.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A press does not grab the pointer (a round trip to the X server on
  // every click): the menu reads its buttons only inside its own window.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  // SDL puts the pointer back where it was after a change of full screen
  // (a launch hides the window); Wayland cannot, and SDL would stand in
  // with a locked pointer that sends the menu no more positions.
  SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_EMULATE_MOUSE_WARP, "0");
  ScopedEnvironment startEnvironment(DisplayStartSettings(CurrentDisplayStartFacts()));
  // A window on the desktop session, never a console or off-screen
  // driver; a driver the user names in SDL_VIDEODRIVER is theirs to choose.
  g_videoFailure.clear();
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen && *chosen) {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (std::strcmp(chosen, "wayland") == 0 &&
        !WaylandSocketFindable(wayland ? wayland : "wayland-0"))
      return false;
    return InitVideo(std::string("SDL_VIDEODRIVER=") + chosen);
  }
  struct Session {
    const char* variable;
    const char* driver;
    const char* name;
  };
  for (Session session : {Session{"DISPLAY", "x11", "X display "},
                          Session{"WAYLAND_DISPLAY", "wayland", "Wayland display "}}) {
    const char* display = std::getenv(session.variable);
    if (!display || !*display) continue;
    if (std::strcmp(session.driver, "wayland") == 0 && !WaylandSocketFindable(display)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, session.driver);
    bool x11 = std::strcmp(session.driver, "x11") == 0;
    if (InitVideo(session.name + std::string(display), x11 ? display : nullptr)) return true;
  }
  return false;
}

const std::string& VideoFailure() { return g_videoFailure; }

void PrepareWindow() {
  if (!g_window.window) CreateWindow();
}

void ShowWindow() {
  g_window.hidePending = false;
  if (!g_window.window) CreateWindow();
  if (!g_window.window) return;
  // Before the window maps, so that it never shows at its own size first.
  if (g_window.fullScreenAtFirstShow && !g_window.fullScreen) ToggleFullScreen();
  g_window.fullScreenAtFirstShow = false;
  SDL_ShowWindow(g_window.window);
  if (g_window.maximisedWhenHidden) MaximiseAgain(g_window.window);
  g_window.maximisedWhenHidden = false;
  if (!g_window.shownBefore && !g_window.fullScreen) FitFirstWindowToWorkArea(g_window.window);
  g_window.shownBefore = true;
  SDL_RaiseWindow(g_window.window);
  ReleaseButtonsLetGoWhileHidden(g_window.window);
  g_window.dirty = true;
  // The screen being drawn now shows when it is done, or a frame from now.
  g_window.changeHeld = true;
  g_window.changeHeldSince_ms = SDL_GetTicks();
}

void HideWindowWhenTerminalIsUsed() { g_window.hidePending = true; }

void HideWindowIfPending() {
  if (!g_window.hidePending) return;
  g_window.hidePending = false;
  if (!g_window.window) return;
  g_window.maximisedWhenHidden = (SDL_GetWindowFlags(g_window.window) & SDL_WINDOW_MAXIMIZED) != 0;
  SDL_HideWindow(g_window.window);
}

void ShowAtFourByThree(bool fourByThree) { g_window.place.fourByThree = fourByThree; }

void ShowInFullScreenFirst(bool fullScreen) { g_window.fullScreenAtFirstShow = fullScreen; }

void ToggleFullScreen() {
  SDL_Window* w = g_window.window;
  if (!w) return;
  if (!g_window.fullScreen) {
    SDL_GetWindowPosition(w, &g_window.windowed.x, &g_window.windowed.y);
    SDL_GetWindowSize(w, &g_window.windowed.w, &g_window.windowed.h);
    SDL_Rect screen;
    if (WindowManagerCanFullScreen(w)) {
      SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &screen) == 0) {
      SDL_SetWindowPosition(w, screen.x, screen.y);
      SDL_SetWindowSize(w, screen.w, screen.h);
      g_window.coversScreenByHand = true;
    }
  } else if (g_window.coversScreenByHand) {
    SDL_SetWindowSize(w, g_window.windowed.w, g_window.windowed.h);
    SDL_SetWindowPosition(w, g_window.windowed.x, g_window.windowed.y);
    g_window.coversScreenByHand = false;
  } else {
    SDL_SetWindowFullscreen(w, 0);
  }
  g_window.fullScreen = !g_window.fullScreen;
  InvalidateWindow();
}

bool WindowIsFullScreen() { return g_window.fullScreen || g_window.fullScreenAtFirstShow; }

void InvalidateWindow() {
  g_window.dirty = true;
  if (!g_window.window) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(g_window.window, &width, &height);
  Layout(width, height);
}

Uint32 WindowId() {
  return g_window.window ? SDL_GetWindowID(g_window.window) : 0;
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
    if (std::memcmp(row, &g_window.shownPixels[PixelIndex(0, y)], kScreenWidth) == 0)
      continue;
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
void AddSpan(std::array<RowSpan, 3>& spans, std::size_t* count, RowSpan add) {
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
  if (s.mode != DisplayMode::Graphics || !g_window.window) return;
  bool pointerVisible = s.mouse.showCounter >= 0;
  bool pointerChanged = pointerVisible != s.presentedPointerVisible ||
                        (pointerVisible && (s.mouse.x != s.presentedPointerX ||
                                            s.mouse.y != s.presentedPointerY));
  if (!g_window.dirty && s.frame.changeCount == s.presentedChange && !pointerChanged) {
    g_window.changeHeld = false;
    return;
  }
  if (!now) {
    Uint32 now_ms = SDL_GetTicks();
    if (!g_window.changeHeld) {
      g_window.changeHeld = true;
      g_window.changeHeldSince_ms = now_ms;
    }
    if (now_ms - g_window.changeHeldSince_ms < kLongestHeldChange_ms) return;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(g_window.window);
  if (!surface) return;
  if (g_window.dirty) {
    Layout(surface->w, surface->h);
    FillBars(surface, g_window.place);
  }
  // Only the rows that changed reach the window: a still pointer stays as
  // drawn; one that moved is erased where it was and drawn where it is.
  std::array<RowSpan, 3> spans;
  std::size_t count = 0;
  RowSpan frameRows;
  if (ChangedRows(s.frame, &frameRows.first, &frameRows.last)) AddSpan(spans, &count, frameRows);
  if (pointerChanged && s.presentedPointerVisible)
    AddSpan(spans, &count, PointerRows(s.presentedPointerY));
  if (pointerChanged && pointerVisible) AddSpan(spans, &count, PointerRows(s.mouse.y));
  if (count > 0) {
    bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    for (std::size_t i = 0; i < count; ++i)
      DrawScreenRows(surface, g_window.place, s.frame, spans[i].first, spans[i].last);
    if (locked) SDL_UnlockSurface(surface);
    // Drawn whole: outside the spans it lands on the pixels it already has.
    if (pointerVisible) DrawPointer(surface, s.mouse.x, s.mouse.y);
    std::array<SDL_Rect, 3> rects;
    int shown = 0;
    for (std::size_t i = 0; i < count; ++i) {
      SDL_Rect r = WindowRowsOf(surface, g_window.place, spans[i].first, spans[i].last);
      if (r.h > 0) rects[static_cast<std::size_t>(shown++)] = r;
    }
    if (g_window.dirty) {
      rects[0] = SDL_Rect{0, 0, surface->w, surface->h};
      shown = 1;
    }
    if (shown > 0) SDL_UpdateWindowSurfaceRects(g_window.window, rects.data(), shown);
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
