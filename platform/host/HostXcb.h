// XCB and its shared-memory extension, loaded when an X11 display opens
// (DisplayLibraries.h), for the window of our own on X11. The X11 files
// include this header in place of <xcb/xcb.h> and <xcb/shm.h>; each call of
// a function below goes through the loaded table. A call of one not listed
// does not link: list it here.
#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

// Every XCB function the X11 window calls.
#define ZYM_XCB_FUNCTIONS(F)            \
  F(xcb_change_property)                \
  F(xcb_change_window_attributes)       \
  F(xcb_configure_window)               \
  F(xcb_connect)                        \
  F(xcb_connection_has_error)           \
  F(xcb_create_cursor)                  \
  F(xcb_create_gc)                      \
  F(xcb_create_pixmap)                  \
  F(xcb_create_window)                  \
  F(xcb_depth_next)                     \
  F(xcb_depth_visuals_iterator)         \
  F(xcb_disconnect)                     \
  F(xcb_flush)                          \
  F(xcb_free_gc)                        \
  F(xcb_free_pixmap)                    \
  F(xcb_generate_id)                    \
  F(xcb_get_file_descriptor)            \
  F(xcb_get_geometry)                   \
  F(xcb_get_geometry_reply)             \
  F(xcb_get_input_focus)                \
  F(xcb_get_input_focus_reply)          \
  F(xcb_get_maximum_request_length)     \
  F(xcb_get_property)                   \
  F(xcb_get_property_reply)             \
  F(xcb_get_property_value)             \
  F(xcb_get_property_value_length)      \
  F(xcb_get_setup)                      \
  F(xcb_intern_atom)                    \
  F(xcb_intern_atom_reply)              \
  F(xcb_map_window)                     \
  F(xcb_poll_for_event)                 \
  F(xcb_poll_for_queued_event)          \
  F(xcb_poly_fill_rectangle)            \
  F(xcb_put_image)                      \
  F(xcb_query_pointer)                  \
  F(xcb_query_pointer_reply)            \
  F(xcb_request_check)                  \
  F(xcb_screen_allowed_depths_iterator) \
  F(xcb_screen_next)                    \
  F(xcb_send_event)                     \
  F(xcb_set_input_focus)                \
  F(xcb_setup_pixmap_formats)           \
  F(xcb_setup_pixmap_formats_length)    \
  F(xcb_setup_roots_iterator)           \
  F(xcb_translate_coordinates)          \
  F(xcb_translate_coordinates_reply)    \
  F(xcb_unmap_window)                   \
  F(xcb_visualtype_next)                \
  F(xcb_warp_pointer)                   \
  F(xcb_shm_attach_checked)             \
  F(xcb_shm_detach)                     \
  F(xcb_shm_put_image)                  \
  F(xcb_shm_query_version)              \
  F(xcb_shm_query_version_reply)

namespace machine::host {

// One pointer for each entry of the list above, each with the exact type and name of the function
// it stands for. The list is the only source of the fields, so a new entry there widens the table
// by itself, but callers reach the new field by the plain name only once a matching #define stands
// below as well.
struct XcbFunctions {
// For xcb_flush this declares `decltype(&::xcb_flush) xcb_flush;`. decltype does not evaluate its
// operand, so naming the function here takes its type from the XCB header without making the
// program link against the library.
#define ZYM_XCB_FIELD(name) decltype(&::name) name;  // NOLINT(bugprone-macro-parentheses): a name
  // This has to be expanded before the #defines below: after them each name would itself be
  // replaced by a call through Xcb(), and the field declarations would no longer parse.
  ZYM_XCB_FUNCTIONS(ZYM_XCB_FIELD)
#undef ZYM_XCB_FIELD
};

// The loaded functions: only after LoadX11Libraries said true.
const XcbFunctions& Xcb();

}  // namespace machine::host

// The loader (DisplayLibraries.cpp) names the functions themselves.
#ifndef ZYM_DISPLAY_LIBRARIES_LOADER
// NOLINTBEGIN(readability-identifier-naming): each call under its own name
#define xcb_change_property (::machine::host::Xcb().xcb_change_property)
// These macros take no parameters, so the arguments stay outside: `xcb_flush(c)` becomes
// `(::machine::host::Xcb().xcb_flush)(c)`. The name inside is not replaced again, since a macro is
// not expanded within its own expansion.
#define xcb_change_window_attributes (::machine::host::Xcb().xcb_change_window_attributes)
#define xcb_configure_window (::machine::host::Xcb().xcb_configure_window)
// XCB returns a connection object even when connecting fails, so a null test proves nothing;
// xcb_connection_has_error tells, and a failed connection still needs xcb_disconnect.
#define xcb_connect (::machine::host::Xcb().xcb_connect)
#define xcb_connection_has_error (::machine::host::Xcb().xcb_connection_has_error)
#define xcb_create_cursor (::machine::host::Xcb().xcb_create_cursor)
#define xcb_create_gc (::machine::host::Xcb().xcb_create_gc)
#define xcb_create_pixmap (::machine::host::Xcb().xcb_create_pixmap)
#define xcb_create_window (::machine::host::Xcb().xcb_create_window)
#define xcb_depth_next (::machine::host::Xcb().xcb_depth_next)
// Visuals are found by nested walks: screens from the setup, depths from a screen, visuals from a
// depth. Each iterator is at its end when its rem is 0.
#define xcb_depth_visuals_iterator (::machine::host::Xcb().xcb_depth_visuals_iterator)
#define xcb_disconnect (::machine::host::Xcb().xcb_disconnect)
// Requests gather in a buffer on the client's side; without a flush, a drawing request may stay
// there unseen while the program waits for events.
#define xcb_flush (::machine::host::Xcb().xcb_flush)
#define xcb_free_gc (::machine::host::Xcb().xcb_free_gc)
#define xcb_free_pixmap (::machine::host::Xcb().xcb_free_pixmap)
#define xcb_generate_id (::machine::host::Xcb().xcb_generate_id)
#define xcb_get_file_descriptor (::machine::host::Xcb().xcb_get_file_descriptor)
#define xcb_get_geometry (::machine::host::Xcb().xcb_get_geometry)
// Like the other _reply functions here, this blocks until the server answers and gives null on an
// error. The reply belongs to the caller, who releases it with free().
#define xcb_get_geometry_reply (::machine::host::Xcb().xcb_get_geometry_reply)
#define xcb_get_input_focus (::machine::host::Xcb().xcb_get_input_focus)
#define xcb_get_input_focus_reply (::machine::host::Xcb().xcb_get_input_focus_reply)
// Counted in units of four bytes, not in bytes: 65535 means 262140 bytes. An xcb_put_image longer
// than this, header included, has to be sent in strips.
#define xcb_get_maximum_request_length (::machine::host::Xcb().xcb_get_maximum_request_length)
#define xcb_get_property (::machine::host::Xcb().xcb_get_property)
#define xcb_get_property_reply (::machine::host::Xcb().xcb_get_property_reply)
// Points into the reply it is given, so it is not freed by itself and must not be used once that
// reply is freed.
#define xcb_get_property_value (::machine::host::Xcb().xcb_get_property_value)
#define xcb_get_property_value_length (::machine::host::Xcb().xcb_get_property_value_length)
// The setup belongs to the connection: it is never freed by the caller, and what the iterators
// yield from it ends with xcb_disconnect.
#define xcb_get_setup (::machine::host::Xcb().xcb_get_setup)
#define xcb_intern_atom (::machine::host::Xcb().xcb_intern_atom)
#define xcb_intern_atom_reply (::machine::host::Xcb().xcb_intern_atom_reply)
#define xcb_map_window (::machine::host::Xcb().xcb_map_window)
#define xcb_poll_for_event (::machine::host::Xcb().xcb_poll_for_event)
// Unlike xcb_poll_for_event, this does not read from the connection: it gives only events that an
// earlier read already queued. Events from either are released with free().
#define xcb_poll_for_queued_event (::machine::host::Xcb().xcb_poll_for_queued_event)
#define xcb_poly_fill_rectangle (::machine::host::Xcb().xcb_poly_fill_rectangle)
#define xcb_put_image (::machine::host::Xcb().xcb_put_image)
#define xcb_query_pointer (::machine::host::Xcb().xcb_query_pointer)
#define xcb_query_pointer_reply (::machine::host::Xcb().xcb_query_pointer_reply)
// Waits for the outcome of a request sent in its _checked form, here xcb_shm_attach_checked; null
// means that it succeeded, and an error returned is the caller's to free.
#define xcb_request_check (::machine::host::Xcb().xcb_request_check)
#define xcb_screen_allowed_depths_iterator \
  (::machine::host::Xcb().xcb_screen_allowed_depths_iterator)
#define xcb_screen_next (::machine::host::Xcb().xcb_screen_next)
#define xcb_send_event (::machine::host::Xcb().xcb_send_event)
#define xcb_set_input_focus (::machine::host::Xcb().xcb_set_input_focus)
#define xcb_setup_pixmap_formats (::machine::host::Xcb().xcb_setup_pixmap_formats)
#define xcb_setup_pixmap_formats_length (::machine::host::Xcb().xcb_setup_pixmap_formats_length)
#define xcb_setup_roots_iterator (::machine::host::Xcb().xcb_setup_roots_iterator)
#define xcb_translate_coordinates (::machine::host::Xcb().xcb_translate_coordinates)
#define xcb_translate_coordinates_reply (::machine::host::Xcb().xcb_translate_coordinates_reply)
#define xcb_unmap_window (::machine::host::Xcb().xcb_unmap_window)
#define xcb_visualtype_next (::machine::host::Xcb().xcb_visualtype_next)
#define xcb_warp_pointer (::machine::host::Xcb().xcb_warp_pointer)
// From here on the functions belong to the shared-memory extension, yet share the one table.
// Attaching can fail on a server that cannot reach the segment, such as a remote one, hence the
// checked form.
#define xcb_shm_attach_checked (::machine::host::Xcb().xcb_shm_attach_checked)
#define xcb_shm_detach (::machine::host::Xcb().xcb_shm_detach)
#define xcb_shm_put_image (::machine::host::Xcb().xcb_shm_put_image)
#define xcb_shm_query_version (::machine::host::Xcb().xcb_shm_query_version)
#define xcb_shm_query_version_reply (::machine::host::Xcb().xcb_shm_query_version_reply)
// NOLINTEND(readability-identifier-naming)
#endif
