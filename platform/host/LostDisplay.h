// A broken connection to the display server. Xlib's own answer is exit(),
// in the middle of whatever the session was doing: its destructors then run
// under open files and a running program.
#pragma once

namespace machine::host {

// From now on a broken connection calls `end` with the display's name
// (":0") on the thread that found it; `end` does not return.
void EndSessionOnLostDisplay(void (*end)(const char* display));

// SDL's X11 window: Xlib's broken connection ends the session (Xlib's
// handler set; called once SDL's video has opened on X).
void EndSessionWhenXlibLosesDisplay();

// The X11 window's connection broke (XCB says so): ends as above.
[[noreturn]] void EndSessionForLostX11Display(const char* display);

// The Wayland compositor went away (SDL tells it by a quit that no close
// of the window came before): ends as a broken X connection does.
[[noreturn]] void EndSessionForLostWaylandDisplay();

}  // namespace machine::host
