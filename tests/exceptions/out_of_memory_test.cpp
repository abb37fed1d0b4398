// A C++ exception inside the launcher is a run-time error: the error
// restart shows its number, waits, and the menu starts over. Memory runs
// out on demand here: this test program's operator new fails when told to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "session/Launcher.h"
#include "tests/launch/MenuFixture.h"
#include "tests/support/ZymTest.h"

namespace {

// How many allocations still succeed before one fails; negative: all do.
std::atomic<long> g_allocationsBeforeFailure{-1};

}  // namespace

void* operator new(std::size_t size) {
  if (g_allocationsBeforeFailure.load() == 0) {
    g_allocationsBeforeFailure = -1;  // once
    throw std::bad_alloc();
  }
  if (g_allocationsBeforeFailure.load() > 0) --g_allocationsBeforeFailure;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The pair of the operator new above, which takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

const char* const kErrorSeven = "Error Number  7 ";

TEST(OutOfMemory, InTheLauncherIsErrorSevenAndTheMenuStartsOver) {
  // The first allocation of the start, and one further on while the menu
  // comes up.
  for (long allocations : {0L, 60L}) {
    zymtest::TempDrive c;
    menu_fixture::LayDownMenu(c, {}, {3});
    sim::Options options;
    options.driveC = c.root;
    sim::Result r =
        sim::RunScenario(options, "wait 1\nkey Esc\nwait 1\nshot again\n", [allocations] {
          g_allocationsBeforeFailure = allocations;
          return zym::RunLauncher();
        });
    EXPECT_EQ(r.status, 3) << allocations << " " << r.error;
    int errors = 0;
    for (const std::string& line : r.console) errors += line == kErrorSeven;
    EXPECT_EQ(errors, 1) << allocations;
    const sim::Shot& again = zymtest::ShotNamed(r, "again");
    EXPECT_TRUE(again.graphics) << allocations;
    EXPECT_EQ(zymtest::Cells(again, 2, 3, 23), "ZYM Menu Version 2.60 E") << allocations;
  }
}

}  // namespace
