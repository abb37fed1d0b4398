// Asks the X server whether a window manager runs (the EWMH check window
// named on the root, which names itself); without one, full screen is the
// window made as large as the screen by hand. Tells the window of button
// releases it missed, and where the pointer is.
#include "platform/host/HostDesktop.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace machine::host {
namespace {

Display* X11DisplayOf(SDL_Window* window, Window* x11Window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  *x11Window = info.info.x11.window;
  return info.info.x11.display;
}

// The window that `of`'s check property names; None when it names none
// (or `of` is gone).
Window CheckWindowNamedBy(Display* display, Window of, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  int status = XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format,
                                  &count, &after, &data);
  Window named = None;
  if (status == Success && type == XA_WINDOW && format == 32 && count == 1)
    named = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return named;
}

int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool WindowManagerCanFullScreen(SDL_Window* window) {
  Window ignored;
  Display* display = X11DisplayOf(window, &ignored);
  if (!display) return true;
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Window named = CheckWindowNamedBy(display, DefaultRootWindow(display), check);
  if (named == None) return false;
  // A window manager that has quit leaves the root's word behind, naming a
  // window that is gone: asking it must not end the menu by X's error.
  XSync(display, False);
  XErrorHandler previous = XSetErrorHandler(IgnoreError);
  Window self = CheckWindowNamedBy(display, named, check);
  XSync(display, False);
  XSetErrorHandler(previous);
  return self == named;
}

void ReleaseButtonsLetGoWhileHidden(SDL_Window* window) {
  Uint32 stuck = SDL_GetMouseState(nullptr, nullptr) & ~SDL_GetGlobalMouseState(nullptr, nullptr);
  Window x11Window;
  Display* display = stuck ? X11DisplayOf(window, &x11Window) : nullptr;
  if (!display) return;
  for (unsigned button = Button1; button <= Button3; ++button) {
    if (!(stuck & SDL_BUTTON(button))) continue;
    XEvent e{};
    e.xbutton.type = ButtonRelease;
    e.xbutton.display = display;
    e.xbutton.window = x11Window;
    e.xbutton.root = DefaultRootWindow(display);
    e.xbutton.button = button;
    e.xbutton.same_screen = True;
    XSendEvent(display, x11Window, False, NoEventMask, &e);
  }
  XFlush(display);
}

bool XServerAnswers(const char* display) {
  Display* d = XOpenDisplay(display);
  if (d) XCloseDisplay(d);
  return d != nullptr;
}

void PointerInWindow(SDL_Window* window, int* x, int* y) {
  Window x11Window;
  Display* display = X11DisplayOf(window, &x11Window);
  Window root, child;
  int rootX = 0, rootY = 0;
  unsigned int buttons = 0;
  if (display &&
      XQueryPointer(display, x11Window, &root, &child, &rootX, &rootY, x, y, &buttons))
    return;
  SDL_GetMouseState(x, y);
}

}  // namespace machine::host
