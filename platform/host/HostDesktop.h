// What the desktop the window is on offers.
#pragma once

#include <SDL.h>

namespace machine::host {

// Whether a window manager runs that can put `window` in full screen (on
// X, one that names itself on the root window; Wayland always can).
bool WindowManagerCanFullScreen(SDL_Window* window);

}  // namespace machine::host
