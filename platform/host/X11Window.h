// The X11 window over XCB (X11WindowSystem.h starts it): the window and
// its frame in X11Window.cpp, its events in X11WindowEvents.cpp. Every
// question that can wait for its answer is asked in a batch with others;
// the window's state (size, mapped) is kept from its events rather than
// asked for.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/HostXcb.h"
#include "platform/host/WindowSystem.h"
#include "platform/host/X11Atoms.h"
#include "platform/host/X11Image.h"
#include "platform/host/X11Keyboard.h"

namespace machine::host {

class X11WindowSystem final : public WindowSystem {
 public:
  X11WindowSystem(xcb_connection_t* c, xcb_screen_t* screen, const X11Atoms& atoms, bool shm,
                  X11KeyboardHandle keyboard, std::string display)
      : c_(c),
        screen_(screen),
        atoms_(atoms),
        image_(std::make_unique<X11Image>(c, shm, screen->root_depth)),
        keyboard_(std::move(keyboard)),
        display_(std::move(display)) {}

  // The image and the keyboard hold the connection's resources.
  ~X11WindowSystem() override {
    keyboard_.reset();
    image_.reset();
    xcb_disconnect(c_);
  }

  bool UsableArea(WindowRect* area) override;
  bool ScreenArea(WindowRect* area) override;
  bool CreateWindow(int width, int height, int minWidth, int minHeight) override;
  void Show() override;
  void Raise() override;
  void Hide() override;
  bool Maximised() override;
  void MaximiseAgain() override;
  bool WindowManagerCanFullScreen() override;
  void SetFullScreen(bool on) override;
  bool Frame(int* top, int* left, int* bottom, int* right) override;
  WindowRect Placement() override;
  void MoveTo(int x, int y) override;
  void Resize(int width, int height) override;
  void Size(int* width, int* height) override;

  std::uint32_t PixelOf(std::uint32_t rgb) override { return rgb & 0xFFFFFF; }

  bool Pixels(WindowPixels* pixels) override;
  void Present(const WindowRect* rows, int count) override;
  void PointerInWindow(int* x, int* y) override;
  void ReleaseButtonsLetGo() override;
  void TakeEvents() override;
  void WaitForEvents(int timeout_ms) override;

 private:
  // Where the pointer is in the window, and whether it is inside it.
  bool PointerInside(int* x, int* y);
  xcb_atom_t Atom(X11Atom a) const { return AtomOf(atoms_, a); }

  WindowRect Screen() const;

  // Up to `words` 32-bit values of `property` of `window`, of `type`;
  // empty when it is not there (or the window is gone).
  std::vector<std::uint32_t> CardinalProperty(xcb_window_t window, xcb_atom_t property,
                                              std::uint32_t words,
                                              xcb_atom_t type = XCB_ATOM_CARDINAL);

  // _NET_WM_STATE's change of one or two states, asked of the window
  // manager (X11Atom::Count: no second).
  void AskState(std::uint32_t action, X11Atom first, X11Atom second);
  // A client message of `type` about the window, to the window manager.
  void TellWindowManager(X11Atom type, const std::array<std::uint32_t, 4>& data);
  // An event (32 bytes) sent to the root, where a window manager hears it.
  void SendToRoot(const void* event);
  void EndIfLost();
  void SetProperties(int x, int y, int minWidth, int minHeight);
  void Handle(const xcb_generic_event_t* e);
  void HandleKeyPress(const xcb_key_press_event_t& e);
  void HandleConfigure(const xcb_configure_notify_event_t& e);

  xcb_connection_t* c_;
  xcb_screen_t* screen_;
  X11Atoms atoms_;
  std::unique_ptr<X11Image> image_;
  X11KeyboardHandle keyboard_;
  std::string display_;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  xcb_gcontext_t gc_ = 0;
  int width_ = 0;
  int height_ = 0;
  int x_ = 0;  // the window's place as its last configure said
  int y_ = 0;
  int frameLeft_ = 0;
  int frameTop_ = 0;
  WindowRect workArea_;
  bool workAreaKnown_ = false;
  unsigned configures_ = 0;  // ConfigureNotify events of the window so far
  bool mapped_ = false;      // asked to be shown
  bool exposed_ = false;     // shown on the screen since its last mapping
  // The key last let go: a press of it at the same moment is the key's
  // repeat, which X sends as a release and a press.
  xcb_keycode_t releasedKey_ = 0;
  xcb_timestamp_t releasedAt_ = 0;
};

}  // namespace machine::host
