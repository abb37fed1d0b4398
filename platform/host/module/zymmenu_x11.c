/* zymmenu-x11.so: its links are what it is. Loading it loads XCB, its
   shared-memory and XKB extensions and xkbcommon, whose functions zymmenu
   then looks up through it for the window of its own on X11
   (platform/host/DisplayLibraries.h); the package's dependencies are
   computed from the same links. */
const char zym_x11_module_libraries[] = "xcb, xcb-shm, xcb-xkb, xkbcommon, xkbcommon-x11";
