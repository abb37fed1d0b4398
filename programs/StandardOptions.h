// What every program of the project answers alike: --help and --version on
// standard output with status 0, a bad command line as one line on
// standard error with status 2.
#pragma once

#include <cstdio>
#include <string>

#include "programs/Version.h"

namespace zym::programs {

constexpr int kBadCommandLineStatus = 2;

// "zymsim (ZYM Menu) 1.0.0"
inline int PrintVersion(const char* program) {
  std::printf("%s (ZYM Menu) %s\n", program, kVersion);
  return 0;
}

inline int PrintHelp(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return 0;
}

// "zymsim: unknown option --x (see zymsim --help)"; returns the status.
inline int BadCommandLine(const char* program, const std::string& message) {
  std::fprintf(stderr, "%s: %s (see %s --help)\n", program, message.c_str(), program);
  return kBadCommandLineStatus;
}

}  // namespace zym::programs
