/*
 * Turns four environment variables into a choice, with the reading kept apart from the deciding,
 * so that the decision depends only on its argument.
 */
#include "platform/host/WindowSystemChoice.h"

#include <cstdlib>

namespace machine::host {

WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& facts) {
  if (facts.backend == "x11") return WindowSystemChoice::X11Only;
  if (facts.backend == "sdl") return WindowSystemChoice::SdlOnly;
  // Tested after both known names, so a backend such as "X11" (the case counts) gives Unknown
  // instead of falling through to the session's own choice.
  if (!facts.backend.empty()) return WindowSystemChoice::Unknown;
  bool otherDriver = !facts.videoDriver.empty() && facts.videoDriver != "x11";
  bool x11Session = !facts.display.empty() && facts.wayland.empty();
  return x11Session && !otherDriver ? WindowSystemChoice::X11ThenSdl : WindowSystemChoice::SdlOnly;
}

WindowSystemFacts CurrentWindowSystemFacts() {
  auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  return {variable("ZYM_DISPLAY_BACKEND"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
          variable("SDL_VIDEODRIVER")};
}

}  // namespace machine::host
