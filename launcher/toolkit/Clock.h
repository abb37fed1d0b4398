// The clock and date line in the title strip, and the alarm sweep.
#pragma once

#include <cstdint>
#include <string>

namespace zym {

// Writes the year, the month and day, and the time on row 2; then sets
// clockText to the current system time text.
void UpdateClock(std::string& clockText);

// Every waiting loop's check: redraws the clock when the second changed.
void KeepClockRunning(std::string& clockText);

// Seconds since midnight plus `period_s`, rounded to a whole second: the
// deadlines of the idle and time-out waits.
std::int32_t DeadlineAfter(int period_s);

// One rising sweep of 36 tones, the clock kept running meanwhile.
void PlayChirp(std::string& clockText);

}  // namespace zym
