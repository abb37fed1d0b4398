// zymsim's scripts: parsed and carried out under a launcher that ends at
// once, or one that polls everything the scripts feed for a while.
#include <string>

#include "fuzz/harness/ByteReader.h"
#include "fuzz/harness/Harness.h"
#include "fuzz/harness/ScratchDrive.h"
#include "platform/Machine.h"
#include "platform/sim/SimMachine.h"

namespace fuzzing {
namespace {

constexpr int kPolls = 300;
constexpr int kMouseRead = 3;

int EndAtOnce() {
  machine::DosEndProgram();
  return 0;
}

// Polls the mouse, keyboard and clock while drawing, then touches the file, speaker and text
// services once each, so that scripted events and failures meet a call they can act on.
int PollBriefly() {
  machine::RegisterBlock in, out;
  in.ax = kMouseRead;
  machine::VideoSetGraphicsMode();
  for (int i = 0; i < kPolls; ++i) {
    machine::MouseInterrupt(in, &out);
    machine::DosReadKey();
    machine::DosTimeOfDay();
    machine::DosTimeText();
    machine::DosDateText();
    // The box follows the mouse position returned in cx and dx, and its colour runs through 0 to
    // 15 again and again.
    machine::VideoFilledBox(out.cx, out.dx, out.cx + 3, out.dx + 3, i & 15);
  }
  machine::FileHandle handle = -1;
  // A failed open skips the file steps. The codes of the calls inside are ignored, and whatever a
  // short read leaves unfilled is written back as zeros.
  if (machine::DosOpenRecordFile("c:\\zym\\menu\\ZYMMENU.DAT", &handle) == machine::kOk) {
    std::uint8_t record[50] = {};
    std::size_t got = 0;
    machine::DosReadAt(handle, 0, record, sizeof record, &got);
    machine::DosWriteAt(handle, 0, record, sizeof record);
    machine::DosCloseFile(handle);
  }
  machine::SpeakerTone(440, 1);
  machine::DosWaitOrKey(0.5);
  machine::VideoSetTextMode();
  machine::VideoPrint("done");
  machine::DosEndProgram();
  return 0;
}

}  // namespace

void ScenarioScriptOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchDrive c("C");
  ByteReader in{data, size};
  // This takes the first byte, even for EndAtOnce and odd for PollBriefly, and must come before
  // Rest() hands over the remainder as the script.
  int (*launcher)() = in.Below(2) == 0 ? &EndAtOnce : &PollBriefly;
  c.FreshMenu();
  sim::Options options;
  options.driveC = c.root;
  options.driveD = "none";
  sim::Result r = sim::RunScenario(options, in.Rest(), launcher);
  // Status 2 is accepted for a bad script as long as it gives a reason; status 1 is a failure
  // whatever the script was.
  if (r.status == 1) Broken("the scenario stopped with: " + r.error);
  if (r.status == 2 && r.error.empty()) Broken("a bad script without a reason");
}

}  // namespace fuzzing
