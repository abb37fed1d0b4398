// The directory race of tests/reliability/directory_race_test.cpp for as
// long as asked (default ten seconds): bench_directory_race [seconds].
#include <cstdio>
#include <cstdlib>

#include "DirectoryRace.h"

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  zym::reliability::DirectoryRaceCount count = zym::reliability::RunDirectoryRace(seconds, 1);
  std::printf("directory race, %.0f s: %d runs, %d swaps, %d inside, %d refused, %d outside\n",
              seconds, count.runs, count.swaps, count.inside, count.refused, count.outside);
  return count.outside == 0 ? 0 : 1;
}
