/* Clicks at root position (x, y) through XTest and measures the time from
 * the press to the exit of process PID (ns). */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static uint64_t NowNs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  int pid = atoi(argv[1]), x = atoi(argv[2]), y = atoi(argv[3]);
  int pidfd = (int)syscall(SYS_pidfd_open, pid, 0);
  Display* d = XOpenDisplay(NULL);
  if (!d || pidfd < 0) return 1;
  XTestFakeMotionEvent(d, -1, x, y, 0);
  XSync(d, False);
  usleep(200000);
  uint64_t start = NowNs();
  XTestFakeButtonEvent(d, 1, True, 0);
  XSync(d, False);
  /* A real click holds the button for tens of milliseconds: the launcher
   * may well be gone before the release. */
  struct pollfd p = {pidfd, POLLIN, 0};
  int ended = poll(&p, 1, 30);
  uint64_t end = NowNs();
  XTestFakeButtonEvent(d, 1, False, 0);
  XSync(d, False);
  if (ended != 1) {
    if (poll(&p, 1, 10000) != 1) return 1;
    end = NowNs();
  }
  printf("%llu\n", (unsigned long long)(end - start));
  return 0;
}
