// The simulated machine's DOS drives, for its BIOS-level services (current
// drive, drive selection, free space). Only C: and D: can exist; they are
// directories on the host (sim::Options).
#pragma once

namespace sim {

// True when the machine has a DOS drive of that letter (either case).
bool SimDriveExists(char letter);
// The current drive, 0 = A:.
int SimCurrentDrive();
// Makes `drive` (0 = A:) current; ignored when there is no such drive.
void SimSelectDrive(int drive);

}  // namespace sim
