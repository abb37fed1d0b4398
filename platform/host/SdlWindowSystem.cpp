// The window through SDL: Wayland's and other sessions' (and X11's when
// asked for by ZYM_DISPLAY_BACKEND=sdl). Where SDL does not say what the
// menu needs on X, HostDesktop asks the X server itself.
#include "platform/host/SdlWindowSystem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/common/MouseDriver.h"
#include "platform/host/DisplayLibraries.h"
#include "platform/host/DisplayStartEnvironment.h"
#include "platform/host/HostDesktop.h"
#include "platform/host/HostKeys.h"
#include "platform/host/HostPrefault.h"
#include "platform/host/HostSdl.h"
#include "platform/host/LostDisplay.h"
#include "platform/host/WindowIcon.h"
#include "platform/host/WindowInput.h"

namespace machine::host {
namespace {

const char kWindowTitle[] = "ZYM Menu";

bool VideoDriverIs(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, name) == 0;
}

int DriverButton(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_LEFT) return kLeftButton;
  if (sdlButton == SDL_BUTTON_RIGHT) return kRightButton;
  return 0;
}

class SdlWindowSystem final : public WindowSystem {
 public:
  bool UsableArea(WindowRect* area) override {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(DisplayIndex(), &r) != 0) return false;
    *area = {r.x, r.y, r.w, r.h};
    return true;
  }

  bool ScreenArea(WindowRect* area) override {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(DisplayIndex(), &r) != 0) return false;
    *area = {r.x, r.y, r.w, r.h};
    return true;
  }

  bool CreateWindow(int width, int height, int minWidth, int minHeight) override {
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!window_) {
      std::fprintf(stderr, "zymmenu: cannot open the menu's window: %s\n", SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(window_, minWidth, minHeight);
    SetIcon();
    // The driver's pointer is drawn by us; the system's would cover it.
    SDL_ShowCursor(SDL_DISABLE);
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_))
      PrefaultInBackground(surface->pixels, static_cast<std::size_t>(surface->pitch) *
                                                static_cast<std::size_t>(surface->h));
    return true;
  }

  void Show() override { SDL_ShowWindow(window_); }
  void Raise() override { SDL_RaiseWindow(window_); }
  void Hide() override { SDL_HideWindow(window_); }
  bool Maximised() override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0; }
  void MaximiseAgain() override { host::MaximiseAgain(window_); }
  bool WindowManagerCanFullScreen() override { return host::WindowManagerCanFullScreen(window_); }

  void SetFullScreen(bool on) override {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  bool Frame(int* top, int* left, int* bottom, int* right) override {
    return WindowFrame(window_, top, left, bottom, right);
  }

  WindowRect Placement() override {
    WindowRect r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
    return r;
  }

  void Size(int* width, int* height) override { SDL_GetWindowSize(window_, width, height); }
  void MoveTo(int x, int y) override { SDL_SetWindowPosition(window_, x, y); }
  void Resize(int width, int height) override { SDL_SetWindowSize(window_, width, height); }

  std::uint32_t PixelOf(std::uint32_t rgb) override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return 0;
    return SDL_MapRGB(surface->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }

  bool Pixels(WindowPixels* pixels) override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    locked_ = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    *pixels = {static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch,
               surface->format->BytesPerPixel};
    return true;
  }

  void Present(const WindowRect* rows, int count) override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    if (locked_) SDL_UnlockSurface(surface);
    locked_ = false;
    SDL_Rect rects[kMostPresentedRows];
    int shown = 0;
    for (int i = 0; i < count && shown < kMostPresentedRows; ++i)
      rects[shown++] = SDL_Rect{rows[i].x, rows[i].y, rows[i].w, rows[i].h};
    if (count == 0) rects[shown++] = SDL_Rect{0, 0, surface->w, surface->h};
    SDL_UpdateWindowSurfaceRects(window_, rects, shown);
  }

  void PointerInWindow(int* x, int* y) override { host::PointerInWindow(window_, x, y); }
  void ReleaseButtonsLetGo() override { ReleaseButtonsLetGoWhileHidden(window_); }

  void TakeEvents() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
  }

  void WaitForEvents(int timeout_ms) override {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeout_ms)) Handle(e);
  }

 private:
  int DisplayIndex() const {
    if (!window_) return 0;
    int index = SDL_GetWindowDisplayIndex(window_);
    return index < 0 ? 0 : index;
  }

  // The installed icon's picture, for the desktop's task bar and switcher.
  void SetIcon() {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(kWindowIconArgb), kWindowIconSize_px, kWindowIconSize_px, 32,
        kWindowIconSize_px * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }

  void HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_CLOSE:
        closeBeforeQuit_ = true;
        CloseClicked();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_SHOWN: WindowResizedOrShown(); break;
      case SDL_WINDOWEVENT_EXPOSED: WindowExposed(); break;
      case SDL_WINDOWEVENT_MOVED: WindowMoved(); break;
      default: break;
    }
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      // The close button comes as the window's close event; SDL_QUIT, which
      // follows it for the last window, is the same click and is not a
      // second request. On Wayland a quit by itself is the compositor gone.
      case SDL_QUIT:
        if (!closeBeforeQuit_ && VideoDriverIs("wayland")) EndSessionForLostWaylandDisplay();
        closeBeforeQuit_ = false;
        break;
      case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
      case SDL_MOUSEMOTION: PointerMoved(e.motion.x, e.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
        ButtonPressed(DriverButton(e.button.button), e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        ButtonReleased(DriverButton(e.button.button), e.button.x, e.button.y);
        break;
      case SDL_KEYDOWN:
        if (IsFullScreenToggle(e.key.keysym.sym, e.key.keysym.mod)) {
          FullScreenKeyPressed(e.key.repeat != 0);
        } else {
          std::string key = DosKeyForKeyDown(e.key.keysym.sym, e.key.keysym.mod);
          KeyPressed(key.empty() ? std::vector<std::string>{} : std::vector<std::string>{key});
        }
        break;
      case SDL_TEXTINPUT:
        // Alt and Ctrl combinations were taken as key presses already.
        KeyPressed((SDL_GetModState() & (KMOD_LALT | KMOD_CTRL)) ? std::vector<std::string>{}
                                                                 : DosKeysForText(e.text.text));
        break;
      default: break;
    }
  }

  SDL_Window* window_ = nullptr;
  bool locked_ = false;
  // A close of the window since the last quit: SDL's quit after it is the
  // same click.
  bool closeBeforeQuit_ = false;
};

std::string g_failure;

void NoteFailure(const std::string& what) {
  if (!g_failure.empty()) g_failure += "; ";
  g_failure += what;
}

// `x11Display`: the X display tried, whose failure SDL only calls its
// driver not available.
bool InitVideo(const std::string& what, const char* x11Display = nullptr) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
    // Wayland has no window surface of its own: SDL builds one on a
    // renderer, which that hint would forbid.
    if (!VideoDriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    // Xlib ends the process when the X server goes; the session ends first.
    if (VideoDriverIs("x11")) EndSessionWhenXlibLosesDisplay();
    return true;
  }
  std::string why = SDL_GetError();
  if (x11Display && !XServerAnswers(x11Display)) why = "no X server answers there (" + why + ")";
  NoteFailure(what + ": " + why);
  return false;
}

// libwayland finds a display named without a path in XDG_RUNTIME_DIR, and
// without that says so on standard error before SDL's answer comes back:
// the reason is told here, in its place, instead.
bool WaylandSocketFindable(const char* display) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (display[0] == '/' || (runtime && *runtime)) return true;
  NoteFailure(std::string("Wayland display ") + display +
              ": XDG_RUNTIME_DIR is not set, so its socket cannot be found");
  return false;
}

bool StartSdlVideo() {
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
    bool x11 = std::strcmp(session.driver, "x11") == 0;
    if (!x11 && !WaylandSocketFindable(display)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, session.driver);
    if (InitVideo(session.name + std::string(display), x11 ? display : nullptr)) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<WindowSystem> StartSdlWindowSystem(std::string* failure) {
  g_failure.clear();
  bool started = LoadSdlLibraries() && StartSdlVideo();
  *failure = g_failure;
  if (!started) return nullptr;
  return std::make_unique<SdlWindowSystem>();
}

}  // namespace machine::host
