// The PC keyboard's codes for the keys of the host keyboard.
#pragma once

#include "platform/host/HostSdl.h"

#include <string>
#include <vector>

namespace machine::host {

// The DOS key code of a key press: one byte, or "\0" and the scan code of an
// extended key. Empty when the press gives no code of its own: printable
// characters arrive as text (DosKeysForText), bare modifiers give nothing.
std::string DosKeyForKeyDown(SDL_Keycode key, Uint16 modifiers);

// True for the key combination the back end keeps for itself (full-screen
// toggle); the launcher never sees it.
bool IsFullScreenToggle(SDL_Keycode key, Uint16 modifiers);

// The keys of a piece of typed text (UTF-8): one code page 437 byte each;
// characters the code page lacks are dropped.
std::vector<std::string> DosKeysForText(const char* utf8);

}  // namespace machine::host
