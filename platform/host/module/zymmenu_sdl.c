/* zymmenu-sdl.so: its links are what it is. Loading it loads SDL2 and
   Xlib, whose functions zymmenu then looks up through it for the window
   on Wayland and other sessions, and for sound
   (platform/host/DisplayLibraries.h); the package's dependencies are
   computed from the same links. */
const char zym_sdl_module_libraries[] = "SDL2, Xlib";
