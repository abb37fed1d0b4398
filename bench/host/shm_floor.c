/* The floor of a cold start: an Xlib program that opens a window of the
 * menu's size, maps it, waits for it to be shown and puts one frame into
 * it from a shared-memory image, as little as a first complete screen can
 * cost. Writes the monotonic time (ns) once the server has the frame
 * (after XSync) to argv[1], then waits to be ended.
 *   shm_floor FILE [WIDTH HEIGHT]   (default 1280 x 700) */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) return 2;
  int width = argc == 4 ? atoi(argv[2]) : 1280, height = argc == 4 ? atoi(argv[3]) : 700;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  int screen = DefaultScreen(d);
  Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, (unsigned)width, (unsigned)height,
                                 0, 0, 0);
  XSelectInput(d, w, ExposureMask | StructureNotifyMask);
  XShmSegmentInfo info;
  XImage* image = XShmCreateImage(d, DefaultVisual(d, screen), (unsigned)DefaultDepth(d, screen),
                                  ZPixmap, NULL, &info, (unsigned)width, (unsigned)height);
  if (!image) return 1;
  info.shmid =
      shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * (size_t)height, IPC_CREAT | 0600);
  info.shmaddr = image->data = shmat(info.shmid, NULL, 0);
  info.readOnly = False;
  if (!XShmAttach(d, &info)) return 1;
  shmctl(info.shmid, IPC_RMID, NULL);
  /* The frame: the menu's blue, as a drawn screen would be. */
  for (int y = 0; y < height; ++y) {
    uint32_t* row = (uint32_t*)(image->data + (size_t)y * (size_t)image->bytes_per_line);
    for (int x = 0; x < width; ++x) row[x] = 0x0000aa;
  }
  XMapWindow(d, w);
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == Expose) break;
  }
  GC gc = DefaultGC(d, screen);
  XShmPutImage(d, w, gc, image, 0, 0, 0, 0, (unsigned)width, (unsigned)height, False);
  XSync(d, False);
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  FILE* f = fopen(argv[1], "w");
  if (!f) return 1;
  fprintf(f, "%llu\n",
          (unsigned long long)t.tv_sec * 1000000000ull + (unsigned long long)t.tv_nsec);
  fclose(f);
  pause();
  return 0;
}
