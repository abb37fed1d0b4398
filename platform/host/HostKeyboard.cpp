// The keyboard and the waits: the window's keys in graphics mode, the
// terminal's in text mode.
#include "platform/Machine.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"

namespace machine {
namespace {

// The key at the front of the buffer, without taking it.
std::string PeekKey() {
  host::HostState& s = host::State();
  if (s.keys.empty() && s.mode == host::DisplayMode::Text) {
    std::string key = host::TerminalReadKey();
    if (!key.empty()) host::PushKey(key);
  }
  return s.keys.empty() ? "" : s.keys.front();
}

std::string TakeKey() {
  host::HostState& s = host::State();
  std::string key = s.keys.front();
  s.keys.pop_front();
  return key;
}

std::string CloseAnswer() { return host::State().closeRequested ? "close" : ""; }

}  // namespace

std::string DosReadKey() {
  return host::Poll(host::PollKind::Key, PeekKey).empty() ? "" : TakeKey();
}

void DosWaitOrKey(double seconds) {
  double end = host::MonotonicSeconds() + seconds;
  for (;;) {
    host::PumpEvents();
    if (!PeekKey().empty()) {
      TakeKey();
      return;
    }
    double left = end - host::MonotonicSeconds();
    if (left <= 0) return;
    host::SleepUntilInputOr(left);
  }
}

std::string DosWaitForKeyOrClose(double seconds, bool* closed) {
  *closed = false;
  host::TerminalTakeInterruptKeys(true);
  double end = host::MonotonicSeconds() + seconds;
  std::string key;
  for (;;) {
    host::PumpEvents();
    if (host::State().closeRequested) {
      host::State().closeRequested = false;
      *closed = true;
      break;
    }
    if (!PeekKey().empty()) {
      key = TakeKey();
      break;
    }
    double left = end - host::MonotonicSeconds();
    if (left <= 0) break;
    host::SleepUntilInputOr(left);
  }
  host::TerminalTakeInterruptKeys(false);
  return key;
}

bool DosClosePending() { return !host::Poll(host::PollKind::Close, CloseAnswer).empty(); }

bool DosCloseRequested() {
  if (host::Poll(host::PollKind::Close, CloseAnswer).empty()) return false;
  host::State().closeRequested = false;
  return true;
}

}  // namespace machine
