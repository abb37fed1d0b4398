// The simulated machine's speed: scenarios must stay cheap enough that the
// test suite can run hundreds of them.
#include <benchmark/benchmark.h>

#include "platform/sim/SimMachine.h"
#include "tests/support/ZymTest.h"

namespace {

// The settings of an installed launcher, the screen saver off so that the
// main loop idles for the whole run.
void LayDownMenu(const zymtest::TempDrive& c) {
  zymtest::WriteRecords(c.Menu("ZYMMENU.CFG"), 30, {"", "OFF", "OFF", "DATE", "OFF", "", ""});
  std::vector<std::string> groups(15, "");
  groups[0] = std::string("Games") + std::string(16, ' ') + "1";
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), 50, groups);
}

void BM_IdleTenVirtualMinutes(benchmark::State& state) {
  zymtest::TempDrive c;
  LayDownMenu(c);
  for (auto _ : state) {
    sim::Result r = zymtest::Run(c, "wait 600\n");
    if (r.status != 3) state.SkipWithError("the launcher did not idle to the end");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_IdleTenVirtualMinutes)->Unit(benchmark::kMillisecond);

// From the loading line to the first full main screen: the main loop's
// first polls come within a few virtual milliseconds of the start.
void BM_StartUpToFirstFullScreen(benchmark::State& state) {
  zymtest::TempDrive c;
  LayDownMenu(c);
  for (auto _ : state) {
    sim::Result r = zymtest::Run(c, "wait 0.05\n");
    if (r.status != 3) state.SkipWithError("the launcher did not start");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_StartUpToFirstFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
