// Which window system a session's window starts on, from the environment:
// our own on an X11 session (DISPLAY names a display, WAYLAND_DISPLAY
// none, SDL_VIDEODRIVER no driver but x11), else SDL's as before (a
// Wayland session, with or without XWayland, and other sessions);
// ZYM_DISPLAY_BACKEND=x11 or =sdl picks one, with no other tried.
#pragma once

#include <string>

namespace machine::host {

enum class WindowSystemChoice {
  X11ThenSdl,  // X11's, and SDL's when X11 gives no window
  X11Only,
  SdlOnly,
  Unknown,  // ZYM_DISPLAY_BACKEND names neither
};

struct WindowSystemFacts {
  std::string backend;      // ZYM_DISPLAY_BACKEND (unset is empty)
  std::string display;      // DISPLAY
  std::string wayland;      // WAYLAND_DISPLAY
  std::string videoDriver;  // SDL_VIDEODRIVER
};

WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& facts);

// The facts of this process's environment.
WindowSystemFacts CurrentWindowSystemFacts();

}  // namespace machine::host
