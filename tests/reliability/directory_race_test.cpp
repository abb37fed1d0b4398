// A program line never runs outside its drive, however its directory is
// swapped for a link while the line starts (bench/reliability/ runs the
// same race for ten seconds).
#include <cstdio>

#include <gtest/gtest.h>

#include "DirectoryRace.h"

namespace zym::reliability {
namespace {

TEST(DirectoryRace, AProgramLineNeverRunsOutsideItsDrive) {
  DirectoryRaceCount count = RunDirectoryRace(1.0, 100);
  std::printf("figures: directory race: %d runs, %d swaps, %d inside, %d refused, %d outside\n",
              count.runs, count.swaps, count.inside, count.refused, count.outside);
  EXPECT_EQ(count.outside, 0);
  EXPECT_GT(count.swaps, 0);
  EXPECT_GT(count.inside, 0);
  EXPECT_EQ(count.inside + count.refused, count.runs);
}

}  // namespace
}  // namespace zym::reliability
