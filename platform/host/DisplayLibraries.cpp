#include "platform/host/DisplayLibraries.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <string>

#include "platform/host/WindowSystemChoice.h"

#define ZYM_DISPLAY_LIBRARIES_LOADER
#include "platform/host/HostSdl.h"
#include "platform/host/HostXcb.h"
#include "platform/host/HostXkb.h"
#include "platform/host/HostXlib.h"

namespace machine::host {
namespace {

// Where the installed modules lie, from zymmenu's own directory.
constexpr const char* kInstalledModuleDirectory = "/../lib/zymmenu/modules/";

struct Module {
  const char* name;
  // A function of its libraries: there already when a program links them.
  const char* probe;
  // What the module links, by the names the dynamic loader knows them by.
  std::initializer_list<const char*> libraries;
};

const Module kX11Module{"zymmenu-x11.so",
                        "xcb_connect",
                        {"libxcb.so.1", "libxcb-shm.so.0", "libxcb-xkb.so.1", "libxkbcommon.so.0",
                         "libxkbcommon-x11.so.0"}};
const Module kSdlModule{"zymmenu-sdl.so", "SDL_Init", {"libSDL2-2.0.so.0", "libX11.so.6"}};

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

std::string OwnDirectory() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  std::string own(path, static_cast<std::size_t>(length));
  return own.substr(0, own.rfind('/'));
}

// The libraries in the process's global scope: its own links (a test's),
// else the module's, else (a zymmenu copied away from its module) the
// libraries by their names. Looked up there, a function is found as a
// linked program finds it, a preloaded library's first. Bound lazily, as
// they were when linked.
bool OpenLibraries(const Module& module, std::string* problem) {
  constexpr int kScope = RTLD_LAZY | RTLD_GLOBAL;
  if (dlsym(RTLD_DEFAULT, module.probe) != nullptr) return true;
  std::string directory = OwnDirectory();
  for (const std::string& path :
       {directory + "/" + module.name, directory + kInstalledModuleDirectory + module.name}) {
    if (access(path.c_str(), F_OK) != 0) continue;
    if (dlopen(path.c_str(), kScope) != nullptr) return true;
    *problem = dlerror();
    return false;
  }
  for (const char* library : module.libraries) {
    if (dlopen(library, kScope) == nullptr) {
      *problem = dlerror();
      return false;
    }
  }
  return true;
}

#define ZYM_LOOK_UP(table, name)                                                                   \
  tables->table.name = reinterpret_cast<decltype(tables->table.name)>(dlsym(RTLD_DEFAULT, #name)); \
  if (tables->table.name == nullptr && problem.empty()) problem = "no " #name " in them";

bool Said(const std::string& problem) {
  if (problem.empty()) return true;
  std::fprintf(stderr, "zymmenu: cannot load the display libraries: %s\n", problem.c_str());
  return false;
}

bool LoadX11(X11Tables* tables) {
  std::string problem;
  if (OpenLibraries(kX11Module, &problem)) {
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
  if (OpenLibraries(kSdlModule, &problem)) {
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
