// What the desktop SDL's window is on offers, where SDL does not say (on X,
// asked of the X server through Xlib).
#pragma once

#include "platform/host/HostSdl.h"

namespace machine::host {

// Whether a window manager runs that can put `window` in full screen (on
// X, one that names itself on the root window; Wayland always can).
bool WindowManagerCanFullScreen(SDL_Window* window);

// Mouse buttons let go while `window` was hidden: their release went to
// no window, so SDL still holds them down and would drop their next press
// as no change. Sends the window the releases it missed (on X; elsewhere
// nothing).
void ReleaseButtonsLetGoWhileHidden(SDL_Window* window);

// The frame a window manager puts around `window` (title bar, borders), in
// pixels; false when there is none, or it does not tell. Waits a moment
// for a window just shown.
bool WindowFrame(SDL_Window* window, int* top, int* left, int* bottom, int* right);

// Asks the window manager to maximise `window` (just shown again). On X
// the request goes to the window manager itself: SDL still takes the
// window for maximised, as it was when hidden, and would not ask.
void MaximiseAgain(SDL_Window* window);

// Whether an X server answers on `display` (SDL says only that its X
// driver is not available when none does).
bool XServerAnswers(const char* display);

// Where the pointer is in `window` now, in window pixels, asked of the
// display server (on X); SDL's own answer elsewhere. SDL keeps the place
// of the last motion, which a change of the window's size or place
// leaves wrong until the pointer moves.
void PointerInWindow(SDL_Window* window, int* x, int* y);

}  // namespace machine::host
