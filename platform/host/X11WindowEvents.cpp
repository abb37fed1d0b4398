// The X11 window's events, as WindowInput.h's calls.
#include <poll.h>

#include <cstdlib>

#include "platform/common/MouseDriver.h"
#include "platform/host/WindowInput.h"
#include "platform/host/X11Window.h"

namespace machine::host {
namespace {

// X's buttons: 4 to 7 are the wheel's, which the menu does not read.
constexpr std::uint8_t kLeftX = 1;
constexpr std::uint8_t kRightX = 3;
constexpr std::uint8_t kFirstWheelX = 4;
constexpr std::uint8_t kLastWheelX = 7;

// The bit of an event's kind that says another client sent it.
constexpr std::uint8_t kSentEvent = 0x80;

int DriverButton(std::uint8_t xButton) {
  if (xButton == kLeftX) return kLeftButton;
  if (xButton == kRightX) return kRightButton;
  return 0;
}

}  // namespace

void X11WindowSystem::TakeEvents() {
  while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
    Handle(e);
    std::free(e);
  }
  EndIfLost();
}

void X11WindowSystem::WaitForEvents(int timeout_ms) {
  // What came while an answer was awaited is in XCB's queue already.
  if (xcb_generic_event_t* e = xcb_poll_for_queued_event(c_)) {
    Handle(e);
    std::free(e);
    TakeEvents();
    return;
  }
  xcb_flush(c_);
  struct pollfd p {
    xcb_get_file_descriptor(c_), POLLIN, 0
  };
  poll(&p, 1, timeout_ms);
  TakeEvents();
}

// A press another client sent carries its modifiers in its own state.
void X11WindowSystem::HandleKeyPress(const xcb_key_press_event_t& e) {
  const bool sent = (e.response_type & kSentEvent) != 0;
  // A sent press has no time of its own to be a repeat by.
  const bool repeat = !sent && e.detail == releasedKey_ && e.time == releasedAt_;
  if (sent ? IsSentX11FullScreenToggle(*keyboard_, e.detail, e.state)
           : IsX11FullScreenToggle(*keyboard_, e.detail))
    FullScreenKeyPressed(repeat);
  else
    KeyPressed(sent ? DosKeysForSentX11KeyPress(*keyboard_, e.detail, e.state)
                    : DosKeysForX11KeyPress(*keyboard_, e.detail));
}

void X11WindowSystem::HandleConfigure(const xcb_configure_notify_event_t& e) {
  if (e.window != window_) return;
  const bool resized = e.width != width_ || e.height != height_;
  // A window manager's frame makes the place relative to the frame; only
  // its sent copy (and a window without one) says it on the screen.
  const bool moved = e.x != x_ || e.y != y_;
  width_ = e.width;
  height_ = e.height;
  x_ = e.x;
  y_ = e.y;
  ++configures_;
  if (resized)
    WindowResizedOrShown();
  else if (moved)
    WindowMoved();
}

void X11WindowSystem::Handle(const xcb_generic_event_t* e) {
  if (X11KeyboardHandlesEvent(*keyboard_, e)) return;
  switch (e->response_type & ~kSentEvent) {
    case XCB_KEY_PRESS: HandleKeyPress(*reinterpret_cast<const xcb_key_press_event_t*>(e)); break;
    case XCB_KEY_RELEASE: {
      const auto& k = *reinterpret_cast<const xcb_key_release_event_t*>(e);
      releasedKey_ = k.detail;
      releasedAt_ = k.time;
      break;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
      const auto& b = *reinterpret_cast<const xcb_button_press_event_t*>(e);
      if (b.detail >= kFirstWheelX && b.detail <= kLastWheelX) break;
      if ((e->response_type & ~kSentEvent) == XCB_BUTTON_PRESS)
        ButtonPressed(DriverButton(b.detail), b.event_x, b.event_y);
      else
        ButtonReleased(DriverButton(b.detail), b.event_x, b.event_y);
      break;
    }
    case XCB_MOTION_NOTIFY: {
      const auto& m = *reinterpret_cast<const xcb_motion_notify_event_t*>(e);
      PointerMoved(m.event_x, m.event_y);
      break;
    }
    case XCB_EXPOSE:
      if (reinterpret_cast<const xcb_expose_event_t*>(e)->count == 0) {
        exposed_ = mapped_;
        WindowExposed();
      }
      break;
    case XCB_MAP_NOTIFY: WindowResizedOrShown(); break;
    case XCB_CONFIGURE_NOTIFY:
      HandleConfigure(*reinterpret_cast<const xcb_configure_notify_event_t*>(e));
      break;
    case XCB_CLIENT_MESSAGE: {
      const auto& m = *reinterpret_cast<const xcb_client_message_event_t*>(e);
      if (m.type == Atom(X11Atom::WmProtocols) && m.data.data32[0] == Atom(X11Atom::WmDeleteWindow))
        CloseClicked();
      break;
    }
    default: break;
  }
}

}  // namespace machine::host
