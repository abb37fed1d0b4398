// The one SimMachineState of a scenario, made afresh for each run, and
// the event log.
#include "platform/sim/SimState.h"

#include <cstdio>
#include <memory>

#include "platform/sim/SimClock.h"

namespace sim {
namespace {

std::unique_ptr<SimMachineState> g_machine;

}  // namespace

SimMachineState& Sim() {
  if (!g_machine) ResetSim();
  return *g_machine;
}

SimMachineState& ResetSim() {
  g_machine = std::make_unique<SimMachineState>();
  machine::FrameReset(&g_machine->frame);
  g_machine->text.cells.fill(' ');
  ParseClockText(Options{}.clock, &g_machine->clock.now_ms);
  return *g_machine;
}

void LogEvent(const std::string& what) {
  std::int64_t ms = Sim().clock.now_ms % kMsPerDay;
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", static_cast<int>(ms / 3600000),
                static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                static_cast<int>(ms % 1000));
  Sim().events.push_back(stamp + what);
}

}  // namespace sim
