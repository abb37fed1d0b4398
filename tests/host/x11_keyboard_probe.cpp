// The X11 window's keyboard on a running server, for x11_keyboard_server.sh:
// a line "sync" answers "synced" once the server has sent every notify of
// what came before (each taken by the keyboard); "press KEYCODE" answers
// the DOS key codes the press gives, each as hex bytes joined by ".", the
// keys by spaces ("-" for none). Nothing is pressed on the server: the
// keymap and modifiers are the server's.
#include <cstdlib>
#include <iostream>
#include <string>

#include "KeyCodeText.h"
#include "platform/host/DisplayLibraries.h"
#include "platform/host/X11Keyboard.h"

int main() {
  using namespace machine::host;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) || !LoadDisplayLibraries()) return 2;
  X11KeyboardHandle keyboard = OpenX11Keyboard(connection, "C");
  if (!keyboard) return 3;
  std::string command;
  while (std::cin >> command) {
    if (command == "sync") {
      std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        X11KeyboardHandlesEvent(*keyboard, event);
        std::free(event);
      }
      std::cout << "synced" << std::endl;
    } else if (command == "press") {
      int key = 0;
      std::cin >> key;
      std::string line;
      for (const std::string& code :
           DosKeysForX11KeyPress(*keyboard, static_cast<xcb_keycode_t>(key)))
        line += (line.empty() ? "" : " ") + KeyCodeText(code);
      std::cout << (line.empty() ? "-" : line) << std::endl;
    }
  }
  keyboard.reset();
  xcb_disconnect(connection);
  return 0;
}
