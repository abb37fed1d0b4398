/*
 * Reads environment variables as strings and quotes text for the shell.
 */
#include "interpreter/HostText.h"

#include <cstdlib>

namespace zym::interpreter {

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string ShellQuote(const std::string& s) {
  std::string quoted = "'";
  // A quote closes, is escaped, reopens: it's becomes 'it'\''s'.
  for (char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace zym::interpreter
