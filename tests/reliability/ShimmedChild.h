// Runs one of the project's programs as its own process with the kill
// shim preloaded (KillShim.cpp), watching the files under one directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reliability {

struct Child {
  bool killed = false;  // by SIGKILL
  int status = -1;      // exit status otherwise
};

// `args` (the program first) with `variables` added to the environment and
// its output thrown away; killed from outside after `killAfter_us` when
// that is not 0.
Child RunShimmed(std::vector<std::string> args, const std::string& killUnder,
                 const std::vector<std::string>& variables, std::int64_t killAfter_us = 0);

}  // namespace reliability
