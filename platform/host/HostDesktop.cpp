// Asks the X server whether a window manager runs (the EWMH check window
// named on the root, which names itself); without one, full screen is the
// window made as large as the screen by hand. Tells the window of button
// releases it missed, and where the pointer is.
#include "platform/host/HostDesktop.h"

#include <SDL_syswm.h>
#include "platform/host/HostXlib.h"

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

// A window manager sets the extents soon after it takes the window on.
constexpr int kFrameExtentsTries = 20;
constexpr Uint32 kFrameExtentsTry_ms = 5;

bool WindowFrame(SDL_Window* window, int* top, int* left, int* bottom, int* right) {
  Window x11Window;
  Display* display = X11DisplayOf(window, &x11Window);
  if (!display)
    return SDL_GetWindowBordersSize(window, top, left, bottom, right) == 0 &&
           *top + *left + *bottom + *right > 0;
  if (!WindowManagerCanFullScreen(window)) return false;
  Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  for (int i = 0; i < kFrameExtentsTries; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, x11Window, extents, 0, 4, False, XA_CARDINAL, &type,
                                    &format, &count, &after, &data);
    bool found = status == Success && type == XA_CARDINAL && format == 32 && count == 4;
    if (found) {
      const long* v = reinterpret_cast<const long*>(data);
      *left = static_cast<int>(v[0]);
      *right = static_cast<int>(v[1]);
      *top = static_cast<int>(v[2]);
      *bottom = static_cast<int>(v[3]);
    }
    if (data) XFree(data);
    if (found) return *top + *left + *bottom + *right > 0;
    SDL_Delay(kFrameExtentsTry_ms);
  }
  return false;
}

void MaximiseAgain(SDL_Window* window) {
  Window x11Window;
  Display* display = X11DisplayOf(window, &x11Window);
  if (!display) {
    SDL_MaximizeWindow(window);
    return;
  }
  constexpr long kAdd = 1;
  constexpr long kFromApplication = 1;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = x11Window;
  e.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = kAdd;
  e.xclient.data.l[1] =
      static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  e.xclient.data.l[2] =
      static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  e.xclient.data.l[3] = kFromApplication;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &e);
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
  if (display && XQueryPointer(display, x11Window, &root, &child, &rootX, &rootY, x, y, &buttons))
    return;
  SDL_GetMouseState(x, y);
}

}  // namespace machine::host
