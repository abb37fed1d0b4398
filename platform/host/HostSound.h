// The PC speaker through SDL audio: square waves, the device opened when
// the first sound is made and never closed (closing it is slow and the
// process ends anyway). Without an audio device sounds are silent.
#pragma once

namespace machine::host {

// Queues a square wave of `frequency_hz` for `seconds`; returns the
// monotonic time at which it will have finished sounding.
double QueueTone(int frequency_hz, double seconds);

}  // namespace machine::host
