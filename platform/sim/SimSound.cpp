// The PC speaker of the simulated machine: a tone is logged and lets its
// length pass on the virtual clock.
#include <cmath>

#include "platform/Machine.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimState.h"

namespace machine {

void SpeakerTone(int frequency_hz, double ticks) {
  std::int64_t length_ms = ticks > 0 ? std::llround(ticks * 1000.0 / kTicksPerSecond) : 0;
  sim::LogEvent("tone " + std::to_string(frequency_hz) + " " + std::to_string(length_ms));
  sim::AdvanceClock(length_ms);
}

}  // namespace machine
