#include "hardware/HardwareReport.h"

#include "core/Mouse.h"
#include "hardware/HardwareFrame.h"
#include "hardware/ReportLayout.h"
#include "hardware/ReportValues.h"
#include "platform/Machine.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"

namespace zym {

namespace {

constexpr int kReportTimeout_s = 60;

}  // namespace

Next ShowHardwareReport(SessionState& s, ProbeCache& probes) {
  CallMouseDriver(s, kMouseHideCursor);
  DrawHardwareFrame();
  WriteHardwareValues(probes);
  DrawLed(kOkButton.x, kOkButton.y, kLampGreen);  // the report is complete
  s.IdleDeadline = DeadlineAfter(kReportTimeout_s);
  CallMouseDriver(s, kMouseShowCursor);

  // The press on "Hardware" that opened the report is not a click on OK.
  ClickGate gate;
  for (;;) {
    const MouseReading m = ReadMouse(s);
    if (!machine::DosReadKey().empty()) break;
    if (IsFreshClick(gate, m) && kOkArea.Holds(m.x, m.y)) break;
    KeepClockRunning(s.ClockText);
    if (machine::DosTimeOfDay() >= s.IdleDeadline) break;
  }
  ResetCommandLeds(s);
  return Next::RedrawWorkArea;
}

}  // namespace zym
