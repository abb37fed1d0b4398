#include "platform/host/DisplayLibraries.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <mutex>
#include <string>

#define ZYM_DISPLAY_LIBRARIES_LOADER
#include "platform/host/HostSdl.h"
#include "platform/host/HostXkb.h"
#include "platform/host/HostXlib.h"

namespace machine::host {
namespace {

constexpr const char* kModuleName = "zymmenu-display.so";
// Where the installed module lies, from zymmenu's own directory.
constexpr const char* kInstalledModuleDirectory = "/../lib/zymmenu/modules/";
// What the module links, by the names the dynamic loader knows them by.
constexpr const char* kLibraries[] = {"libSDL2-2.0.so.0", "libX11.so.6", "libxkbcommon.so.0",
                                      "libxkbcommon-x11.so.0", "libxcb-xkb.so.1"};

struct Tables {
  bool loaded = false;
  SdlFunctions sdl{};
  XlibFunctions xlib{};
  XkbFunctions xkb{};
};

Tables& Loaded() {
  static Tables tables;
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
bool OpenLibraries(std::string* problem) {
  constexpr int kScope = RTLD_LAZY | RTLD_GLOBAL;
  if (dlsym(RTLD_DEFAULT, "SDL_Init") != nullptr) return true;
  std::string directory = OwnDirectory();
  for (const std::string& path :
       {directory + "/" + kModuleName, directory + kInstalledModuleDirectory + kModuleName}) {
    if (access(path.c_str(), F_OK) != 0) continue;
    if (dlopen(path.c_str(), kScope) != nullptr) return true;
    *problem = dlerror();
    return false;
  }
  for (const char* library : kLibraries) {
    if (dlopen(library, kScope) == nullptr) {
      *problem = dlerror();
      return false;
    }
  }
  return true;
}

bool Load(Tables* tables) {
  std::string problem;
  if (OpenLibraries(&problem)) {
#define ZYM_LOOK_UP(table, name)                                                                   \
  tables->table.name = reinterpret_cast<decltype(tables->table.name)>(dlsym(RTLD_DEFAULT, #name)); \
  if (tables->table.name == nullptr && problem.empty()) problem = "no " #name " in them";
#define ZYM_LOOK_UP_SDL(name) ZYM_LOOK_UP(sdl, name)
#define ZYM_LOOK_UP_XLIB(name) ZYM_LOOK_UP(xlib, name)
#define ZYM_LOOK_UP_XKB(name) ZYM_LOOK_UP(xkb, name)
    ZYM_SDL_FUNCTIONS(ZYM_LOOK_UP_SDL)
    ZYM_XLIB_FUNCTIONS(ZYM_LOOK_UP_XLIB)
    ZYM_XKB_FUNCTIONS(ZYM_LOOK_UP_XKB)
#undef ZYM_LOOK_UP_XKB
#undef ZYM_LOOK_UP_XLIB
#undef ZYM_LOOK_UP_SDL
#undef ZYM_LOOK_UP
    if (problem.empty()) return true;
  }
  std::fprintf(stderr, "zymmenu: cannot load the display libraries: %s\n", problem.c_str());
  return false;
}

}  // namespace

bool LoadDisplayLibraries() {
  static std::once_flag once;
  std::call_once(once, [] { Loaded().loaded = Load(&Loaded()); });
  return Loaded().loaded;
}

// A call before the display's start (a test's) loads them too.
const SdlFunctions& Sdl() {
  LoadDisplayLibraries();
  return Loaded().sdl;
}

const XlibFunctions& Xlib() {
  LoadDisplayLibraries();
  return Loaded().xlib;
}

const XkbFunctions& Xkb() {
  LoadDisplayLibraries();
  return Loaded().xkb;
}

}  // namespace machine::host
