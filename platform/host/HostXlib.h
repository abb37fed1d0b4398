// Xlib, loaded with SDL2 (HostSdl.h) when the display opens, and SDL's
// window-system calls that speak of it. The host back end includes this
// header in place of <X11/Xlib.h> and <SDL_syswm.h>.
#pragma once

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Every Xlib function the host back end calls, and SDL's of X.
#define ZYM_XLIB_FUNCTIONS(F) \
  F(SDL_GetWindowWMInfo)      \
  F(XCloseDisplay)            \
  F(XFlush)                   \
  F(XFree)                    \
  F(XGetWindowProperty)       \
  F(XInternAtom)              \
  F(XOpenDisplay)             \
  F(XQueryPointer)            \
  F(XSendEvent)               \
  F(XSetErrorHandler)         \
  F(XSetIOErrorHandler)       \
  F(XSync)

namespace machine::host {

struct XlibFunctions {
#define ZYM_XLIB_FIELD(name) decltype(&::name) name;  // NOLINT(bugprone-macro-parentheses): a name
  ZYM_XLIB_FUNCTIONS(ZYM_XLIB_FIELD)
#undef ZYM_XLIB_FIELD
};

// The loaded functions: only after LoadSdlLibraries said true.
const XlibFunctions& Xlib();

}  // namespace machine::host

// The loader (DisplayLibraries.cpp) names the functions themselves.
#ifndef ZYM_DISPLAY_LIBRARIES_LOADER
// NOLINTBEGIN(readability-identifier-naming): each call under its own name
#define SDL_GetWindowWMInfo (::machine::host::Xlib().SDL_GetWindowWMInfo)
#define XCloseDisplay (::machine::host::Xlib().XCloseDisplay)
#define XFlush (::machine::host::Xlib().XFlush)
#define XFree (::machine::host::Xlib().XFree)
#define XGetWindowProperty (::machine::host::Xlib().XGetWindowProperty)
#define XInternAtom (::machine::host::Xlib().XInternAtom)
#define XOpenDisplay (::machine::host::Xlib().XOpenDisplay)
#define XQueryPointer (::machine::host::Xlib().XQueryPointer)
#define XSendEvent (::machine::host::Xlib().XSendEvent)
#define XSetErrorHandler (::machine::host::Xlib().XSetErrorHandler)
#define XSetIOErrorHandler (::machine::host::Xlib().XSetIOErrorHandler)
#define XSync (::machine::host::Xlib().XSync)
// NOLINTEND(readability-identifier-naming)
#endif
