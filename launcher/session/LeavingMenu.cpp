#include "session/LeavingMenu.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/Mouse.h"
#include "core/WayOut.h"
#include "files/LaunchScript.h"
#include "files/MenuFiles.h"
#include "input/Passwords.h"
#include "platform/Machine.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"
#include "toolkit/MainFrame.h"

namespace zym {
namespace {

constexpr double kExitPause_s = 1;

constexpr int kDriveC = 2;  // 0 is A:

inline const char* const kShellBanner = "Enter EXIT to return in ZYM Menu Version 2.60 E";

// The end-of-session dialog.
constexpr int kDialogButtonWidth = 133;
constexpr ButtonPlace kTurnOffButton{252, 147};
constexpr ButtonPlace kCancelButton{252, 179};

constexpr ClickArea kTurnOffArea{279, 149, 381, 160};
constexpr ClickArea kCancelArea{279, 181, 381, 193};

void DrawEndOfSessionDialog() {
  MouseCall(kMouseHideCursor);
  FillRect(0, 88, 639, 349, kAttrBlue);
  DrawRaisedPanel(233, 117, 405, 203);
  DrawSunkenPanel(240, 122, 398, 139);
  PutText(kAttrBlue, 17, 34, "End of Session");
  DrawSunkenPanel(250, 145, 387, 165);
  DrawButton(kTurnOffButton.x, kTurnOffButton.y, kDialogButtonWidth, kLampGreen);
  PutText(kAttrBlack, 20, 37, "Turn OFF");
  DrawSunkenPanel(250, 177, 387, 197);
  DrawButton(kCancelButton.x, kCancelButton.y, kDialogButtonWidth, kLampGreen);
  PutText(kAttrBlack, 24, 37, "Cancel ");
  MouseCall(kMouseShowCursor);
}

// The script a way out leaves: the launcher's own line, then `lines`.
void WriteExitScript(const std::vector<std::string>& lines) {
  LaunchScript script = CreateLaunchScript();
  WriteScriptLine(script, kLauncherCommand);
  for (const std::string& line : lines) WriteScriptLine(script, line);
  CloseLaunchScript(&script);
}

// The same for the window's close button, which must end the session: a
// script that cannot be written ends the launcher without one, where the
// error handler would only start the menu over on a full disk.
void WriteExitScriptOrEnd(const std::vector<std::string>& lines) {
  try {
    WriteExitScript(lines);
  } catch (const RunTimeError& error) {
    throw ExitScriptUnwritten{error.code};
  }
}

// On the way out by the close button a group that cannot be remembered
// stays as it was before: leaving matters more than the group the next
// start comes up with.
void RememberOnTheWayOut(SessionState& s) {
  try {
    RememberCurrentGroup(s);
  } catch (const RunTimeError&) {
  }
}

// The two ways out differ only in how they remember the group and write the
// script: a close request must end the session even where either fails.
struct Leaving {
  void (*remember)(SessionState&);
  void (*writeScript)(const std::vector<std::string>&);
};

constexpr Leaving kLeavingByClick{RememberCurrentGroup, WriteExitScript};
constexpr Leaving kLeavingByCloseRequest{RememberOnTheWayOut, WriteExitScriptOrEnd};

Next LeaveForDos(SessionState& s, const Leaving& how) {
  if (s.PasswordDos == kOn) {
    ShowPasswordPanel();
    if (!CheckDosPassword(s)) return Next::RedrawWorkArea;
  }
  how.remember(s);
  DrawLed(kExitToDosButton.x, kExitToDosButton.y, kLampYellow);
  // The interpreter goes on with these lines: to the root of drive C.
  how.writeScript({"C:", "CD\\"});
  CloseEveryFile(s);
  machine::DosWaitOrKey(kExitPause_s);
  machine::VideoSetTextMode();
  return Next::EndProgram;
}

void DrawSwitchedOffLamps() {
  DrawLed(kTurnOffButton.x, kTurnOffButton.y, kLampYellow);
  DrawLed(kCancelButton.x, kCancelButton.y, kLampRed);
}

// The machine may now be switched off: only the clock goes on. On a host
// whose window can be closed, that close is "Exit to DOS" behind its
// password, as everywhere else; a refused password leaves the screen as
// it was.
Next TurnOff(SessionState& s) {
  RememberCurrentGroup(s);
  DrawSwitchedOffLamps();
  std::string chirpClock;  // empty, so the whole clock line is redrawn
  PlayChirp(chirpClock);
  MouseCall(kMouseHideCursor);
  for (;;) {
    KeepClockRunning(s.ClockText);
    if (!machine::DosCloseRequested()) continue;
    if (LeaveForDos(s, kLeavingByCloseRequest) == Next::EndProgram) return Next::EndProgram;
    LightOpenCommand(kEndOfSessionButton);
    DrawEndOfSessionDialog();
    DrawSwitchedOffLamps();
  }
}

}  // namespace

Next ExitToDos(SessionState& s) { return LeaveForDos(s, kLeavingByClick); }

Next ExitOnCloseRequest(SessionState& s) { return LeaveForDos(s, kLeavingByCloseRequest); }

Next EndOfSession(SessionState& s) {
  LightOpenCommand(kEndOfSessionButton);
  DrawEndOfSessionDialog();
  // The press that opened the dialog must not also choose in it.
  ClickGate gate;
  for (;;) {
    machine::DosReadKey();  // keys do nothing here
    MouseReading m = ReadMouse(s);
    KeepClockRunning(s.ClockText);
    // The window's close button asks for what "Exit to DOS" does.
    if (machine::DosCloseRequested()) return ExitOnCloseRequest(s);
    if (!IsFreshClick(gate, m)) continue;
    if (kTurnOffArea.Holds(m.x, m.y)) return TurnOff(s);
    if (kCancelArea.Holds(m.x, m.y)) {
      ResetCommandLeds(s);
      return Next::RedrawWorkArea;
    }
  }
}

void DosShell(SessionState&) {
  machine::VideoSetTextMode();
  machine::VideoSetTextColour(kTextModeLightGreen, -1);
  machine::DosRunCommand("MODE CO80");
  machine::VideoPrint(kShellBanner);
  machine::VideoNewLine();
  machine::VideoSetTextColour(kTextModeGrey, kTextModeBlack);
  machine::DosStartShell();
  // The menu's relative file names need its directory back, whatever drive
  // and directory the user left the shell in: CD alone would change the
  // directory of the drive the user left current.
  machine::DosSetDefaultDrive(kDriveC);
  machine::DosRunCommand("CD\\ZYM\\MENU");
}

}  // namespace zym
