/* Prints the monotonic time (ns) at which the file NAME in DIR is first
 * created or written (inotify), for a program that cannot read the host's
 * clock itself: a DOS program in DOSBox. Prints "ready" once it watches.
 *   file_watch DIR NAME */
#include <stdio.h>
#include <string.h>
#include <sys/inotify.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  int fd = inotify_init();
  if (fd < 0 || inotify_add_watch(fd, argv[1], IN_CREATE | IN_MODIFY) < 0) return 1;
  printf("ready\n");
  fflush(stdout);
  char buffer[4096] __attribute__((aligned(__alignof__(struct inotify_event))));
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return 1;
    for (char* p = buffer; p < buffer + n;) {
      struct inotify_event* e = (struct inotify_event*)p;
      if (e->len > 0 && strcmp(e->name, argv[2]) == 0) {
        struct timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        printf("%llu\n",
               (unsigned long long)t.tv_sec * 1000000000ull + (unsigned long long)t.tv_nsec);
        return 0;
      }
      p += sizeof *e + e->len;
    }
  }
}
