// The X11 window's start: the connection, the screen it can draw on, the
// atoms and the keyboard.
#include "platform/host/X11WindowSystem.h"

#include <cstdlib>

#include "platform/host/X11Window.h"

namespace machine::host {
namespace {

// The 32-bit pixel format with 8 bits for each of red, green and blue at
// 0xRRGGBB: what the window draws; true when the screen's root visual
// takes it.
bool ScreenTakesRgb32(const xcb_setup_t* setup, const xcb_screen_t* screen) {
  if (screen->root_depth != 24 && screen->root_depth != 32) return false;
  const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
  int count = xcb_setup_pixmap_formats_length(setup);
  bool thirtyTwo = false;
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == screen->root_depth) thirtyTwo = formats[i].bits_per_pixel == 32;
  if (!thirtyTwo || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
  for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem;
       xcb_depth_next(&d))
    for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem;
         xcb_visualtype_next(&v))
      if (v.data->visual_id == screen->root_visual)
        return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
               v.data->green_mask == 0x00FF00 && v.data->blue_mask == 0x0000FF;
  return false;
}

// The locale whose compose table the keyboard reads, as the C library
// would pick it for LC_CTYPE.
const char* CtypeLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "C";
}

}  // namespace

std::unique_ptr<WindowSystem> StartX11WindowSystem(const char* display, std::string* failure,
                                                   bool* answered) {
  int screenIndex = 0;
  xcb_connection_t* c = xcb_connect(display, &screenIndex);
  *answered = !xcb_connection_has_error(c);
  if (!*answered) {
    xcb_disconnect(c);
    *failure = "no X server answers there";
    return nullptr;
  }
  // Every question asked before any answer is read: one round trip.
  X11AtomRequests atomsAsked = X11AtomsAsked(c);
  xcb_shm_query_version_cookie_t shmAsked = xcb_shm_query_version(c);
  const xcb_setup_t* setup = xcb_get_setup(c);
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
  for (int i = 0; i < screenIndex && it.rem; ++i) xcb_screen_next(&it);
  X11Atoms atoms = X11AtomsReceived(c, atomsAsked);
  xcb_shm_query_version_reply_t* shm = xcb_shm_query_version_reply(c, shmAsked, nullptr);
  const bool shared = shm != nullptr;
  std::free(shm);
  if (!it.data || !ScreenTakesRgb32(setup, it.data)) {
    xcb_disconnect(c);
    *failure = "its screen has no 24-bit true-colour visual";
    return nullptr;
  }
  X11KeyboardHandle keyboard = OpenX11Keyboard(c, CtypeLocale());
  if (!keyboard) {
    xcb_disconnect(c);
    *failure = "its keyboard has no XKB keymap";
    return nullptr;
  }
  return std::make_unique<X11WindowSystem>(c, it.data, atoms, shared, std::move(keyboard), display);
}

}  // namespace machine::host
