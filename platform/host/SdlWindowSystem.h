// The window through SDL: for Wayland and other sessions, and for X11 when
// ZYM_DISPLAY_BACKEND=sdl asks for it.
#pragma once

#include <memory>
#include <string>

#include "platform/host/WindowSystem.h"

namespace machine::host {

// Loads SDL (DisplayLibraries.h) and starts its video on the session's
// display: the driver SDL_VIDEODRIVER names, else X11 (DISPLAY) and then
// Wayland (WAYLAND_DISPLAY). Null, with what failed in SDL's words where it
// gave some in `failure`, when none starts.
std::unique_ptr<WindowSystem> StartSdlWindowSystem(std::string* failure);

}  // namespace machine::host
