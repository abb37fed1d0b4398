/* Runs argv[1...] once, its output to /dev/null, and prints the
 * monotonic time (ns) from before its fork to after its end. */
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static uint64_t NowNs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  uint64_t began = NowNs();
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  uint64_t ended = NowNs();
  printf("%llu\n", (unsigned long long)(ended - began));
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
