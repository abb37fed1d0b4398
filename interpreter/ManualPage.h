// The command that shows zymmenu's manual: the page's troff source when
// zymmenu runs from a build directory inside its source tree (a clone has
// no installed page), the installed page otherwise. Nothing of the source
// tree is compiled in: a packaged zymmenu is the same program.
#pragma once

#include <string>

namespace zym::interpreter {

// For the program at `executable` run from `currentDirectory`: "man -l
// PATH" when `executable`'s directory has ../docs/man/zymmenu.1 beside it
// (PATH relative to `currentDirectory` when that is in the tree), else
// "man zymmenu".
std::string ManualCommand(const std::string& executable, const std::string& currentDirectory);

// The same for this process.
std::string ManualCommand();

}  // namespace zym::interpreter
