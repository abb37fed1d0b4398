// What the desktop the window is on offers.
#pragma once

#include <SDL.h>

namespace machine::host {

// Whether a window manager runs that can put `window` in full screen (on
// X, one that names itself on the root window; Wayland always can).
bool WindowManagerCanFullScreen(SDL_Window* window);

// Mouse buttons let go while `window` was hidden: their release went to
// no window, so SDL still holds them down and would drop their next press
// as no change. Sends the window the releases it missed (on X; elsewhere
// nothing).
void ReleaseButtonsLetGoWhileHidden(SDL_Window* window);

}  // namespace machine::host
