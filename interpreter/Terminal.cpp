#include "interpreter/Terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zym::interpreter {

void ResetTerminal() {
  const char* term = std::getenv("TERM");
  if (!isatty(STDOUT_FILENO) || !term || !*term || std::strcmp(term, "dumb") == 0) return;
  std::fputs("\x1b[0m\x1b[2J\x1b[H", stdout);
  std::fflush(stdout);
}

void WaitForKeyAfterFailure() {
  struct termios saved {};
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return;
  std::fprintf(stderr, "zymmenu: press a key to go back to the menu\n");
  struct termios single = saved;
  // Ctrl+C, Ctrl+\ and Ctrl+Z are keys here like any other: the user
  // wants the menu back, not a signal nobody here answers.
  single.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  single.c_cc[VMIN] = 0;
  single.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &single);
  struct pollfd p {
    STDIN_FILENO, POLLIN, 0
  };
  if (poll(&p, 1, kReadFailureWait_s * 1000) > 0) {
    char keys[64];
    // The whole key (an escape sequence is several bytes) is taken.
    while (read(STDIN_FILENO, keys, sizeof keys) == static_cast<ssize_t>(sizeof keys)) {
    }
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace zym::interpreter
