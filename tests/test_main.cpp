// Every test program's main. Standard input is /dev/null whoever starts
// the suite, so code under test that behaves differently on a terminal
// (the interpreter waits for a key after a failed line) never meets the
// caller's terminal.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0) {
    std::perror("/dev/null as standard input");
    return 1;
  }
  if (nothing != STDIN_FILENO) close(nothing);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
