// Input from the window and the rule that keeps polling loops cheap.
//
// Every poll first takes what the window reported and presents the screen.
// When a poll would answer what it answered last time, and for a good many
// polls of any kind nothing new has been seen (no input, no new answer:
// the caller's loop is idling), the process sleeps until input arrives or
// the next clock second begins, then answers. Without input nothing the
// launcher reads changes before a second boundary: the time texts tick in
// seconds and every deadline it keeps is a whole second.
#pragma once

#include <cstdint>
#include <string>

namespace machine::host {

enum class PollKind { Mouse, Key, TimeOfDay, TimeText, DateText, Close, Count };

// Takes every pending window event; presents the screen when it changed.
void PumpEvents();

// One poll: pumps the events and asks `read` (which must not consume what
// it answers), sleeping first as above when nothing changed.
std::string Poll(PollKind kind, std::string (*read)());

// Sleeps until input arrives or `seconds` have passed, pumping events and
// presenting meanwhile. Used by the blocking calls.
void SleepUntilInputOr(double seconds);

// Wall-clock seconds (monotonic), for the blocking calls' deadlines.
double MonotonicSeconds();
// The same clock in milliseconds (wrapping), for the window's short waits.
std::uint32_t MonotonicMilliseconds();

// Input arrived (WindowInput.h): the next polls answer at once.
void NoteInput();

// The launcher has just been busy (a tone sounded): its next polls answer
// at once, as after input.
void NoteBusy();

// Forgets what the polls answered, for a new run of the launcher.
void ForgetPolls();

}  // namespace machine::host
