// Which window system the session's window starts on, from the environment.
#include <gtest/gtest.h>

#include "platform/host/WindowSystemChoice.h"

namespace {

using machine::host::ChooseWindowSystem;
using machine::host::WindowSystemChoice;
using machine::host::WindowSystemFacts;

TEST(WindowSystemChoice, OwnX11WindowOnAnX11SessionSdlOnEveryOther) {
  struct Case {
    WindowSystemFacts facts;  // backend, DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER
    WindowSystemChoice chosen;
  };
  // With no backend named, the X11 window needs DISPLAY set, WAYLAND_DISPLAY empty and a video
  // driver that is empty or "x11". A named backend outranks the rest: "x11" holds even without
  // DISPLAY and leaves no fallback to SDL. Names match by exact case, so "SDL" is Unknown.
  const Case cases[] = {
      {{"", ":0", "", ""}, WindowSystemChoice::X11ThenSdl},
      {{"", ":0", "", "x11"}, WindowSystemChoice::X11ThenSdl},
      {{"", ":0", "", "wayland"}, WindowSystemChoice::SdlOnly},
      {{"", ":0", "", "kmsdrm"}, WindowSystemChoice::SdlOnly},
      {{"", ":0", "wayland-0", ""}, WindowSystemChoice::SdlOnly},
      {{"", "", "wayland-0", ""}, WindowSystemChoice::SdlOnly},
      {{"", "", "", ""}, WindowSystemChoice::SdlOnly},
      {{"x11", "", "wayland-0", ""}, WindowSystemChoice::X11Only},
      {{"x11", ":0", "wayland-0", "wayland"}, WindowSystemChoice::X11Only},
      {{"sdl", ":0", "", ""}, WindowSystemChoice::SdlOnly},
      {{"SDL", ":0", "", ""}, WindowSystemChoice::Unknown},
      {{"xcb", ":0", "", ""}, WindowSystemChoice::Unknown},
  };
  for (const Case& c : cases) {
    // Names the failing row, since all share one expectation; the kmsdrm row reads "|:0||kmsdrm".
    SCOPED_TRACE(c.facts.backend + "|" + c.facts.display + "|" + c.facts.wayland + "|" +
                 c.facts.videoDriver);
    EXPECT_EQ(ChooseWindowSystem(c.facts), c.chosen);
  }
}

}  // namespace
