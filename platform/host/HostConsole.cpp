// DOS console output's bell: a BEL on the terminal in text mode, a short
// tone on the speaker's audio in graphics mode.
#include "platform/Machine.h"
#include "platform/host/HostSound.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"

namespace machine::host {
namespace {

// The BIOS beep's pitch, short enough not to hold anything up.
constexpr int kBellFrequency_hz = 896;
constexpr double kBellLength_s = 0.12;

}  // namespace
}  // namespace machine::host

namespace machine {

void DosBell() {
  if (host::State().mode == host::DisplayMode::Text) {
    host::TerminalBell();
    return;
  }
  host::QueueTone(host::kBellFrequency_hz, host::kBellLength_s);
}

}  // namespace machine
