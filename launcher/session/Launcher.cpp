#include "session/Launcher.h"

#include <exception>
#include <new>
#include <string>

#include "core/Mouse.h"
#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "hardware/ProbeCache.h"
#include "platform/Machine.h"
#include "session/MainLoop.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

constexpr double kMessageWait_s = 15;
constexpr int kScreenBottom = 349;
// How long the same start-up error must keep coming back before the
// launcher says which file is at fault and what to do about it.
constexpr double kLastingError_s = 5 * 60;
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr double kSecondsPerMinute = 60;
// The keys that end the session from an error's wait: Ctrl+C, and
// Ctrl+Break as the BIOS gives it (a zero byte and scan code 0).
const std::string kControlC = "\x03";
const std::string kControlBreak = std::string(2, '\0');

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

// A start-up error that comes back the same at every restart, and how long
// it has done so by the machine's clock.
struct LastingError {
  int code = 0;
  std::string file;
  double lasted_s = 0;
  double seenAt_s = -1;  // time of day of its last coming
};

void NoteStartUpError(LastingError* lasting, const RunTimeError& error) {
  double now_s = machine::DosTimeOfDay();
  if (lasting->seenAt_s >= 0 && error.code == lasting->code && error.file == lasting->file) {
    // The time of day starts again at midnight: an earlier time is the
    // next day's.
    double since_s = now_s - lasting->seenAt_s;
    lasting->lasted_s += since_s < 0 ? since_s + kSecondsPerDay : since_s;
  } else {
    *lasting = LastingError{error.code, error.file, 0, 0};
  }
  lasting->seenAt_s = now_s;
}

// What the error screen says under the error once it has lasted: the file
// at fault and how a fresh one is laid down (zymmenu lays down the files
// that are missing when it starts).
std::vector<std::string> LastingErrorNote(const LastingError& lasting) {
  if (lasting.file.empty() || lasting.lasted_s < kLastingError_s) return {};
  int minutes = static_cast<int>(lasting.lasted_s / kSecondsPerMinute);
  return {lasting.file + " has failed (Error " + std::to_string(lasting.code) + ") for " +
              std::to_string(minutes) + " minutes on end.",
          "For a fresh one: move it away, press Ctrl+C here to end the session,",
          "and start zymmenu again."};
}

// Runs one entry point and says which comes next.
Next Run(SessionState& s, ProbeCache& probes, Next next) {
  switch (next) {
    case Next::RedrawAll: return RedrawAll(s);
    case Next::RedrawWorkArea: return RedrawWorkArea(s);
    case Next::RedrawLists: return RedrawLists(s);
    case Next::MainLoop: return MainLoop(s, probes);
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

bool ErrorRestart(int code, const std::vector<std::string>& note) {
  machine::VideoSetTextMode();
  machine::VideoSetTextColour(kTextModeBlack, kTextModeGrey);
  // A number prints with a blank (or its sign) before it and a blank after.
  PrintLine("Error Number " + FormatNumber(code) + " ");
  for (const std::string& line : note) PrintLine(line);
  bool closed = false;
  std::string key = machine::DosWaitForKeyOrClose(kMessageWait_s, &closed);
  machine::DosAbandonAllFiles();
  return closed || key == kControlC || key == kControlBreak;
}

int RunLauncher() {
  // Starts in a row that failed before their first complete main screen.
  int failedStarts = 0;
  LastingError lasting;
  for (;;) {
    bool mainScreenShown = false;  // the lists drawn, the main loop entered
    RunTimeError error{machine::kOk};
    try {
      SessionState s;
      // The hardware room's own state, made afresh with the session's.
      ProbeCache probes;
      // A failure that happened once comes up with the remembered group
      // again; one that repeats leaves it aside, so that the menu can be
      // reached.
      s.skipRememberedGroup = failedStarts >= 2;
      Next next = StartUp(s);
      while (next != Next::EndProgram) {
        mainScreenShown = mainScreenShown || next == Next::MainLoop;
        next = Run(s, probes, next);
      }
      machine::DosEndProgram();
      return 0;
    } catch (const RunTimeError& met) {
      error = met;
    } catch (const ExitScriptUnwritten& unwritten) {
      machine::DosAbandonAllFiles();
      machine::VideoSetTextMode();
      return unwritten.code;
    } catch (const std::bad_alloc&) {
      error = RunTimeError{machine::kErrorOutOfMemory};
    } catch (const std::exception&) {
      // A library's failure is a run-time error like any other: the menu
      // starts over rather than end.
      error = RunTimeError{machine::kErrorIllegalFunction};
    }
    failedStarts = mainScreenShown ? 0 : failedStarts + 1;
    if (mainScreenShown)
      lasting = LastingError{};
    else
      NoteStartUpError(&lasting, error);
    if (ErrorRestart(error.code, LastingErrorNote(lasting))) {
      machine::DosEndSession();
      return 0;
    }
  }
}

}  // namespace zym
