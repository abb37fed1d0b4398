// A seam of two sections, for the check that the back ends are in pairs.
#pragma once

namespace machine {

// ---------------------------------------------------------------------------
// DOS: console.
void DosBell();

// ---------------------------------------------------------------------------
// Sound: the PC speaker.
void SpeakerTone(int frequency_hz, double ticks);

}  // namespace machine
