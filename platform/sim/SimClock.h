// The virtual clock: it moves only inside polls (1 ms each), tones and
// waits, and script commands run as it reaches them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sim/SimState.h"

namespace sim {

// Lets `ms` pass, running the script's commands at the moments they fall
// due. Throws StopScenario once the script is used up.
void AdvanceClock(std::int64_t ms);

// One poll of the machine: the clock moves by 1 ms.
inline void PollTick() {
  ScriptRun& script = Sim().script;
  if (script.waitRemaining_ms > 1) {
    --script.waitRemaining_ms;
    ++Sim().clock.now_ms;
    return;
  }
  AdvanceClock(1);
}

// "MM-DD-YYYY HH:MM:SS" as ms since 01-01-1970; false when malformed or
// outside the years DOS keeps (1980 to 2099).
bool ParseClockText(const std::string& text, std::int64_t* ms);

// Texts of the clock, formatted again only when the second or day changes.
const std::string& ClockTimeText();  // "hh:mm:ss"
const std::string& ClockDateText();  // "mm-dd-yyyy"

}  // namespace sim
