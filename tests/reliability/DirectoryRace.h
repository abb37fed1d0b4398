// A program line's directory swapped for a link out of the drive while the
// line runs: drive D:'s TEMP and a link beside it that leads outside trade
// places without pause, and the program line PROG runs again and again in
// D:\TEMP. A PROG found outside the drive leaves its own mark.
#pragma once

namespace zym::reliability {

struct DirectoryRaceCount {
  int runs = 0;
  int inside = 0;   // PROG of D:\TEMP ran
  int outside = 0;  // the PROG beside the drive ran
  int refused = 0;  // the directory was the link at the check: nothing ran
  int swaps = 0;    // times the two traded places
};

// Runs the line for `seconds`, at least `minimumRuns` times.
DirectoryRaceCount RunDirectoryRace(double seconds, int minimumRuns);

}  // namespace zym::reliability
