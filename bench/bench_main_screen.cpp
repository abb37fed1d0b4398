// What the main screen costs on the simulated machine: one full redraw, and
// one virtual second of the idle main loop.
#include <benchmark/benchmark.h>

#include "session/Launcher.h"
#include "session/MainLoop.h"
#include "tests/support/ZymTest.h"

namespace {

void LayDownMenu(const zymtest::TempDrive& c) {
  zymtest::WriteRecords(c.Menu("ZYMMENU.CFG"), 30, {"", "OFF", "ON", "FREQ", "OFF", "ON", "OFF"});
  std::vector<std::string> groups(15, std::string(21, ' ') + "0");
  groups[0] = std::string("Zymware") + std::string(14, ' ') + "1";
  groups[1] = std::string("Games") + std::string(16, ' ') + "1";
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), 50, groups);
  std::vector<std::string> programs(15, std::string("Program") + std::string(14, ' ') +
                                            "1C:" + std::string(42, ' ') + "00-00-0000" +
                                            std::string(9, ' ') + " 1234");
  zymtest::WriteRecords(c.Menu("ZYMMENU.MN2"), 125, programs);
  zymtest::WriteRecords(c.Menu("Memory.zym"), 10, {" 2"});
}

benchmark::State* g_state = nullptr;

// Runs on the machine: start up, then redraw the whole screen per iteration.
int RedrawRepeatedly() {
  zym::SessionState s;
  zym::StartUp(s);
  for (auto _ : *g_state) zym::RedrawAll(s);
  return 0;
}

void BM_RedrawAll(benchmark::State& state) {
  zymtest::TempDrive c;
  LayDownMenu(c);
  sim::Options o;
  o.driveC = c.root;
  g_state = &state;
  // Each redraw reads the clock; leave the machine ample virtual time.
  sim::RunScenario(o, "wait 1000000\n", RedrawRepeatedly);
}
BENCHMARK(BM_RedrawAll)->Unit(benchmark::kMicrosecond);

// Sixty virtual seconds of the idle main screen (divide by 60 for one).
void BM_MainLoopIdleSixtyVirtualSeconds(benchmark::State& state) {
  zymtest::TempDrive c;
  LayDownMenu(c);
  for (auto _ : state) {
    sim::Result r = zymtest::Run(c, "wait 60\n");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_MainLoopIdleSixtyVirtualSeconds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
