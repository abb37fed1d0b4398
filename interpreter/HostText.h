// Small texts of the host the interpreter works with: the environment's
// values and words for the user's shell.
#pragma once

#include <string>

namespace zym::interpreter {

// The value of the environment variable `name`; "" when it is unset.
std::string EnvironmentValue(const char* name);

// `s` as one word of a POSIX shell, in single quotes.
std::string ShellQuote(const std::string& s);

}  // namespace zym::interpreter
