// The keyboard of the simulated machine and its close requests: keys the
// script types wait in the keyboard buffer, and each read or wait is on
// virtual time.
#include <cmath>

#include "platform/Machine.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimState.h"

namespace machine {
namespace {

// Waits up to `seconds` of virtual time for a key and takes it; with
// `closed`, a close request ends the wait too (and *closed says so). The
// script adds keys only when one of its waits ends, so the clock can jump
// from one such moment to the next.
std::string WaitForKey(double seconds, bool* closed) {
  std::deque<std::string>& keys = sim::Sim().keys;
  std::int64_t left_ms = seconds > 0 ? std::llround(seconds * 1000.0) : 0;
  for (;;) {
    if (closed != nullptr && DosCloseRequested()) {
      *closed = true;
      return "";
    }
    if (!keys.empty()) {
      std::string key = std::move(keys.front());
      keys.pop_front();
      return key;
    }
    if (left_ms == 0) return "";
    std::int64_t step = std::min(left_ms, sim::Sim().script.waitRemaining_ms);
    if (step == 0) step = left_ms;  // the script is used up: stops here
    sim::AdvanceClock(step);
    left_ms -= step;
  }
}

}  // namespace

std::string DosReadKey() {
  sim::PollTick();
  if (DropUnaskedCloseRequest(&sim::Sim().close, InputRead::Key)) DosBell();
  std::deque<std::string>& keys = sim::Sim().keys;
  if (keys.empty()) return std::string();
  std::string key = std::move(keys.front());
  keys.pop_front();
  return key;
}

void DosWaitOrKey(double seconds) { WaitForKey(seconds, nullptr); }

std::string DosWaitForKeyOrClose(double seconds, bool* closed) {
  *closed = false;
  return WaitForKey(seconds, closed);
}

bool DosCloseRequested() {
  sim::PollTick();
  return TakeCloseRequest(&sim::Sim().close);
}

bool DosClosePending() {
  sim::PollTick();
  return CloseRequestWaits(&sim::Sim().close);
}

}  // namespace machine
