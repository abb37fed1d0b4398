// The speaker and the bell on SDL audio (HostSound.cpp).
#pragma once

namespace machine::host {

// Drops whatever sound is still queued, so that a new run of the launcher
// starts in silence.
void ClearSound();

}  // namespace machine::host
