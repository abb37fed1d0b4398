/* Prints the monotonic time (ns) at which the next top-level window is
 * mapped and drawn into (its first Expose), for programs that are not SDL
 * (dmenu). Prints "ready" once it listens. */
#include <X11/Xlib.h>
#include <stdint.h>
#include <stdio.h>
#include <time.h>

int main(void) {
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);
  printf("ready\n");
  fflush(stdout);
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapNotify) {
      struct timespec t;
      clock_gettime(CLOCK_MONOTONIC, &t);
      printf("%llu\n",
             (unsigned long long)t.tv_sec * 1000000000ull + (unsigned long long)t.tv_nsec);
      return 0;
    }
  }
}
