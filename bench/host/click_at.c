/* Clicks at root position (x, y) through XTest and prints the monotonic
 * time (ns) of the press. */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  XTestFakeMotionEvent(d, -1, atoi(argv[1]), atoi(argv[2]), 0);
  XSync(d, False);
  usleep(200000);
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  XTestFakeButtonEvent(d, 1, True, 0);
  XSync(d, False);
  usleep(60000); /* a real click holds the button for tens of milliseconds */
  XTestFakeButtonEvent(d, 1, False, 0);
  XSync(d, False);
  printf("%llu\n", (unsigned long long)t.tv_sec * 1000000000ull + (unsigned long long)t.tv_nsec);
  return 0;
}
