// The window's input events and the polling rule of HostEvents.h: every
// poll pumps events and presents the screen, and an idling loop sleeps
// until input or the next second boundary.
#include "platform/host/HostEvents.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"
#include "platform/host/HostWindow.h"
#include "platform/host/WindowSystem.h"

namespace machine::host {
namespace {

// After input or a new answer the launcher has work to do (a click to
// act on, a screen to draw) and its polls answer at once for a while.
constexpr std::uint64_t kAwakePollsAfterChange = 32;
// Those polls come microseconds apart; asking the display for its events
// at most this often costs no one a noticeable moment and keeps an idle
// second's burst of polls from becoming a burst of socket reads.
constexpr double kPumpInterval_s = 0.001;
double g_pumpedAt_s = -1.0;

struct PollRecord {
  std::optional<std::string> answer;
};
std::array<PollRecord, static_cast<int>(PollKind::Count)> g_polls;
std::uint64_t g_pollSequence = 0;
std::uint64_t g_lastChangeAt = 0;  // poll sequence number of the last news

int MillisecondsToNextSecond() {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return 1000 - static_cast<int>(now.tv_nsec / 1000000);
}

void WaitForInput(int timeout_ms) {
  PresentIfChanged(true);
  if (timeout_ms <= 0) return;
  WindowSystem* system = CurrentWindowSystem();
  if (State().mode == DisplayMode::Graphics && system) {
    system->WaitForEvents(timeout_ms);
    return;
  }
  HideWindowIfPending();
  int fd = TerminalInputFd();
  struct pollfd p {
    fd, POLLIN, 0
  };
  poll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, timeout_ms);
}

}  // namespace

double MonotonicSeconds() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void PumpEvents() {
  double now_s = MonotonicSeconds();
  WindowSystem* system = CurrentWindowSystem();
  if (system && now_s - g_pumpedAt_s >= kPumpInterval_s) {
    g_pumpedAt_s = now_s;
    system->TakeEvents();
  }
  PresentIfChanged(false);
}

std::string Poll(PollKind kind, std::string (*read)()) {
  PumpEvents();
  std::uint64_t sequence = ++g_pollSequence;
  PollRecord& record = g_polls[static_cast<std::size_t>(kind)];
  std::string answer = read();
  bool unchanged = record.answer && *record.answer == answer;
  if (unchanged && sequence - g_lastChangeAt > kAwakePollsAfterChange) {
    WaitForInput(MillisecondsToNextSecond());
    PumpEvents();
    answer = read();
    unchanged = *record.answer == answer;
  }
  if (!unchanged) g_lastChangeAt = sequence;
  record.answer = answer;
  return answer;
}

std::uint32_t MonotonicMilliseconds() {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(MonotonicSeconds() * 1000.0));
}

void NoteInput() { g_lastChangeAt = g_pollSequence; }

void NoteBusy() { NoteInput(); }

void ForgetPolls() {
  g_polls = {};
  g_lastChangeAt = g_pollSequence;
}

void SleepUntilInputOr(double seconds) {
  int timeout_ms = static_cast<int>(std::ceil(seconds * 1000.0));
  WaitForInput(std::min(timeout_ms, MillisecondsToNextSecond()));
  PumpEvents();
}

}  // namespace machine::host
