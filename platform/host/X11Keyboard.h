// The keyboard of the X11 window: the server's keymap and its state
// (xkbcommon-x11) and the locale's compose table for dead keys and the
// compose key, giving the PC's key codes exactly as the SDL window's keys
// give them (HostKeys.h), one rule for both.
//
// For the window: open it once the connection is up, hand it every event
// (X11KeyboardHandlesEvent keeps the keymap and the modifiers in step
// with the server's XKB notifies); on a key press, check
// IsX11FullScreenToggle first, then push what DosKeysForX11KeyPress gives
// (nothing for the toggle; it is called for every press, the toggle's
// too, as a press ends a compose sequence); tell it every key release
// (X11KeyRelease), by which it tells the left Alt from the right as SDL
// does.
// Its functions come from HostXkb.h's table: the display's libraries
// must be loaded (LoadDisplayLibraries) before OpenX11Keyboard.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct xkb_rule_names;

namespace machine::host {

struct X11Keyboard;
struct X11KeyboardClose {
  void operator()(X11Keyboard* keyboard) const;
};
using X11KeyboardHandle = std::unique_ptr<X11Keyboard, X11KeyboardClose>;

// The core keyboard of the connection's server, its keymap and state, and
// the compose table of `locale` (a locale name such as LC_CTYPE's, or
// null: the C locale's), which is read at the first key press rather than
// before the first frame. Selects the XKB notifies it needs on the
// connection (no round trip); null when the server has no usable XKB.
X11KeyboardHandle OpenX11Keyboard(xcb_connection_t* connection, const char* locale);

// A keyboard with no server: the keymap xkeyboard-config builds from the
// names, whose state follows the presses and releases it is given
// (DosKeysForX11KeyPress, X11KeyRelease). Null when the names give none.
X11KeyboardHandle X11KeyboardFromNames(const xkb_rule_names& names, const char* locale);

// True for an XKB notify of this keyboard's device: a new keyboard or
// keymap (reloaded) or a change of the modifiers and group (taken).
bool X11KeyboardHandlesEvent(X11Keyboard& keyboard, const xcb_generic_event_t* event);

// The DOS key codes of a key press (one byte, or "\0" and the scan code
// of an extended key), in order: the key's own code, then its character in
// code page 437 unless Alt or Ctrl is held (characters the code page lacks
// are dropped). A dead key or the compose key starts a sequence that gives
// nothing until it gives its character; a cancelled one gives nothing.
// The full-screen toggle gives nothing.
std::vector<std::string> DosKeysForX11KeyPress(X11Keyboard& keyboard, xcb_keycode_t key);

// A key release (also moves the state of a keyboard without a server; the
// server's notifies move the other's).
void X11KeyRelease(X11Keyboard& keyboard, xcb_keycode_t key);

// True for the key combination the back end keeps for itself (Alt+Enter,
// the full-screen toggle); the launcher never sees it.
bool IsX11FullScreenToggle(X11Keyboard& keyboard, xcb_keycode_t key);

// The same for a key press another client sent to the window (XSendEvent:
// `xdotool key --window`): no XKB notify comes for it, its modifiers and
// group are in its own `state` field alone. They count for this press;
// the server's state is kept for the next.
std::vector<std::string> DosKeysForSentX11KeyPress(X11Keyboard& keyboard, xcb_keycode_t key,
                                                   std::uint16_t state);
bool IsSentX11FullScreenToggle(X11Keyboard& keyboard, xcb_keycode_t key, std::uint16_t state);

}  // namespace machine::host
