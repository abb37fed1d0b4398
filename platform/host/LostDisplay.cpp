/*
 * Passes the name of a lost display, whether Xlib, the X11 window or Wayland lost it, to one
 * registered handler that ends the session.
 */
#include "platform/host/LostDisplay.h"

#include "platform/host/HostXlib.h"

#include <cstdlib>

namespace machine::host {
namespace {

// Called without a null test: register it before any connection can break. It must not return.
void (*g_end)(const char* display) = nullptr;

int OnBrokenConnection(Display* display) {
  g_end(DisplayString(display));
  return 0;  // not reached
}

}  // namespace

void EndSessionOnLostDisplay(void (*end)(const char* display)) { g_end = end; }

void EndSessionWhenXlibLosesDisplay() { XSetIOErrorHandler(OnBrokenConnection); }

void EndSessionForLostX11Display(const char* display) {
  g_end(display);
  std::abort();  // not reached
}

void EndSessionForLostWaylandDisplay() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  // Unset and empty both give Wayland's default socket name.
  g_end(display && *display ? display : "wayland-0");
  std::abort();  // not reached
}

}  // namespace machine::host
