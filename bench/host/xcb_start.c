/* What a first frame costs an X11 back end of our own on XCB, everything
 * the menu's window needs at its start and nothing more: one connection,
 * its atoms interned in one batch, the keyboard's map and state
 * (xkbcommon-x11) with the compose table of the locale, a shared-memory
 * image, the window of the menu's size with its name, close request,
 * icon and a hidden pointer, mapped and one frame put into it. Writes the
 * monotonic time (ns) once the server has the frame to argv[1], then
 * waits to be ended. A measure for the bench, not the back end itself.
 *   xcb_start FILE [WIDTH HEIGHT]   (default 1280 x 700) */
#include <locale.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>

static const char* const kAtoms[] = {
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "_NET_WM_ICON",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WORKAREA",
    "_NET_WM_PID",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
};
enum { kAtomCount = sizeof kAtoms / sizeof kAtoms[0] };

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) return 2;
  uint16_t width = (uint16_t)(argc == 4 ? atoi(argv[2]) : 1280);
  uint16_t height = (uint16_t)(argc == 4 ? atoi(argv[3]) : 700);
  int screenIndex = 0;
  xcb_connection_t* c = xcb_connect(NULL, &screenIndex);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenIndex; ++i) xcb_screen_next(&it);
  xcb_screen_t* screen = it.data;

  /* Every question asked before any answer is read: one round trip. */
  xcb_intern_atom_cookie_t cookies[kAtomCount];
  for (int i = 0; i < kAtomCount; ++i)
    cookies[i] = xcb_intern_atom(c, 0, (uint16_t)strlen(kAtoms[i]), kAtoms[i]);
  xcb_shm_query_version_cookie_t shmVersion = xcb_shm_query_version(c);
  xcb_atom_t atoms[kAtomCount];
  for (int i = 0; i < kAtomCount; ++i) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookies[i], NULL);
    atoms[i] = r ? r->atom : XCB_ATOM_NONE;
    free(r);
  }
  free(xcb_shm_query_version_reply(c, shmVersion, NULL));

  /* The keyboard: the server's map, its state, the compose table. */
  uint16_t major = 0, minor = 0;
  uint8_t event = 0, error = 0;
  if (!xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, &major, &minor, &event,
                                   &error))
    return 1;
  struct xkb_context* xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  int32_t device = xkb_x11_get_core_keyboard_device_id(c);
  struct xkb_keymap* keymap =
      xkb_x11_keymap_new_from_device(xkb, c, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
  struct xkb_state* state = xkb_x11_state_new_from_device(keymap, c, device);
  const char* locale = setlocale(LC_CTYPE, "");
  struct xkb_compose_table* compose =
      xkb_compose_table_new_from_locale(xkb, locale ? locale : "C", XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (!keymap || !state) return 1;

  /* The image in shared memory. */
  size_t bytes = (size_t)width * height * 4;
  int shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  uint32_t* pixels = shmat(shmid, NULL, 0);
  xcb_shm_seg_t segment = xcb_generate_id(c);
  xcb_shm_attach(c, segment, (uint32_t)shmid, 0);
  for (size_t i = 0; i < bytes / 4; ++i) pixels[i] = 0x0000aa;

  /* The window: its name, close request, icon and a hidden pointer. */
  xcb_window_t window = xcb_generate_id(c);
  xcb_pixmap_t empty = xcb_generate_id(c);
  xcb_create_pixmap(c, 1, empty, screen->root, 1, 1);
  xcb_cursor_t hidden = xcb_generate_id(c);
  xcb_create_cursor(c, hidden, empty, empty, 0, 0, 0, 0, 0, 0, 0, 0);
  uint32_t values[] = {screen->black_pixel,
                       XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                           XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                           XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                           XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_FOCUS_CHANGE,
                       hidden};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, width, height, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_CURSOR, values);
  const char* title = "ZYM Menu";
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      (uint32_t)strlen(title), title);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms[2], atoms[3], 8,
                      (uint32_t)strlen(title), title);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms[0], XCB_ATOM_ATOM, 32, 1, &atoms[1]);
  static uint32_t icon[2 + 48 * 48];
  icon[0] = icon[1] = 48;
  for (int i = 0; i < 48 * 48; ++i) icon[2 + i] = 0xff0000aa;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms[4], XCB_ATOM_CARDINAL, 32,
                      sizeof icon / 4, icon);
  xcb_map_window(c, window);
  xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, window, 0, NULL);
  xcb_flush(c);
  for (;;) {
    xcb_generic_event_t* e = xcb_wait_for_event(c);
    if (!e) return 1;
    int exposed = (e->response_type & 0x7f) == XCB_EXPOSE;
    free(e);
    if (exposed) break;
  }
  xcb_shm_put_image(c, window, gc, width, height, 0, 0, width, height, 0, 0, screen->root_depth,
                    XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  FILE* f = fopen(argv[1], "w");
  if (!f) return 1;
  fprintf(f, "%llu\n",
          (unsigned long long)t.tv_sec * 1000000000ull + (unsigned long long)t.tv_nsec);
  fclose(f);
  (void)compose;
  pause();
  return 0;
}
