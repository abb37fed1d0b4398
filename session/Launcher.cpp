#include "session/Launcher.h"

#include <string>

#include "core/Mouse.h"
#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "platform/Machine.h"
#include "session/MainLoop.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

constexpr double kMessageWait_s = 15;
constexpr int kScreenBottom = 349;

void PrintLine(const std::string& text) {
  machine::VideoPrint(text);
  machine::VideoNewLine();
}

Next NoMouseExit() {
  machine::VideoSetTextMode();
  machine::VideoSetTextColour(kTextModeBlack, kTextModeGrey);
  PrintLine("This Program Required an EGA Adapter");
  PrintLine("and a Microsoft Mouse or Compatible......");
  machine::DosWaitOrKey(kMessageWait_s);
  return Next::EndProgram;
}

// A LastGroupFile number outside 1 to 15 names no group: the launcher then
// starts with none current rather than list a file that cannot exist.
std::int16_t ValidGroupOrNone(std::int32_t n) {
  return (n >= 1 && n <= kGroupCount) ? static_cast<std::int16_t>(n) : 0;
}

// Runs one entry point and says which comes next.
Next Run(SessionState& s, Next next) {
  switch (next) {
    case Next::RedrawAll: return RedrawAll(s);
    case Next::RedrawWorkArea: return RedrawWorkArea(s);
    case Next::RedrawLists: return RedrawLists(s);
    case Next::MainLoop: return MainLoop(s);
    case Next::EndProgram: break;
  }
  return Next::EndProgram;
}

}  // namespace

Next StartUp(SessionState& s) {
  machine::VideoSetTextColour(kTextModeLightGreen, kTextModeBlack);
  PrintLine("ZYM Menu Version 2.60f.....Loading...");
  machine::VideoSetTextColour(kTextModeGrey, kTextModeBlack);

  s.CurrentGroup = 0;
  CallMouseDriver(s, kMouseReset);
  if (s.mouseRegisters.out.bx == 0) return NoMouseExit();
  CallMouseDriver(s, kMouseVerticalRange, 0, kScreenBottom);

  s.GroupDirectory = OpenRecordFile(kGroupDirectoryPath, kGroupDirectoryRecordLength);
  s.SettingsFile = OpenRecordFile(kSettingsPath, kSettingsRecordLength);
  s.AutoDate = ReadRecordText(s.SettingsFile, kSettingAutoDate);
  s.Memory = ReadRecordText(s.SettingsFile, kSettingMemory);
  s.ProgramColumn = ReadRecordText(s.SettingsFile, kSettingProgramColumn);
  s.ScreenSavers = ReadRecordText(s.SettingsFile, kSettingScreenSavers);
  s.PasswordConfig = ReadRecordText(s.SettingsFile, kSettingPasswordConfig);
  s.PasswordDos = ReadRecordText(s.SettingsFile, kSettingPasswordDos);

  if (s.Memory == kOn && !s.skipRememberedGroup) {
    RecordFile last = OpenRecordFile(kLastGroupFileName, kLastGroupRecordLength);
    s.CurrentGroup = ValidGroupOrNone(ParseNumber(ReadRecordText(last, 1)));
    CloseRecordFile(&last);
  }
  return Next::RedrawAll;
}

void InitDisplay() {
  machine::VideoSetGraphicsMode();
  machine::VideoSetTextColour(kAttrBlack, kTextModeGrey);
  machine::VideoSetPalette(kAttrRed, 4);
  machine::VideoSetPalette(kAttrBlack, 0);
}

void ErrorRestart(int code) {
  machine::VideoSetTextMode();
  machine::VideoSetTextColour(kTextModeBlack, kTextModeGrey);
  // A number prints with a blank (or its sign) before it and a blank after.
  PrintLine("Error Number " + FormatNumber(code) + " ");
  machine::DosWaitOrKey(kMessageWait_s);
  machine::DosAbandonAllFiles();
}

int RunLauncher() {
  // Starts in a row that failed before their first complete main screen.
  int failedStarts = 0;
  for (;;) {
    SessionState s;
    // A failure that happened once comes up with the remembered group again;
    // one that repeats leaves it aside, so that the menu can be reached.
    s.skipRememberedGroup = failedStarts >= 2;
    bool mainScreenShown = false;  // the lists drawn, the main loop entered
    try {
      Next next = StartUp(s);
      while (next != Next::EndProgram) {
        mainScreenShown = mainScreenShown || next == Next::MainLoop;
        next = Run(s, next);
      }
      machine::DosEndProgram();
      return 0;
    } catch (const RunTimeError& error) {
      failedStarts = mainScreenShown ? 0 : failedStarts + 1;
      ErrorRestart(error.code);
    } catch (const ExitScriptUnwritten& error) {
      machine::DosAbandonAllFiles();
      machine::VideoSetTextMode();
      return error.code;
    }
  }
}

}  // namespace zym
