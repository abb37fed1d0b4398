// The display and sound libraries are loaded when the display opens, so
// that a text command maps none of them, and only those of the window
// system the session uses: on X11 our own window's (XCB, its shared-memory
// and XKB extensions, xkbcommon) through zymmenu-x11.so; elsewhere, and on
// X11 at the first tone for sound, SDL2 and Xlib through zymmenu-sdl.so
// (modules that only link their libraries: platform/common/LibraryModules.h).
#pragma once

namespace machine::host {

// Loads the libraries of the window system the session starts with
// (WindowSystemChoice.h), once; false, said on standard error, when that
// fails. Called by zymmenu's main before its helper thread starts (loading
// maps hundreds of pages, whose faults would stall that thread's and be
// stalled by them), and by the display's start.
bool LoadDisplayLibraries();

// XCB, xcb-shm, xcb-xkb and xkbcommon (HostXcb.h, HostXkb.h); Xcb() and
// Xkb() call it too. Once; false, said once, when that fails.
bool LoadX11Libraries();

// SDL2 and Xlib (HostSdl.h, HostXlib.h); Sdl() and Xlib() call it too (the
// first tone of an X11 session). Once; false, said once, when that fails.
bool LoadSdlLibraries();

}  // namespace machine::host
