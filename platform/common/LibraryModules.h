// Libraries loaded when first used, not at every start: a module of ours
// (zymmenu-x11.so, zymmenu-sdl.so, zymmenu-sodium.so) only links them, so
// that loading it loads them and the package's dependencies are computed
// from its links. The modules lie beside the program in the build and in
// ../lib/zymmenu/modules once installed; a program copied elsewhere loads
// the libraries by name, and one that links them itself (a test) uses its
// own.
#pragma once

#include <initializer_list>
#include <string>

namespace machine {

struct LibraryModule {
  const char* name;  // "zymmenu-sodium.so"
  // A function of its libraries: there already when a program links them.
  const char* probe;
  // What the module links, by the names the dynamic loader knows them by.
  std::initializer_list<const char*> libraries;
};

// Puts the module's libraries into the process's global scope (bound
// lazily, as a linked library is), where dlsym(RTLD_DEFAULT, ...) finds
// their functions as a linked program would, a preloaded library's first.
// False with the loader's words in *problem. Blocks on the disk; the
// caller loads each module once.
bool OpenLibraryModule(const LibraryModule& module, std::string* problem);

}  // namespace machine
