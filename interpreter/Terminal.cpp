#include "interpreter/Terminal.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zym::interpreter {

void ResetTerminal() {
  const char* term = std::getenv("TERM");
  if (!isatty(STDOUT_FILENO) || !term || !*term || std::strcmp(term, "dumb") == 0)
    return;
  std::fputs("\x1b[0m\x1b[2J\x1b[H", stdout);
  std::fflush(stdout);
}

}  // namespace zym::interpreter
