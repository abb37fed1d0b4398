/*
 * Runs the main screen: it polls the mouse, starts the screen saver once the idle deadline passes,
 * keeps the clock going and turns a left click into the command under it. A click is looked up in
 * the region table and dispatched, and the action answers with a Next value; the loop goes on
 * while that value is Next::MainLoop and otherwise hands it to its caller. The redraw functions
 * chain from the widest to the narrowest and end by setting a fresh idle deadline for the loop to
 * test.
 */
#include "session/MainLoop.h"

#include "core/Mouse.h"
#include "files/MenuFiles.h"
#include "groups/GroupList.h"
#include "groups/ProgramLaunch.h"
#include "groups/ProgramList.h"
#include "hardware/HardwareReport.h"
#include "input/Passwords.h"
#include "maintenance/Maintenance.h"
#include "platform/Machine.h"
#include "session/Launcher.h"
#include "session/LeavingMenu.h"
#include "session/ScreenSaver.h"
#include "setup/SetupScreen.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"
#include "toolkit/MainFrame.h"

namespace zym {
namespace {

enum class Region {
  None,
  GroupList,
  ProgramList,
  ExitToDos,
  EndOfSession,
  DosShell,
  Configuration,
  Maintenance,
  Hardware,
};

struct HitRegion {
  ClickArea area;
  Region region;
};

// Tested in this order; the first that holds the point wins.
constexpr HitRegion kHitRegions[] = {
    {kGroupListArea, Region::GroupList},     {kProgramListArea, Region::ProgramList},
    {kExitToDosArea, Region::ExitToDos},     {kEndOfSessionArea, Region::EndOfSession},
    {kDosShellArea, Region::DosShell},       {kConfigurationArea, Region::Configuration},
    {kMaintenanceArea, Region::Maintenance}, {kHardwareArea, Region::Hardware},
};

Region RegionAt(int x, int y) {
  for (const HitRegion& r : kHitRegions)
    if (r.area.Holds(x, y)) return r.region;
  return Region::None;
}

// A refused password redraws the work area alone. After the shell everything is redrawn, since
// DosShell switches to text mode and RedrawAll is the path that calls InitDisplay.
Next DosShellCommand(SessionState& s) {
  if (s.PasswordDos == kOn) {
    DrawLed(kDosShellButton.x, kDosShellButton.y, kLampYellow);
    ShowPasswordPanel();
    if (!CheckDosPassword(s)) return Next::RedrawWorkArea;
  }
  DosShell(s);
  return Next::RedrawAll;
}

Next ConfigurationCommand(SessionState& s) {
  if (s.PasswordConfig == kOn) {
    ShowPasswordPanel();
    if (!CheckConfigPassword(s)) return Next::RedrawWorkArea;
  }
  return SetupScreen(s);
}

// Behind the configuration password too on a machine that guards it, so
// that no one adds a program (a shell) and runs it.
Next MaintenanceCommand(SessionState& s) {
  if (MaintenanceGuarded(s)) {
    ShowPasswordPanel();
    if (!CheckConfigPassword(s)) return Next::RedrawWorkArea;
  }
  return RunMaintenance(s);
}

// Runs the action of a left click at (x, y); MainLoop when it comes back to
// the loop as it stands.
Next Dispatch(SessionState& s, ProbeCache& probes, int x, int y) {
  switch (RegionAt(x, y)) {
    case Region::GroupList:
      s.SelectedRow = static_cast<std::int16_t>(ListRowAt(y));
      return SelectGroup(s, s.SelectedRow);
    case Region::ProgramList:
      // LaunchProgram takes no row argument, so the row has to be in SelectedRow before the call.
      s.SelectedRow = static_cast<std::int16_t>(ListRowAt(y));
      return LaunchProgram(s);
    case Region::ExitToDos: return ExitToDos(s);
    case Region::EndOfSession: return EndOfSession(s);
    case Region::DosShell: return DosShellCommand(s);
    case Region::Configuration: return ConfigurationCommand(s);
    case Region::Maintenance: return MaintenanceCommand(s);
    case Region::Hardware: return ShowHardwareReport(s, probes);
    case Region::None: break;
  }
  return Next::MainLoop;
}

}  // namespace

Next MainLoop(SessionState& s, ProbeCache& probes) {
  for (;;) {
    MouseReading m = ReadMouse(s);
    // Movement is noted before the deadline test, so a mouse moved in this very pass still keeps
    // the saver away.
    if (m.x != s.LastMouseX || m.y != s.LastMouseY) {
      s.IdleDeadline = DeadlineAfter(kIdlePeriod_s);
      s.LastMouseX = static_cast<std::int16_t>(m.x);
      s.LastMouseY = static_cast<std::int16_t>(m.y);
    }
    if (machine::DosTimeOfDay() >= s.IdleDeadline) {
      Next next = ScreenSaver(s);
      if (next != Next::MainLoop) return next;
      // The saver is switched off and has put the deadline 150000 seconds ahead, beyond the 86400
      // of a day, so later passes skip this branch until the deadline is set anew.
      continue;
    }
    KeepClockRunning(s.ClockText);
    // The window's close button asks for what "Exit to DOS" does.
    if (machine::DosCloseRequested()) return ExitOnCloseRequest(s);
    // The press that led to a redraw may still be down when the loop is entered again, so the flag
    // lives in SessionState to outlast the return. The first pass without the left button clears
    // it.
    if (s.mainScreenWaitsForRelease) {
      if (m.buttons & kLeftButtonAlone) continue;
      s.mainScreenWaitsForRelease = false;
    }
    if (m.buttons != kLeftButtonAlone) continue;
    Next next = Dispatch(s, probes, m.x, m.y);
    // A group selection keeps the button live, so a held press sweeps on.
    if (next == Next::RedrawWorkArea || next == Next::RedrawAll) s.mainScreenWaitsForRelease = true;
    if (next != Next::MainLoop) return next;
  }
}

Next RedrawAll(SessionState& s) {
  InitDisplay();
  DrawMainFrame(s);
  return RedrawWorkArea(s);
}

// Fills everything below the top bar, which also removes a dialog left there. The cursor is hidden
// again before the lists, and RedrawLists turns it back on.
Next RedrawWorkArea(SessionState& s) {
  CallMouseDriver(s, kMouseHideCursor);
  FillRect(0, kTopBarBottom, 639, 349, kAttrBlue);
  CallMouseDriver(s, kMouseShowCursor);
  DrawGroupPanel();
  DrawProgramPanel();
  MouseCall(kMouseHideCursor);
  return RedrawLists(s);
}

Next RedrawLists(SessionState& s) {
  DrawGroupList(s);
  MouseCall(kMouseShowCursor);
  if (s.CurrentGroup > 0) ShowProgramList(s);
  MouseCall(kMouseShowCursor);
  // Set after the drawing, so that the time spent on it does not count as idle.
  s.IdleDeadline = DeadlineAfter(kIdlePeriod_s);
  return Next::MainLoop;
}

}  // namespace zym
