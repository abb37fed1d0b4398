// Which window system a session's window starts on, from the environment:
// our own on X11 where DISPLAY names a display and SDL_VIDEODRIVER names
// no other driver, else SDL's (Wayland, other sessions);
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
  std::string videoDriver;  // SDL_VIDEODRIVER
};

WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& facts);

// The facts of this process's environment.
WindowSystemFacts CurrentWindowSystemFacts();

}  // namespace machine::host
