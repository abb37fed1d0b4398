/*
 * Checks the translation of SDL keyboard input into DOS key codes, which are one character or a
 * zero byte followed by a scan code. DosKeyForKeyDown covers control, function, cursor and Alt
 * keys and returns an empty string for plain characters, which DosKeysForText converts from typed
 * text instead. A key answered by both would arrive twice.
 */
#include "platform/host/HostKeys.h"

#include <gtest/gtest.h>

namespace machine::host {
namespace {

// The zero byte is built by count, because a "\0" literal would be read as an empty string.
std::string Ext(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

struct KeyCase {
  SDL_Keycode key;
  Uint16 modifiers;
  std::string code;
};

TEST(DosKeyForKeyDown, GivesThePcKeyCodes) {
  // Modifiers move function keys to other ranges: F1 is 59 plain and 84 with Shift, F2 is 95 with
  // Ctrl, F3 is 106 with Alt. Ctrl with a letter gives its place in the alphabet, so z is 26.
  // Keypad 4 is a cursor key only while Num Lock is off.
  const KeyCase cases[] = {
      {SDLK_RETURN, KMOD_NONE, "\r"},
      {SDLK_KP_ENTER, KMOD_NONE, "\r"},
      {SDLK_BACKSPACE, KMOD_NONE, "\b"},
      {SDLK_TAB, KMOD_NONE, "\t"},
      {SDLK_TAB, KMOD_LSHIFT, Ext(15)},
      {SDLK_ESCAPE, KMOD_NONE, "\x1b"},
      {SDLK_F1, KMOD_NONE, Ext(59)},
      {SDLK_F10, KMOD_NONE, Ext(68)},
      {SDLK_F1, KMOD_LSHIFT, Ext(84)},
      {SDLK_F2, KMOD_LCTRL, Ext(95)},
      {SDLK_F3, KMOD_LALT, Ext(106)},
      {SDLK_F11, KMOD_NONE, Ext(133)},
      {SDLK_F12, KMOD_NONE, Ext(134)},
      {SDLK_HOME, KMOD_NONE, Ext(71)},
      {SDLK_UP, KMOD_NONE, Ext(72)},
      {SDLK_PAGEUP, KMOD_NONE, Ext(73)},
      {SDLK_LEFT, KMOD_NONE, Ext(75)},
      {SDLK_RIGHT, KMOD_NONE, Ext(77)},
      {SDLK_END, KMOD_NONE, Ext(79)},
      {SDLK_DOWN, KMOD_NONE, Ext(80)},
      {SDLK_PAGEDOWN, KMOD_NONE, Ext(81)},
      {SDLK_INSERT, KMOD_NONE, Ext(82)},
      {SDLK_DELETE, KMOD_NONE, Ext(83)},
      {SDLK_LEFT, KMOD_LCTRL, Ext(115)},
      {SDLK_KP_4, KMOD_NONE, Ext(75)},
      {SDLK_KP_4, KMOD_NUM, ""},
      {SDLK_a, KMOD_NONE, ""},
      {SDLK_a, KMOD_LCTRL, "\x01"},
      {SDLK_z, KMOD_RCTRL, "\x1a"},
      {SDLK_a, KMOD_LALT, Ext(30)},
      {SDLK_q, KMOD_LALT, Ext(16)},
      {SDLK_m, KMOD_LALT, Ext(50)},
      {SDLK_1, KMOD_LALT, Ext(120)},
      {SDLK_0, KMOD_LALT, Ext(129)},
      {SDLK_LSHIFT, KMOD_LSHIFT, ""},
      {SDLK_5, KMOD_NONE, ""},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(DosKeyForKeyDown(c.key, c.modifiers), c.code)
        << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
}

TEST(IsFullScreenToggle, IsAltEnterOnly) {
  EXPECT_TRUE(IsFullScreenToggle(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(IsFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_a, KMOD_LALT));
}

TEST(DosKeysForText, GivesOneCodePageByteEachAndDropsTheRest) {
  std::vector<std::string> keys = DosKeysForText("aZ é€?");
  // The accented e is byte 82 in code page 437. The euro sign has no place there and is dropped;
  // the question mark at the end is the typed one, not a substitute.
  std::vector<std::string> expected = {"a", "Z", " ", "\x82", "?"};
  EXPECT_EQ(keys, expected);
}

}  // namespace
}  // namespace machine::host
