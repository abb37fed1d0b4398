// What the host back end needs of a window system: one window, hidden or
// shown, in full screen or not, the pixels drawn into it presented, and its
// events. Two implement it: SDL's (SdlWindowSystem.cpp: Wayland and other
// sessions) and our own on X11 (X11Window.h). What the menu makes
// of it (where the screen sits, when a frame is presented, how polls
// sleep, what a key gives) is the same for both and lives above it
// (HostWindow, HostEvents, HostScreenPlace).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace machine::host {

struct WindowRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// The window's pixels to draw into: `bytesPerPixel` bytes each (4 for all
// but rare displays), rows `pitch_bytes` apart.
struct WindowPixels {
  std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch_bytes = 0;
  int bytesPerPixel = 4;
};

constexpr int kMostPresentedRows = 3;

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // The work area of the display the window is (or will be) on: the
  // screen less the desktop's panels.
  virtual bool UsableArea(WindowRect* area) = 0;
  // The whole screen the window is on.
  virtual bool ScreenArea(WindowRect* area) = 0;
  // Makes the window, hidden, `width` x `height` in the middle of the
  // work area, no smaller than `minWidth` x `minHeight`, with the menu's
  // name and icon and no system pointer over it. False, said on standard
  // error, when it cannot.
  virtual bool CreateWindow(int width, int height, int minWidth, int minHeight) = 0;
  virtual void Show() = 0;
  // On top of the others, with the keyboard's focus.
  virtual void Raise() = 0;
  virtual void Hide() = 0;
  virtual bool Maximised() = 0;
  // Asks the window manager to maximise the window (just shown again).
  virtual void MaximiseAgain() = 0;
  // Whether a window manager runs that can put the window in full screen.
  virtual bool WindowManagerCanFullScreen() = 0;
  // The window manager's full screen on or off.
  virtual void SetFullScreen(bool on) = 0;
  // The frame a window manager puts around the window; false when there
  // is none, or it does not tell. Waits a moment for a window just shown.
  virtual bool Frame(int* top, int* left, int* bottom, int* right) = 0;
  // The inside of the window on the screen.
  virtual WindowRect Placement() = 0;
  // The window's size, as last set or reported (asks nothing).
  virtual void Size(int* width, int* height) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void Resize(int width, int height) = 0;
  // A pixel value for a colour 0xRRGGBB.
  virtual std::uint32_t PixelOf(std::uint32_t rgb) = 0;
  // The pixels to draw the next frame into; false when there are none.
  virtual bool Pixels(WindowPixels* pixels) = 0;
  // Puts rows of the pixels on the window (the whole window with count 0),
  // kMostPresentedRows spans at most.
  virtual void Present(const WindowRect* rows, int count) = 0;
  // Where the pointer is in the window now, asked afresh.
  virtual void PointerInWindow(int* x, int* y) = 0;
  // Buttons that the window saw pressed and are not held any more (let
  // go while the window was hidden), as WindowInput's releases.
  virtual void ReleaseButtonsLetGo() = 0;
  // Every pending event, as WindowInput calls.
  virtual void TakeEvents() = 0;
  // Waits up to `timeout_ms` for an event and takes what came.
  virtual void WaitForEvents(int timeout_ms) = 0;
};

// The window system started by StartVideo (null before or without one).
WindowSystem* CurrentWindowSystem();

}  // namespace machine::host
