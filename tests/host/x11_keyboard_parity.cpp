// For x11_keyboard_parity.sh: the same key presses through the SDL
// window's keys (HostKeys.h, as the SDL window takes them) and through the
// X11 keyboard, which watches the SDL window's key events on a connection
// of its own. Prints "ready WINDOW" once the window is up; after the Pause
// key has come both ways, says whether the two streams of DOS key codes
// are the same, and where they part if not (status 1).
#include <SDL_syswm.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "KeyCodeText.h"
#include "platform/host/DisplayLibraries.h"
#include "platform/host/HostKeys.h"
#include "platform/host/X11Keyboard.h"

namespace {

using namespace machine::host;

constexpr xcb_keycode_t kPauseKey = 127;  // the end of the presses
constexpr Uint32 kLongestRun_ms = 60000;
constexpr std::uint8_t kSentBit = 0x80;
constexpr std::size_t kContext = 6;

void Print(const char* name, const std::vector<std::string>& keys, std::size_t from) {
  std::printf("%s:", name);
  for (std::size_t i = from; i < keys.size() && i < from + 2 * kContext; ++i)
    std::printf(" %s", keys[i].c_str());
  std::printf("\n");
}

// A key event of the X11 connection through the X11 keyboard; true at
// the Pause key.
bool TakeX11Event(X11Keyboard& keyboard, const xcb_generic_event_t* event,
                  std::vector<std::string>* codes) {
  if (X11KeyboardHandlesEvent(keyboard, event)) return false;
  const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
  switch (event->response_type & ~kSentBit) {
    case XCB_KEY_PRESS:
      if (key->detail == kPauseKey) return true;
      if (IsX11FullScreenToggle(keyboard, key->detail)) codes->push_back("toggle");
      for (const std::string& code : DosKeysForX11KeyPress(keyboard, key->detail))
        codes->push_back(KeyCodeText(code));
      return false;
    case XCB_KEY_RELEASE: X11KeyRelease(keyboard, key->detail); return false;
    default: return false;
  }
}

// An SDL event as the SDL window takes it; true at the Pause key. Typed
// text is weighed by the modifiers of its key press (*pressModifiers)
// rather than by SDL's modifiers when it is read, which the quick presses
// here may have moved on already.
bool TakeSdlEvent(const SDL_Event& e, std::vector<std::string>* codes, Uint16* pressModifiers) {
  if (e.type == SDL_KEYDOWN) {
    *pressModifiers = e.key.keysym.mod;
    if (e.key.keysym.scancode == SDL_SCANCODE_PAUSE) return true;
    if (IsFullScreenToggle(e.key.keysym.sym, e.key.keysym.mod)) {
      codes->push_back("toggle");
      return false;
    }
    std::string code = DosKeyForKeyDown(e.key.keysym.sym, e.key.keysym.mod);
    if (!code.empty()) codes->push_back(KeyCodeText(code));
  }
  if (e.type == SDL_TEXTINPUT && !(*pressModifiers & (KMOD_LALT | KMOD_CTRL)))
    for (const std::string& code : DosKeysForText(e.text.text)) codes->push_back(KeyCodeText(code));
  return false;
}

}  // namespace

int main() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) || !LoadDisplayLibraries()) return 2;
  // Both through the compose table of the caller's locale (libX11's
  // input method takes the program's).
  const char* locale = std::setlocale(LC_CTYPE, "");
  X11KeyboardHandle keyboard = OpenX11Keyboard(connection, locale);
  if (!keyboard || SDL_Init(SDL_INIT_VIDEO) != 0) return 3;
  SDL_Window* window = SDL_CreateWindow("parity", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info)) return 3;
  auto id = static_cast<xcb_window_t>(info.info.x11.window);
  std::uint32_t mask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE;
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  SDL_StartTextInput();
  std::printf("ready %u\n", id);
  std::fflush(stdout);

  std::vector<std::string> x11, sdl;
  bool x11Done = false, sdlDone = false;
  Uint16 pressModifiers = KMOD_NONE;
  Uint32 end_ms = SDL_GetTicks() + kLongestRun_ms;
  while (!(x11Done && sdlDone) && SDL_GetTicks() < end_ms) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      if (!x11Done) x11Done = TakeX11Event(*keyboard, event, &x11);
      std::free(event);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!sdlDone) sdlDone = TakeSdlEvent(e, &sdl, &pressModifiers);
    SDL_Delay(1);
  }
  if (!(x11Done && sdlDone)) {
    std::printf("the Pause key did not come (X11 %d, SDL %d)\n", x11Done, sdlDone);
    return 1;
  }
  std::size_t i = 0;
  while (i < x11.size() && i < sdl.size() && x11[i] == sdl[i]) ++i;
  if (i == x11.size() && i == sdl.size()) {
    std::printf("the same %zu codes\n", x11.size());
    return 0;
  }
  std::size_t from = i > kContext ? i - kContext : 0;
  std::printf("the codes part after %zu of them (%zu and %zu in all), from %zu:\n", i, x11.size(),
              sdl.size(), from);
  Print("X11", x11, from);
  Print("SDL", sdl, from);
  return 1;
}
