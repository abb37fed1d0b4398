/* Appends the monotonic time (ns) to the file argv[1]: the launched
 * program's start and exit in the return and launch benches. */
#include <stdio.h>
#include <time.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  FILE* f = fopen(argv[1], "a");
  if (!f) return 1;
  fprintf(f, "%llu\n",
          (unsigned long long)t.tv_sec * 1000000000ull + (unsigned long long)t.tv_nsec);
  return fclose(f) == 0 ? 0 : 1;
}
