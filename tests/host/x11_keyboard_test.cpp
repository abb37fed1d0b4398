// The X11 window's keys, on keymaps built from xkeyboard-config's names
// (no server): the DOS key codes of the SDL window's (host_keys_test.cpp)
// for the same keys, and characters by dead keys and the compose key.
#include "platform/host/X11Keyboard.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace machine::host {
namespace {

// evdev key codes: the Linux input code plus 8.
enum Key : xcb_keycode_t {
  kEscape = 9,
  kDigit1 = 10,
  kDigit5 = 14,
  kDigit0 = 19,
  kAcuteDe = 21,
  kBackspace = 22,
  kTab = 23,
  kQ = 24,
  kE = 26,
  kYDe = 29,
  kCircumflexFr = 34,
  kEnter = 36,
  kLeftCtrl = 37,
  kA = 38,
  kOe = 47,
  kApostrophe = 48,
  kLeftShift = 50,
  kZ = 52,
  kX = 53,
  kLeftAlt = 64,
  kSpace = 65,
  kCapsLock = 66,
  kF1 = 67,
  kF2 = 68,
  kF3 = 69,
  kF10 = 76,
  kNumLock = 77,
  kKeypad7 = 79,
  kKeypad4 = 83,
  kKeypadPeriod = 91,
  kF11 = 95,
  kF12 = 96,
  kKeypadEnter = 104,
  kRightAlt = 108,
  kHome = 110,
  kUp = 111,
  kPageUp = 112,
  kLeft = 113,
  kRight = 114,
  kEnd = 115,
  kDown = 116,
  kPageDown = 117,
  kInsert = 118,
  kDelete = 119,
};

std::string Ext(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }
using Keys = std::vector<std::string>;

// A keymap and compose table from the system's data alone: none of the
// caller's own (~/.XCompose, ~/.xkb, XKB_DEFAULT_*, XCOMPOSEFILE).
class X11KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set("HOME", "/nonexistent");
    for (const char* name :
         {"XCOMPOSEFILE", "XCOMPOSECACHE", "XDG_CONFIG_HOME", "XLOCALEDIR", "XKB_CONFIG_ROOT",
          "XKB_CONFIG_EXTRA_PATH", "XKB_DEFAULT_RULES", "XKB_DEFAULT_MODEL", "XKB_DEFAULT_LAYOUT",
          "XKB_DEFAULT_VARIANT", "XKB_DEFAULT_OPTIONS"})
      Set(name, nullptr);
  }
  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

  static X11KeyboardHandle Keyboard(const char* layout, const char* options = "",
                                    const char* locale = "en_US.UTF-8") {
    xkb_rule_names names{"evdev", "pc105", layout, "", options};
    X11KeyboardHandle keyboard = X11KeyboardFromNames(names, locale);
    EXPECT_TRUE(keyboard) << layout;
    return keyboard;
  }

 private:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A press of `key` with `held` held down (pressed in order, released after).
Keys Press(X11Keyboard& keyboard, const std::vector<xcb_keycode_t>& held, xcb_keycode_t key) {
  for (xcb_keycode_t modifier : held) EXPECT_EQ(DosKeysForX11KeyPress(keyboard, modifier), Keys{});
  Keys keys = DosKeysForX11KeyPress(keyboard, key);
  X11KeyRelease(keyboard, key);
  for (auto it = held.rbegin(); it != held.rend(); ++it) X11KeyRelease(keyboard, *it);
  return keys;
}

void Tap(X11Keyboard& keyboard, xcb_keycode_t key) { Press(keyboard, {}, key); }

struct PressCase {
  std::vector<xcb_keycode_t> held;
  xcb_keycode_t key;
  Keys keys;
};

template <std::size_t N>
void ExpectPresses(X11Keyboard& keyboard, const PressCase (&cases)[N]) {
  for (const PressCase& c : cases) {
    std::string held;
    for (xcb_keycode_t modifier : c.held) held += std::to_string(modifier) + "+";
    EXPECT_EQ(Press(keyboard, c.held, c.key), c.keys) << "key " << held << int{c.key};
  }
}

TEST_F(X11KeyboardTest, GivesTheSdlWindowsCodesOnAUsKeyboard) {
  X11KeyboardHandle us = Keyboard("us");
  ASSERT_TRUE(us);
  const PressCase cases[] = {
      {{}, kEnter, {"\r"}},
      {{}, kKeypadEnter, {"\r"}},
      {{}, kBackspace, {"\b"}},
      {{}, kTab, {"\t"}},
      {{kLeftShift}, kTab, {Ext(15)}},
      {{}, kEscape, {"\x1b"}},
      {{}, kF1, {Ext(59)}},
      {{}, kF10, {Ext(68)}},
      {{kLeftShift}, kF1, {Ext(84)}},
      {{kLeftCtrl}, kF2, {Ext(95)}},
      {{kLeftAlt}, kF3, {Ext(106)}},
      {{}, kF11, {Ext(133)}},
      {{}, kF12, {Ext(134)}},
      {{}, kHome, {Ext(71)}},
      {{}, kUp, {Ext(72)}},
      {{}, kPageUp, {Ext(73)}},
      {{}, kLeft, {Ext(75)}},
      {{}, kRight, {Ext(77)}},
      {{}, kEnd, {Ext(79)}},
      {{}, kDown, {Ext(80)}},
      {{}, kPageDown, {Ext(81)}},
      {{}, kInsert, {Ext(82)}},
      {{}, kDelete, {Ext(83)}},
      {{kLeftCtrl}, kLeft, {Ext(115)}},
      {{}, kKeypad4, {Ext(75)}},
      {{}, kKeypad7, {Ext(71)}},
      {{}, kKeypadPeriod, {Ext(83)}},
      {{}, kA, {"a"}},
      {{kLeftShift}, kA, {"A"}},
      {{kLeftCtrl}, kA, {"\x01"}},
      {{kLeftCtrl}, kZ, {"\x1a"}},
      {{kLeftAlt}, kA, {Ext(30)}},
      {{kLeftAlt}, kQ, {Ext(16)}},
      {{kLeftAlt}, kX, {Ext(0x2D)}},
      {{kLeftAlt}, kDigit1, {Ext(120)}},
      {{kLeftAlt}, kDigit0, {Ext(129)}},
      {{}, kLeftShift, {}},
      {{}, kDigit5, {"5"}},
      {{kLeftShift}, kDigit5, {"%"}},
      {{}, kSpace, {" "}},
      {{kRightAlt}, kX, {"x"}},  // SDL's rule: only the left Alt gives Alt codes
      {{kLeftAlt, kRightAlt}, kX, {Ext(0x2D)}},
  };
  ExpectPresses(*us, cases);
  for (xcb_keycode_t key = kF1; key <= kF10; ++key)
    EXPECT_EQ(Press(*us, {}, key), Keys{Ext(59 + key - kF1)}) << "F" << key - kF1 + 1;
}

TEST_F(X11KeyboardTest, CapsLockAndNumLockAreTakenAsTheyLock) {
  X11KeyboardHandle us = Keyboard("us");
  ASSERT_TRUE(us);
  Tap(*us, kCapsLock);
  const PressCase capsLock[] = {
      {{}, kA, {"A"}},
      {{kLeftShift}, kA, {"a"}},
      {{}, kDigit5, {"5"}},
      {{kLeftCtrl}, kA, {"\x01"}},
  };
  ExpectPresses(*us, capsLock);
  Tap(*us, kCapsLock);
  EXPECT_EQ(Press(*us, {}, kA), Keys{"a"});

  Tap(*us, kNumLock);
  const PressCase numLock[] = {
      {{}, kKeypad7, {"7"}},      {{}, kKeypad4, {"4"}},
      {{}, kKeypadPeriod, {"."}}, {{kLeftShift}, kKeypad7, {Ext(71)}},
      {{}, kHome, {Ext(71)}},
  };
  ExpectPresses(*us, numLock);
  Tap(*us, kNumLock);
  EXPECT_EQ(Press(*us, {}, kKeypad7), Keys{Ext(71)});
}

TEST_F(X11KeyboardTest, AltEnterIsTheFullScreenToggle) {
  X11KeyboardHandle us = Keyboard("us");
  ASSERT_TRUE(us);
  EXPECT_FALSE(IsX11FullScreenToggle(*us, kEnter));
  DosKeysForX11KeyPress(*us, kLeftAlt);
  EXPECT_TRUE(IsX11FullScreenToggle(*us, kEnter));
  EXPECT_TRUE(IsX11FullScreenToggle(*us, kKeypadEnter));
  EXPECT_FALSE(IsX11FullScreenToggle(*us, kA));
  X11KeyRelease(*us, kLeftAlt);
  EXPECT_FALSE(IsX11FullScreenToggle(*us, kEnter));
  DosKeysForX11KeyPress(*us, kRightAlt);
  EXPECT_TRUE(IsX11FullScreenToggle(*us, kEnter));
  X11KeyRelease(*us, kRightAlt);

  // AltGr too, as SDL takes it for the right Alt.
  X11KeyboardHandle de = Keyboard("de");
  ASSERT_TRUE(de);
  DosKeysForX11KeyPress(*de, kRightAlt);
  EXPECT_TRUE(IsX11FullScreenToggle(*de, kEnter));
  X11KeyRelease(*de, kRightAlt);

  // The toggle's press gives no key and ends a dead key's sequence.
  EXPECT_EQ(Press(*de, {}, kAcuteDe), Keys{});
  EXPECT_EQ(Press(*de, {kLeftAlt}, kEnter), Keys{});
  EXPECT_EQ(Press(*de, {}, kE), Keys{"e"});
}

TEST_F(X11KeyboardTest, GermanKeysGiveTheirLettersAndAltGrItsCharacters) {
  X11KeyboardHandle de = Keyboard("de");
  ASSERT_TRUE(de);
  const PressCase cases[] = {
      {{}, kYDe, {"z"}},              // QWERTZ: Z where US has Y
      {{kLeftCtrl}, kYDe, {"\x1a"}},  // Ctrl+Z by the letter the key shows
      {{kLeftAlt}, kYDe, {Ext(44)}},  // Alt+Z
      {{}, kOe, {"\x94"}},            // ö
      {{kLeftShift}, kOe, {"\x99"}},  // Ö
      {{kRightAlt}, kQ, {"@"}},       // AltGr is no Alt
      {{kRightAlt}, kE, {}},          // € is not in code page 437
      {{kLeftShift}, kDigit1, {"!"}},
  };
  ExpectPresses(*de, cases);
}

TEST_F(X11KeyboardTest, DeadKeysGiveTheComposedCharacter) {
  X11KeyboardHandle de = Keyboard("de");
  ASSERT_TRUE(de);
  EXPECT_EQ(Press(*de, {}, kAcuteDe), Keys{});
  EXPECT_EQ(Press(*de, {}, kE), Keys{"\x82"});  // é
  EXPECT_EQ(Press(*de, {}, kAcuteDe), Keys{});
  EXPECT_EQ(Press(*de, {kLeftShift}, kE), Keys{"\x90"});  // É, Shift held within the sequence
  EXPECT_EQ(Press(*de, {}, kAcuteDe), Keys{});
  EXPECT_EQ(Press(*de, {}, kQ), Keys{});  // no q with an acute: the sequence is dropped
  EXPECT_EQ(Press(*de, {}, kQ), Keys{"q"});
  EXPECT_EQ(Press(*de, {}, kAcuteDe), Keys{});
  EXPECT_EQ(Press(*de, {}, kLeft), Keys{Ext(75)});  // a key's own code ends it too
  EXPECT_EQ(Press(*de, {}, kE), Keys{"e"});

  X11KeyboardHandle fr = Keyboard("fr");
  ASSERT_TRUE(fr);
  EXPECT_EQ(Press(*fr, {}, kCircumflexFr), Keys{});
  EXPECT_EQ(Press(*fr, {}, kE), Keys{"\x88"});  // ê
  EXPECT_EQ(Press(*fr, {}, kDigit1), Keys{"&"});
  EXPECT_EQ(Press(*fr, {kLeftShift}, kDigit1), Keys{"1"});
  EXPECT_EQ(Press(*fr, {kLeftAlt}, kDigit1), Keys{Ext(120)});  // Alt+1 by the key's place
  EXPECT_EQ(Press(*fr, {kLeftAlt}, kQ), Keys{Ext(30)});        // Alt+A: AZERTY's A
}

TEST_F(X11KeyboardTest, TheComposeKeyGivesTheComposedCharacter) {
  X11KeyboardHandle us = Keyboard("us", "compose:ralt");
  ASSERT_TRUE(us);
  EXPECT_EQ(Press(*us, {}, kRightAlt), Keys{});
  EXPECT_EQ(Press(*us, {}, kApostrophe), Keys{});
  EXPECT_EQ(Press(*us, {}, kE), Keys{"\x82"});  // é
  EXPECT_EQ(Press(*us, {}, kRightAlt), Keys{});
  EXPECT_EQ(Press(*us, {}, kApostrophe), Keys{});
  EXPECT_EQ(Press(*us, {}, kApostrophe), Keys{});  // ´: not in code page 437
  EXPECT_EQ(Press(*us, {}, kE), Keys{"e"});
  EXPECT_EQ(Press(*us, {}, kRightAlt), Keys{});  // = C: €, not in it either
  EXPECT_EQ(Press(*us, {}, 21), Keys{});
  EXPECT_EQ(Press(*us, {kLeftShift}, 54), Keys{});
  EXPECT_EQ(Press(*us, {}, kE), Keys{"e"});
}

// A press another client sent: its own state's modifiers (core mask:
// Shift 1, Lock 2, Control 4, Mod1 8) for it alone.
TEST_F(X11KeyboardTest, ASentPressCountsWithTheModifiersOfItsState) {
  X11KeyboardHandle us = Keyboard("us");
  ASSERT_TRUE(us);
  EXPECT_EQ(DosKeysForSentX11KeyPress(*us, kA, 0x1), Keys{"A"});
  EXPECT_EQ(DosKeysForSentX11KeyPress(*us, kA, 0x2), Keys{"A"});
  EXPECT_EQ(DosKeysForSentX11KeyPress(*us, kA, 0x4), Keys{"\x01"});
  EXPECT_EQ(DosKeysForSentX11KeyPress(*us, kX, 0x8), Keys{Ext(0x2D)});
  EXPECT_TRUE(IsSentX11FullScreenToggle(*us, kEnter, 0x8));
  EXPECT_FALSE(IsSentX11FullScreenToggle(*us, kEnter, 0x0));
  EXPECT_EQ(Press(*us, {}, kA), Keys{"a"});
  EXPECT_FALSE(IsX11FullScreenToggle(*us, kEnter));
}

TEST_F(X11KeyboardTest, ALocaleWithoutAComposeTableTakesTheCLocales) {
  X11KeyboardHandle de = Keyboard("de", "", "xx_YY.UTF-8");
  ASSERT_TRUE(de);
  EXPECT_EQ(Press(*de, {}, kAcuteDe), Keys{});
  EXPECT_EQ(Press(*de, {}, kE), Keys{"\x82"});
}

}  // namespace
}  // namespace machine::host
