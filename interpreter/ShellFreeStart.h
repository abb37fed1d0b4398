// Starting a plain command line (PlainCommand.h) the way the user's shell
// would start it, without the shell: the same program found along PATH,
// the same arguments, the same environment. Where the shell could do
// anything else (a name it would not find, a variable it reads or resets
// itself, a locale it would warn about), there is no plan and the line
// goes through the shell.
#pragma once

#include <string>
#include <vector>

namespace zym::interpreter {

struct ShellFreeStart {
  // What exec is given: the path the shell would form, relative to the
  // line's directory unless absolute.
  std::string execPath;
  std::vector<std::string> argv;
  // "NAME=value" set over our environment, as the shell sets them.
  std::vector<std::string> environment;
  // dash waits for the program rather than becoming it: it reports a
  // signal that ended it, and ends with 128 plus the signal itself.
  bool shellWaits = false;
};

// The plan for `words` run by `shell` (dash or bash; any other shell has
// none) in the directory `directoryFd`, with our environment; false when
// there is none.
bool PlanShellFreeStart(const std::string& shell, const std::vector<std::string>& words,
                        int directoryFd, ShellFreeStart* plan);

}  // namespace zym::interpreter
