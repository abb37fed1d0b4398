// The simulated machine's DOS drives, for its BIOS-level services (free
// space). Only C: and D: can exist; they are directories on the host
// (sim::Options).
#pragma once

namespace sim {

// True when the machine has a DOS drive of that letter (either case).
bool SimDriveExists(char letter);

}  // namespace sim
