// xkbcommon, its X11 half and XCB's XKB extension: the keyboard of the X11
// window (X11Keyboard.h), loaded with the display's other libraries
// (DisplayLibraries.h) rather than at every start. The host back end
// includes this header in place of the libraries' own; each call of a
// function below goes through the table the loader fills. A call of one
// not listed does not link: list it here.
#pragma once

// xcb/xkb.h names a field `explicit`, a keyword of C++.
#define explicit explicit_components
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

// Every xkbcommon, xkbcommon-x11 and xcb-xkb function the host back end calls.
#define ZYM_XKB_FUNCTIONS(F)             \
  F(xcb_xkb_select_events_aux)           \
  F(xkb_compose_state_feed)              \
  F(xkb_compose_state_get_status)        \
  F(xkb_compose_state_get_utf8)          \
  F(xkb_compose_state_new)               \
  F(xkb_compose_state_reset)             \
  F(xkb_compose_state_unref)             \
  F(xkb_compose_table_new_from_locale)   \
  F(xkb_compose_table_unref)             \
  F(xkb_context_new)                     \
  F(xkb_context_unref)                   \
  F(xkb_keymap_key_get_name)             \
  F(xkb_keymap_key_get_syms_by_level)    \
  F(xkb_keymap_new_from_names)           \
  F(xkb_keymap_unref)                    \
  F(xkb_state_key_get_layout)            \
  F(xkb_state_key_get_one_sym)           \
  F(xkb_state_key_get_utf8)              \
  F(xkb_state_mod_name_is_active)        \
  F(xkb_state_new)                       \
  F(xkb_state_serialize_layout)          \
  F(xkb_state_serialize_mods)            \
  F(xkb_state_unref)                     \
  F(xkb_state_update_key)                \
  F(xkb_state_update_mask)               \
  F(xkb_x11_get_core_keyboard_device_id) \
  F(xkb_x11_keymap_new_from_device)      \
  F(xkb_x11_setup_xkb_extension)         \
  F(xkb_x11_state_new_from_device)

namespace machine::host {

struct XkbFunctions {
#define ZYM_XKB_FIELD(name) decltype(&::name) name;  // NOLINT(bugprone-macro-parentheses): a name
  ZYM_XKB_FUNCTIONS(ZYM_XKB_FIELD)
#undef ZYM_XKB_FIELD
};

// The loaded functions: only after LoadX11Libraries said true.
const XkbFunctions& Xkb();

}  // namespace machine::host

// The loader (DisplayLibraries.cpp) names the functions themselves.
#ifndef ZYM_DISPLAY_LIBRARIES_LOADER
// NOLINTBEGIN(readability-identifier-naming): each call under its own name
#define xcb_xkb_select_events_aux (::machine::host::Xkb().xcb_xkb_select_events_aux)
#define xkb_compose_state_feed (::machine::host::Xkb().xkb_compose_state_feed)
#define xkb_compose_state_get_status (::machine::host::Xkb().xkb_compose_state_get_status)
#define xkb_compose_state_get_utf8 (::machine::host::Xkb().xkb_compose_state_get_utf8)
#define xkb_compose_state_new (::machine::host::Xkb().xkb_compose_state_new)
#define xkb_compose_state_reset (::machine::host::Xkb().xkb_compose_state_reset)
#define xkb_compose_state_unref (::machine::host::Xkb().xkb_compose_state_unref)
#define xkb_compose_table_new_from_locale (::machine::host::Xkb().xkb_compose_table_new_from_locale)
#define xkb_compose_table_unref (::machine::host::Xkb().xkb_compose_table_unref)
#define xkb_context_new (::machine::host::Xkb().xkb_context_new)
#define xkb_context_unref (::machine::host::Xkb().xkb_context_unref)
#define xkb_keymap_key_get_name (::machine::host::Xkb().xkb_keymap_key_get_name)
#define xkb_keymap_key_get_syms_by_level (::machine::host::Xkb().xkb_keymap_key_get_syms_by_level)
#define xkb_keymap_new_from_names (::machine::host::Xkb().xkb_keymap_new_from_names)
#define xkb_keymap_unref (::machine::host::Xkb().xkb_keymap_unref)
#define xkb_state_key_get_layout (::machine::host::Xkb().xkb_state_key_get_layout)
#define xkb_state_key_get_one_sym (::machine::host::Xkb().xkb_state_key_get_one_sym)
#define xkb_state_key_get_utf8 (::machine::host::Xkb().xkb_state_key_get_utf8)
#define xkb_state_mod_name_is_active (::machine::host::Xkb().xkb_state_mod_name_is_active)
#define xkb_state_new (::machine::host::Xkb().xkb_state_new)
#define xkb_state_serialize_layout (::machine::host::Xkb().xkb_state_serialize_layout)
#define xkb_state_serialize_mods (::machine::host::Xkb().xkb_state_serialize_mods)
#define xkb_state_unref (::machine::host::Xkb().xkb_state_unref)
#define xkb_state_update_key (::machine::host::Xkb().xkb_state_update_key)
#define xkb_state_update_mask (::machine::host::Xkb().xkb_state_update_mask)
#define xkb_x11_get_core_keyboard_device_id \
  (::machine::host::Xkb().xkb_x11_get_core_keyboard_device_id)
#define xkb_x11_keymap_new_from_device (::machine::host::Xkb().xkb_x11_keymap_new_from_device)
#define xkb_x11_setup_xkb_extension (::machine::host::Xkb().xkb_x11_setup_xkb_extension)
#define xkb_x11_state_new_from_device (::machine::host::Xkb().xkb_x11_state_new_from_device)
// NOLINTEND(readability-identifier-naming)
#endif
