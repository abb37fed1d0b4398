// The X11 window's keys: each press is named as SDL names it (the key's
// keysym at its first level, the modifiers held) and given HostKeys.h's
// codes, its character as SDL's typed text would be, so both windows give
// the launcher the same keys.
#include "platform/host/X11Keyboard.h"

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/host/HostKeys.h"
#include "platform/host/HostXkb.h"

namespace machine::host {

struct X11Keyboard {
  X11Keyboard() = default;
  X11Keyboard(const X11Keyboard&) = delete;
  X11Keyboard& operator=(const X11Keyboard&) = delete;
  ~X11Keyboard() {
    if (compose) xkb_compose_state_unref(compose);
    if (composeTable) xkb_compose_table_unref(composeTable);
    if (state) xkb_state_unref(state);
    if (keymap) xkb_keymap_unref(keymap);
    if (context) xkb_context_unref(context);
  }

  // Null for a keyboard without a server, whose state follows its keys.
  xcb_connection_t* connection = nullptr;
  std::int32_t device = -1;
  std::uint8_t firstXkbEvent = 0;
  std::string locale;
  xkb_context* context = nullptr;
  xkb_keymap* keymap = nullptr;
  xkb_state* state = nullptr;
  // The Alt keys held, by their places (SDL tells the left from the
  // right by the key, not by its modifier).
  bool leftAltHeld = false;
  bool rightAltHeld = false;
  bool composeRead = false;
  xkb_compose_table* composeTable = nullptr;
  xkb_compose_state* compose = nullptr;
};

void X11KeyboardClose::operator()(X11Keyboard* keyboard) const { delete keyboard; }

namespace {

// Where a locale has no compose table, the C locale's (the characters
// end up in code page 437 whatever the locale's own set).
constexpr const char* kFallbackLocale = "C";
// The modifier of xkeyboard-config's third level (AltGr).
constexpr const char* kAltGrModifier = "Mod5";
// The places of the Alt keys in xkeyboard-config's key names.
constexpr const char* kLeftAltKeyName = "LALT";
constexpr const char* kRightAltKeyName = "RALT";
// The longest character a key or a compose sequence gives, in UTF-8.
constexpr std::size_t kTextBytes = 64;

// The keys SDL names by what they do, whatever the level: the editing
// keys of the keypad are named as its digits are.
struct NamedKey {
  xkb_keysym_t keysym;
  SDL_Keycode key;
};
constexpr NamedKey kNamedKeys[] = {
    {XKB_KEY_Return, SDLK_RETURN},       {XKB_KEY_KP_Enter, SDLK_KP_ENTER},
    {XKB_KEY_BackSpace, SDLK_BACKSPACE}, {XKB_KEY_Tab, SDLK_TAB},
    {XKB_KEY_ISO_Left_Tab, SDLK_TAB},    {XKB_KEY_Escape, SDLK_ESCAPE},
    {XKB_KEY_Home, SDLK_HOME},           {XKB_KEY_Up, SDLK_UP},
    {XKB_KEY_Prior, SDLK_PAGEUP},        {XKB_KEY_Left, SDLK_LEFT},
    {XKB_KEY_Right, SDLK_RIGHT},         {XKB_KEY_End, SDLK_END},
    {XKB_KEY_Down, SDLK_DOWN},           {XKB_KEY_Next, SDLK_PAGEDOWN},
    {XKB_KEY_Insert, SDLK_INSERT},       {XKB_KEY_Delete, SDLK_DELETE},
    {XKB_KEY_KP_Home, SDLK_KP_7},        {XKB_KEY_KP_Up, SDLK_KP_8},
    {XKB_KEY_KP_Prior, SDLK_KP_9},       {XKB_KEY_KP_Left, SDLK_KP_4},
    {XKB_KEY_KP_Begin, SDLK_KP_5},       {XKB_KEY_KP_Right, SDLK_KP_6},
    {XKB_KEY_KP_End, SDLK_KP_1},         {XKB_KEY_KP_Down, SDLK_KP_2},
    {XKB_KEY_KP_Next, SDLK_KP_3},        {XKB_KEY_KP_Insert, SDLK_KP_0},
    {XKB_KEY_KP_Delete, SDLK_KP_PERIOD},
};
// The digit keys of the main block, AE01 (1) to AE10 (0): SDL names them
// by their digits on every layout (on AZERTY their first level is a sign).
constexpr const char* kDigitRowNames[] = {"AE01", "AE02", "AE03", "AE04", "AE05",
                                          "AE06", "AE07", "AE08", "AE09", "AE10"};
constexpr SDL_Keycode kDigitRowKeys[] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5,
                                         SDLK_6, SDLK_7, SDLK_8, SDLK_9, SDLK_0};

// SDL's name of a key: what its first level of the current layout shows.
SDL_Keycode SdlKey(const X11Keyboard& keyboard, xcb_keycode_t key) {
  const char* name = xkb_keymap_key_get_name(keyboard.keymap, key);
  for (std::size_t i = 0; name && i < std::size(kDigitRowNames); ++i)
    if (std::string_view(name) == kDigitRowNames[i]) return kDigitRowKeys[i];
  const xkb_keysym_t* keysyms = nullptr;
  xkb_layout_index_t layout = xkb_state_key_get_layout(keyboard.state, key);
  if (xkb_keymap_key_get_syms_by_level(keyboard.keymap, key, layout, 0, &keysyms) < 1)
    return SDLK_UNKNOWN;
  xkb_keysym_t keysym = keysyms[0];
  for (const NamedKey& named : kNamedKeys)
    if (keysym == named.keysym) return named.key;
  if (keysym >= XKB_KEY_F1 && keysym <= XKB_KEY_F12)
    return SDLK_F1 + static_cast<SDL_Keycode>(keysym - XKB_KEY_F1);
  if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z)
    return SDLK_a + static_cast<SDL_Keycode>(keysym - XKB_KEY_a);
  return SDLK_UNKNOWN;
}

bool Active(const X11Keyboard& keyboard, const char* modifier) {
  return xkb_state_mod_name_is_active(keyboard.state, modifier, XKB_STATE_MODS_EFFECTIVE) > 0;
}

// The modifiers as SDL's. Alt (Mod1) and AltGr (the third level's
// Mod5, where a layout has it) are SDL's left or right Alt by the key held:
// only the left one gives Alt codes, the right one types the layout's
// characters. One held since before the window had the keys is taken by
// its modifier: Alt as the left, AltGr as the right.
Uint16 SdlModifiers(const X11Keyboard& keyboard) {
  unsigned modifiers = KMOD_NONE;
  bool alt = Active(keyboard, XKB_MOD_NAME_ALT);
  bool altGr = Active(keyboard, kAltGrModifier);
  if (alt || altGr) {
    bool known = keyboard.leftAltHeld || keyboard.rightAltHeld;
    if (keyboard.leftAltHeld || (!known && alt)) modifiers |= KMOD_LALT;
    if (keyboard.rightAltHeld || (!known && altGr)) modifiers |= KMOD_RALT;
  }
  if (Active(keyboard, XKB_MOD_NAME_CTRL)) modifiers |= KMOD_LCTRL;
  if (Active(keyboard, XKB_MOD_NAME_SHIFT)) modifiers |= KMOD_LSHIFT;
  if (Active(keyboard, XKB_MOD_NAME_NUM)) modifiers |= KMOD_NUM;
  return static_cast<Uint16>(modifiers);
}

// Notes a press or release of an Alt key by its place.
void NoteAltKey(X11Keyboard* keyboard, xcb_keycode_t key, bool held) {
  const char* name = xkb_keymap_key_get_name(keyboard->keymap, key);
  if (!name) return;
  if (std::string_view(name) == kLeftAltKeyName) keyboard->leftAltHeld = held;
  if (std::string_view(name) == kRightAltKeyName) keyboard->rightAltHeld = held;
}

// Text as SDL types it: printable characters only.
bool Printable(const char* utf8) {
  auto first = static_cast<unsigned char>(utf8[0]);
  return first >= 0x20 && first != 0x7F;
}

void ReadComposeTable(X11Keyboard* keyboard) {
  keyboard->composeRead = true;
  keyboard->composeTable = xkb_compose_table_new_from_locale(
      keyboard->context, keyboard->locale.c_str(), XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (!keyboard->composeTable && keyboard->locale != kFallbackLocale)
    keyboard->composeTable = xkb_compose_table_new_from_locale(keyboard->context, kFallbackLocale,
                                                               XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (keyboard->composeTable)
    keyboard->compose = xkb_compose_state_new(keyboard->composeTable, XKB_COMPOSE_STATE_NO_FLAGS);
}

// The text a press types: its own character, or what the compose
// sequence it ends gives; none while a sequence goes on or when it is
// cancelled (as SDL's input method types it).
std::string TypedText(X11Keyboard* keyboard, xcb_keycode_t key) {
  if (!keyboard->composeRead) ReadComposeTable(keyboard);
  xkb_compose_state* compose = keyboard->compose;
  char text[kTextBytes] = {};
  if (compose && xkb_compose_state_feed(compose, xkb_state_key_get_one_sym(keyboard->state, key)) ==
                     XKB_COMPOSE_FEED_ACCEPTED) {
    switch (xkb_compose_state_get_status(compose)) {
      case XKB_COMPOSE_NOTHING: break;
      case XKB_COMPOSE_COMPOSING: return "";
      case XKB_COMPOSE_COMPOSED:
        xkb_compose_state_get_utf8(compose, text, sizeof text);
        xkb_compose_state_reset(compose);
        return text;
      case XKB_COMPOSE_CANCELLED: xkb_compose_state_reset(compose); return "";
    }
  }
  xkb_state_key_get_utf8(keyboard->state, key, text, sizeof text);
  return text;
}

std::vector<std::string> KeysOfPress(X11Keyboard* keyboard, xcb_keycode_t key) {
  Uint16 modifiers = SdlModifiers(*keyboard);
  SDL_Keycode sdlKey = SdlKey(*keyboard, key);
  // The toggle ends a compose sequence as any key does.
  std::string text = TypedText(keyboard, key);
  if (IsFullScreenToggle(sdlKey, modifiers)) return {};
  std::vector<std::string> keys;
  std::string code = DosKeyForKeyDown(sdlKey, modifiers);
  if (!code.empty()) keys.push_back(code);
  // Alt and Ctrl combinations are key presses only, as in the SDL window.
  if (modifiers & (KMOD_LALT | KMOD_CTRL)) return keys;
  if (Printable(text.c_str()))
    for (std::string& typed : DosKeysForText(text.c_str())) keys.push_back(std::move(typed));
  return keys;
}

// The server's keymap and state of its keyboard; false, keeping the
// old ones, when it gives none.
bool ReadServerKeymap(X11Keyboard* keyboard) {
  xkb_keymap* keymap = xkb_x11_keymap_new_from_device(
      keyboard->context, keyboard->connection, keyboard->device, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) return false;
  xkb_state* state = xkb_x11_state_new_from_device(keymap, keyboard->connection, keyboard->device);
  if (!state) {
    xkb_keymap_unref(keymap);
    return false;
  }
  if (keyboard->state) xkb_state_unref(keyboard->state);
  if (keyboard->keymap) xkb_keymap_unref(keyboard->keymap);
  keyboard->keymap = keymap;
  keyboard->state = state;
  return true;
}

// The XKB notifies the keyboard follows: new keyboards, keymaps and states.
void SelectXkbNotifies(const X11Keyboard& keyboard) {
  constexpr std::uint16_t kEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY |
                                    XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
  constexpr std::uint16_t kMapParts =
      XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP |
      XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS |
      XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
  constexpr std::uint16_t kStateParts =
      XCB_XKB_STATE_PART_MODIFIER_BASE | XCB_XKB_STATE_PART_MODIFIER_LATCH |
      XCB_XKB_STATE_PART_MODIFIER_LOCK | XCB_XKB_STATE_PART_GROUP_BASE |
      XCB_XKB_STATE_PART_GROUP_LATCH | XCB_XKB_STATE_PART_GROUP_LOCK;
  xcb_xkb_select_events_details_t details{};
  details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
  details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
  details.affectState = kStateParts;
  details.stateDetails = kStateParts;
  xcb_xkb_select_events_aux(keyboard.connection,
                            static_cast<xcb_xkb_device_spec_t>(keyboard.device), kEvents, 0, 0,
                            kMapParts, kMapParts, &details);
}

}  // namespace

X11KeyboardHandle OpenX11Keyboard(xcb_connection_t* connection, const char* locale) {
  X11KeyboardHandle keyboard(new X11Keyboard);
  keyboard->connection = connection;
  keyboard->locale = locale ? locale : kFallbackLocale;
  if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                   XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr,
                                   &keyboard->firstXkbEvent, nullptr))
    return nullptr;
  keyboard->device = xkb_x11_get_core_keyboard_device_id(connection);
  if (keyboard->device < 0) return nullptr;
  keyboard->context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (!keyboard->context) return nullptr;
  // Selected first: a change while the keymap is read is then notified.
  SelectXkbNotifies(*keyboard);
  if (!ReadServerKeymap(keyboard.get())) return nullptr;
  return keyboard;
}

X11KeyboardHandle X11KeyboardFromNames(const xkb_rule_names& names, const char* locale) {
  X11KeyboardHandle keyboard(new X11Keyboard);
  keyboard->locale = locale ? locale : kFallbackLocale;
  keyboard->context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (!keyboard->context) return nullptr;
  keyboard->keymap =
      xkb_keymap_new_from_names(keyboard->context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keyboard->keymap) return nullptr;
  keyboard->state = xkb_state_new(keyboard->keymap);
  if (!keyboard->state) return nullptr;
  return keyboard;
}

bool X11KeyboardHandlesEvent(X11Keyboard& keyboard, const xcb_generic_event_t* event) {
  constexpr std::uint8_t kSentBit = 0x80;  // of an event sent by another client
  if (!keyboard.connection || (event->response_type & ~kSentBit) != keyboard.firstXkbEvent)
    return false;
  // Every XKB event begins alike: its kind, then the device it is of.
  const auto* notify = reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t*>(event);
  if (notify->deviceID != keyboard.device) return false;
  switch (notify->xkbType) {
    case XCB_XKB_NEW_KEYBOARD_NOTIFY:
      if (notify->changed & XCB_XKB_NKN_DETAIL_KEYCODES) ReadServerKeymap(&keyboard);
      return true;
    case XCB_XKB_MAP_NOTIFY: ReadServerKeymap(&keyboard); return true;
    case XCB_XKB_STATE_NOTIFY: {
      const auto* state = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(event);
      xkb_state_update_mask(keyboard.state, state->baseMods, state->latchedMods, state->lockedMods,
                            static_cast<xkb_layout_index_t>(state->baseGroup),
                            static_cast<xkb_layout_index_t>(state->latchedGroup),
                            state->lockedGroup);
      // No Alt held: a release the window did not see is forgotten too.
      if (!Active(keyboard, XKB_MOD_NAME_ALT) && !Active(keyboard, kAltGrModifier))
        keyboard.leftAltHeld = keyboard.rightAltHeld = false;
      return true;
    }
    default: return false;
  }
}

std::vector<std::string> DosKeysForX11KeyPress(X11Keyboard& keyboard, xcb_keycode_t key) {
  std::vector<std::string> keys = KeysOfPress(&keyboard, key);
  NoteAltKey(&keyboard, key, true);
  if (!keyboard.connection) xkb_state_update_key(keyboard.state, key, XKB_KEY_DOWN);
  return keys;
}

void X11KeyRelease(X11Keyboard& keyboard, xcb_keycode_t key) {
  NoteAltKey(&keyboard, key, false);
  if (!keyboard.connection) xkb_state_update_key(keyboard.state, key, XKB_KEY_UP);
}

bool IsX11FullScreenToggle(X11Keyboard& keyboard, xcb_keycode_t key) {
  return IsFullScreenToggle(SdlKey(keyboard, key), SdlModifiers(keyboard));
}

namespace {

// A sent press's modifiers (the core state's eight: Shift, Lock, Control,
// Mod1 to Mod5, which xkbcommon numbers first, in that order) and group
// (bits 13 and 14) in the keyboard's state while it lives; the state as it
// was after.
class SentState {
 public:
  SentState(X11Keyboard& keyboard, std::uint16_t state) : keyboard_(keyboard) {
    constexpr std::uint16_t kModifierBits = 0xFF;
    constexpr int kGroupShift = 13;
    constexpr std::uint16_t kGroupBits = 3;
    xkb_state* s = keyboard.state;
    for (int i = 0; i < 3; ++i) {
      mods_[i] = xkb_state_serialize_mods(s, kComponents[i]);
      groups_[i] = xkb_state_serialize_layout(s, kLayoutComponents[i]);
    }
    xkb_state_update_mask(s, state & kModifierBits, 0, 0, 0, 0,
                          static_cast<xkb_layout_index_t>((state >> kGroupShift) & kGroupBits));
  }
  ~SentState() {
    xkb_state_update_mask(keyboard_.state, mods_[0], mods_[1], mods_[2], groups_[0], groups_[1],
                          groups_[2]);
  }
  SentState(const SentState&) = delete;
  SentState& operator=(const SentState&) = delete;

 private:
  static constexpr xkb_state_component kComponents[3] = {
      XKB_STATE_MODS_DEPRESSED, XKB_STATE_MODS_LATCHED, XKB_STATE_MODS_LOCKED};
  static constexpr xkb_state_component kLayoutComponents[3] = {
      XKB_STATE_LAYOUT_DEPRESSED, XKB_STATE_LAYOUT_LATCHED, XKB_STATE_LAYOUT_LOCKED};
  X11Keyboard& keyboard_;
  xkb_mod_mask_t mods_[3] = {};
  xkb_layout_index_t groups_[3] = {};
};

}  // namespace

std::vector<std::string> DosKeysForSentX11KeyPress(X11Keyboard& keyboard, xcb_keycode_t key,
                                                   std::uint16_t state) {
  SentState sent(keyboard, state);
  return DosKeysForX11KeyPress(keyboard, key);
}

bool IsSentX11FullScreenToggle(X11Keyboard& keyboard, xcb_keycode_t key, std::uint16_t state) {
  SentState sent(keyboard, state);
  return IsX11FullScreenToggle(keyboard, key);
}

}  // namespace machine::host
