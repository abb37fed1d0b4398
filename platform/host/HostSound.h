// The speaker's square waves on SDL audio (HostSound.cpp), which the
// console bell (HostConsole.cpp) sounds on too.
#pragma once

namespace machine::host {

// Queues a square wave of `frequency_hz` for `seconds`, without waiting;
// returns the monotonic time at which it will have finished sounding.
double QueueTone(int frequency_hz, double seconds);

// Drops whatever sound is still queued, so that a new run of the launcher
// starts in silence.
void ClearSound();

}  // namespace machine::host
