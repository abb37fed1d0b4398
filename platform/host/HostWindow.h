// The window that shows the 640 x 350 screen: created hidden when the
// display starts, shown in graphics mode, hidden in text mode, scaled by a
// whole factor.
#pragma once

#include <string>

namespace machine::host {

// Starts the window system of the session (WindowSystem.h): our own on
// X11 (DISPLAY set, SDL_VIDEODRIVER unset or x11), else SDL's; the
// environment variable ZYM_DISPLAY_BACKEND (x11 or sdl) picks one alone.
// False when there is no display to show a window on; VideoFailure() then
// says what failed, in SDL's words where it gave some.
bool StartVideo();
const std::string& VideoFailure();

// The screen on a 4:3 area (EGA's tall pixels) rather than square pixels.
// Called before the window is made (OpenDisplay).
void ShowAtFourByThree(bool fourByThree);
// Full screen from the window's first showing on; Alt+Enter then gives
// the window its own size. Called before the window is shown.
void ShowInFullScreenFirst(bool fullScreen);

// Creates the window, hidden, with its surface ready to draw on: done
// while the launcher starts up, not when its first screen is due.
void PrepareWindow();

void ShowWindow();
// Text mode hides the window, but only once the terminal is used (text,
// a wait, a command): a launcher that switches to text mode and ends goes
// at once, and its window with it.
void HideWindowWhenTerminalIsUsed();
void HideWindowIfPending();
void ToggleFullScreen();
// Whether the window is in full screen (or will be at its first showing).
bool WindowIsFullScreen();

// Presents the frame and the pointer when either changed since the last
// present. While the launcher is busy drawing, a change waits until it
// idles, a frame's length at most; `now` presents any change at once
// (before a sleep).
void PresentIfChanged(bool now);

// A window position (in window pixels) as a screen pixel, clamped to the
// screen.
void WindowToScreen(int windowX, int windowY, int* x, int* y);

// The window surface was resized or exposed: present again.
void InvalidateWindow();

}  // namespace machine::host
