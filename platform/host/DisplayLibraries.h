// The display and sound libraries (SDL2, Xlib, xkbcommon) are loaded when the
// display opens, so that a text command maps none of them. They come
// through zymmenu-display.so, a module that only links them (and so names
// them for the package's dependencies), beside zymmenu in the build and in
// ../lib/zymmenu/modules once installed; a zymmenu copied elsewhere loads
// them by name. A program that links them itself (a test) uses its own.
#pragma once

namespace machine::host {

// Loads the libraries and looks up their functions (HostSdl.h,
// HostXlib.h, HostXkb.h), once; false, said once on standard error, when that fails.
// Called by zymmenu's main before its helper thread starts (loading maps
// hundreds of pages, whose faults would stall that thread's and be stalled
// by them), and by the display's start; Sdl() and Xlib() call it too.
bool LoadDisplayLibraries();

}  // namespace machine::host
