/* Writes the monotonic time (ns) to argv[1], then runs argv[2...]. */
#include <stdint.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  FILE* f = fopen(argv[1], "w");
  if (!f) return 2;
  fprintf(f, "%llu\n",
          (unsigned long long)t.tv_sec * 1000000000ull + (unsigned long long)t.tv_nsec);
  fclose(f);
  execvp(argv[2], argv + 2);
  return 127;
}
