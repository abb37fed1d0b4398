/*
 * Fills tables of function pointers for two groups of libraries, XCB with xkbcommon and SDL2 with
 * Xlib, each loaded at most once. A load opens the group's module, then looks up each function by
 * name in the global scope. The accessors trigger the same load, so a call through a table needs
 * no earlier step.
 */
#include "platform/host/DisplayLibraries.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/common/LibraryModules.h"
#include "platform/host/WindowSystemChoice.h"

#define ZYM_DISPLAY_LIBRARIES_LOADER
#include "platform/host/HostSdl.h"
#include "platform/host/HostXcb.h"
#include "platform/host/HostXkb.h"
#include "platform/host/HostXlib.h"

namespace machine::host {
namespace {

const LibraryModule kX11Module{"zymmenu-x11.so",
                               "xcb_connect",
                               {"libxcb.so.1", "libxcb-shm.so.0", "libxcb-xkb.so.1",
                                "libxkbcommon.so.0", "libxkbcommon-x11.so.0"}};
const LibraryModule kSdlModule{"zymmenu-sdl.so", "SDL_Init", {"libSDL2-2.0.so.0", "libX11.so.6"}};

// loaded is true only when each function was found; after a failure the tables may be partly
// filled.
struct X11Tables {
  bool loaded = false;
  XcbFunctions xcb{};
  XkbFunctions xkb{};
};

struct SdlTables {
  bool loaded = false;
  SdlFunctions sdl{};
  XlibFunctions xlib{};
};

X11Tables& X11Loaded() {
  static X11Tables tables;
  return tables;
}

SdlTables& SdlLoaded() {
  static SdlTables tables;
  return tables;
}

// Expects tables and problem where it is expanded. Lookups go on after a miss, but only the first
// missing name is kept for the message.
#define ZYM_LOOK_UP(table, name)                                                                   \
  tables->table.name = reinterpret_cast<decltype(tables->table.name)>(dlsym(RTLD_DEFAULT, #name)); \
  if (tables->table.name == nullptr && problem.empty()) problem = "no " #name " in them";

// An empty problem stands for success, so this both reports a failure and gives the loaders their
// result.
bool Said(const std::string& problem) {
  if (problem.empty()) return true;
  std::fprintf(stderr, "zymmenu: cannot load the display libraries: %s\n", problem.c_str());
  return false;
}

bool LoadX11(X11Tables* tables) {
  std::string problem;
  if (OpenLibraryModule(kX11Module, &problem)) {
#define ZYM_LOOK_UP_XCB(name) ZYM_LOOK_UP(xcb, name)
#define ZYM_LOOK_UP_XKB(name) ZYM_LOOK_UP(xkb, name)
    ZYM_XCB_FUNCTIONS(ZYM_LOOK_UP_XCB)
    ZYM_XKB_FUNCTIONS(ZYM_LOOK_UP_XKB)
#undef ZYM_LOOK_UP_XKB
#undef ZYM_LOOK_UP_XCB
  }
  return Said(problem);
}

bool LoadSdl(SdlTables* tables) {
  std::string problem;
  if (OpenLibraryModule(kSdlModule, &problem)) {
#define ZYM_LOOK_UP_SDL(name) ZYM_LOOK_UP(sdl, name)
#define ZYM_LOOK_UP_XLIB(name) ZYM_LOOK_UP(xlib, name)
    ZYM_SDL_FUNCTIONS(ZYM_LOOK_UP_SDL)
    ZYM_XLIB_FUNCTIONS(ZYM_LOOK_UP_XLIB)
#undef ZYM_LOOK_UP_XLIB
#undef ZYM_LOOK_UP_SDL
  }
  return Said(problem);
}

#undef ZYM_LOOK_UP

}  // namespace

bool LoadX11Libraries() {
  static std::once_flag once;
  // A second thread waits here until the first has finished loading, so the flag and the tables
  // are complete when read below.
  std::call_once(once, [] { X11Loaded().loaded = LoadX11(&X11Loaded()); });
  return X11Loaded().loaded;
}

bool LoadSdlLibraries() {
  static std::once_flag once;
  std::call_once(once, [] { SdlLoaded().loaded = LoadSdl(&SdlLoaded()); });
  return SdlLoaded().loaded;
}

bool LoadDisplayLibraries() {
  switch (ChooseWindowSystem(CurrentWindowSystemFacts())) {
    // SDL is loaded here only when X11 fails, as || stops at the first success.
    case WindowSystemChoice::X11ThenSdl: return LoadX11Libraries() || LoadSdlLibraries();
    case WindowSystemChoice::X11Only: return LoadX11Libraries();
    case WindowSystemChoice::SdlOnly: return LoadSdlLibraries();
    case WindowSystemChoice::Unknown: break;
  }
  return true;  // the start says what is wrong
}

// A call before the display's start (a test's) loads them too.
const XcbFunctions& Xcb() {
  LoadX11Libraries();
  return X11Loaded().xcb;
}

const XkbFunctions& Xkb() {
  LoadX11Libraries();
  return X11Loaded().xkb;
}

const SdlFunctions& Sdl() {
  LoadSdlLibraries();
  return SdlLoaded().sdl;
}

const XlibFunctions& Xlib() {
  LoadSdlLibraries();
  return SdlLoaded().xlib;
}

}  // namespace machine::host
