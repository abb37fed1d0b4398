// The window of our own on an X11 session, over XCB: one connection, the
// atoms in one batch, the keyboard through xkbcommon (X11Keyboard.h), the
// frame in shared memory (X11Image.h).
#pragma once

#include <memory>
#include <string>

#include "platform/host/WindowSystem.h"

namespace machine::host {

// Connects to the X display `display` (as DISPLAY names it). Null, with
// the reason in `failure`, when no X server answers there (`answered`
// false) or its screen or keyboard is not one the window can use (then
// SDL's may).
std::unique_ptr<WindowSystem> StartX11WindowSystem(const char* display, std::string* failure,
                                                   bool* answered);

}  // namespace machine::host
