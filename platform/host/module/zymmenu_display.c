/* zymmenu-display.so: its links are what it is. Loading it loads SDL2,
   Xlib and xkbcommon, whose functions zymmenu then looks up through it
   (platform/host/DisplayLibraries.h); the package's dependencies are
   computed from the same links. */
const char zym_display_module_libraries[] = "SDL2, Xlib, xkbcommon";
