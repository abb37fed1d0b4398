// DOS key codes for the window's key presses and typed text.
#include "platform/host/HostKeys.h"

#include <cstdint>

#include "dos/CodePage437.h"
#include "platform/common/ExtendedKey.h"

namespace machine::host {
namespace {

// Scan codes of the letter keys, 'a' to 'z', as Alt+letter reports them.
constexpr std::uint8_t kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Scan codes of the editing keys: plain and with Ctrl (0: none).
struct EditingKey {
  SDL_Keycode key;
  // Counts as the editing key only with Num Lock off or Shift held; otherwise the press types a
  // digit or point, which arrives as text.
  SDL_Keycode keypadKey;
  int scanCode;
  int ctrlScanCode;
};
constexpr EditingKey kEditingKeys[] = {
    {SDLK_HOME, SDLK_KP_7, 71, 119},   {SDLK_UP, SDLK_KP_8, 72, 141},
    {SDLK_PAGEUP, SDLK_KP_9, 73, 132}, {SDLK_LEFT, SDLK_KP_4, 75, 115},
    {SDLK_RIGHT, SDLK_KP_6, 77, 116},  {SDLK_END, SDLK_KP_1, 79, 117},
    {SDLK_DOWN, SDLK_KP_2, 80, 145},   {SDLK_PAGEDOWN, SDLK_KP_3, 81, 118},
    {SDLK_INSERT, SDLK_KP_0, 82, 146}, {SDLK_DELETE, SDLK_KP_PERIOD, 83, 147},
};

// The right Alt does not count here, so AltGr, which types characters on many layouts, gives no
// Alt codes; IsFullScreenToggle accepts either Alt.
bool Alt(Uint16 modifiers) { return (modifiers & KMOD_LALT) != 0; }
bool Ctrl(Uint16 modifiers) { return (modifiers & KMOD_CTRL) != 0; }
bool Shift(Uint16 modifiers) { return (modifiers & KMOD_SHIFT) != 0; }

// Alt wins over Ctrl, and Ctrl over Shift. F1 to F10 have a run of ten codes per modifier and F11
// and F12 a separate pair: Shift+F3 is 84 + 3 - 1 = 86, Ctrl+F12 is 137 + 12 - 11 = 138.
std::string FunctionKey(int n, Uint16 modifiers) {  // n = 1..12
  if (n == 11 || n == 12) {
    int base = Alt(modifiers) ? 139 : Ctrl(modifiers) ? 137 : Shift(modifiers) ? 135 : 133;
    return ExtendedKey(base + n - 11);
  }
  int base = Alt(modifiers) ? 104 : Ctrl(modifiers) ? 94 : Shift(modifiers) ? 84 : 59;
  return ExtendedKey(base + n - 1);
}

}  // namespace

bool IsFullScreenToggle(SDL_Keycode key, Uint16 modifiers) {
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0;
}

std::string DosKeyForKeyDown(SDL_Keycode key, Uint16 modifiers) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "\r";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_TAB: return Shift(modifiers) ? ExtendedKey(15) : "\t";
    case SDLK_ESCAPE: return "\x1b";
    default: break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return FunctionKey(static_cast<int>(key - SDLK_F1) + 1, modifiers);

  bool numLock = (modifiers & KMOD_NUM) != 0;
  for (const EditingKey& k : kEditingKeys) {
    bool keypad = key == k.keypadKey && (!numLock || Shift(modifiers));
    // Alt and Shift leave the code as it is: Shift+Home gives 71 like Home alone, Ctrl+Home gives
    // 119.
    if (key == k.key || keypad) return ExtendedKey(Ctrl(modifiers) ? k.ctrlScanCode : k.scanCode);
  }

  if (key >= SDLK_a && key <= SDLK_z) {
    int index = static_cast<int>(key - SDLK_a);
    if (Alt(modifiers)) return ExtendedKey(kLetterScanCodes[index]);
    // Ctrl+C has index 2 and gives byte 3. Alt is tested first, so Ctrl+Alt+C gives Alt's scan
    // code 46 instead.
    if (Ctrl(modifiers)) return std::string(1, static_cast<char>(index + 1));
    return "";
  }
  if (Alt(modifiers) && key >= SDLK_0 && key <= SDLK_9) {
    int digit = static_cast<int>(key - SDLK_0);  // Alt+1 .. Alt+0: 120 .. 129
    return ExtendedKey(digit == 0 ? 129 : 119 + digit);
  }
  return "";
}

std::vector<std::string> DosKeysForText(const char* utf8) {
  std::vector<std::string> keys;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p) {
    char32_t c = *p;
    int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    ++p;
    if (extra < 0) continue;  // a stray continuation byte
    // Strips the length bits of the lead byte, leaving 5, 4 or 3 bits of the character. For the
    // bytes C3 A9 this keeps 3, and the loop makes it 3 * 64 + 0x29 = 0xE9.
    if (extra > 0) c &= 0x3Fu >> extra;
    bool broken = false;
    for (int i = 0; i < extra; ++i, ++p) {
      // The closing zero fails this test too, so a sequence cut short never carries p past the
      // end. The failing byte is not consumed but starts the next character: C3 41 gives just "A".
      if ((*p & 0xC0) != 0x80) {
        broken = true;
        break;
      }
      c = (c << 6) | (*p & 0x3F);
    }
    std::uint8_t byte = 0;
    if (!broken && UnicodeToCp437(c, &byte))
      keys.push_back(std::string(1, static_cast<char>(byte)));
  }
  return keys;
}

}  // namespace machine::host
