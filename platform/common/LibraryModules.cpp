/*
 * Brings a module's libraries into the process, trying what is already linked, then the module
 * file beside the program or in the installed directory, then the libraries by name.
 */
#include "platform/common/LibraryModules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace machine {
namespace {

// Where the installed modules lie, from the program's own directory.
constexpr const char* kInstalledModuleDirectory = "/../lib/zymmenu/modules/";

std::string OwnDirectory() {
  char path[PATH_MAX];
  // readlink writes no terminator, so its length bounds the string.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  std::string own(path, static_cast<std::size_t>(length));
  return own.substr(0, own.rfind('/'));
}

}  // namespace

bool OpenLibraryModule(const LibraryModule& module, std::string* problem) {
  constexpr int kScope = RTLD_LAZY | RTLD_GLOBAL;
  if (dlsym(RTLD_DEFAULT, module.probe) != nullptr) return true;
  std::string directory = OwnDirectory();
  for (const std::string& path :
       {directory + "/" + module.name, directory + kInstalledModuleDirectory + module.name}) {
    // Only an absent file moves the search on; a module that exists but fails to load ends it with
    // the loader's message.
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

}  // namespace machine
