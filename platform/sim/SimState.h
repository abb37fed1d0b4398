// Everything the simulated machine holds during one scenario. Private to
// platform/sim/: the launcher sees only Machine.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "dos/DosFiles.h"
#include "dos/DosPath.h"
#include "platform/common/CloseRequest.h"
#include "platform/common/FrameBuffer.h"
#include "platform/common/MouseDriver.h"
#include "platform/sim/SimMachine.h"

namespace sim {

constexpr int kTextModeColumns = 80;
constexpr int kTextModeRows = 25;
constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerDay = 86400 * kMsPerSecond;

// Thrown out of a poll to stop a launcher that is still running when the
// script is used up. The launcher catches only its own RunTimeError.
struct StopScenario {};

enum class CommandKind { Wait, Move, Press, Release, Keys, Clock, Fail, Close, Shot };
enum class FileOp { Open, Read, Write };

struct ScriptCommand {
  CommandKind kind = CommandKind::Wait;
  int line = 0;               // script line number, from 1
  std::int64_t a = 0, b = 0;  // wait ms, x/y, buttons, clock ms, fail code
  FileOp op = FileOp::Open;
  std::string text;               // shot name, fail name
  std::vector<std::string> keys;  // DOS key codes of key and type
};

struct Fault {
  FileOp op;
  std::string name;
  int code;
  // Matching operations that still succeed before this one fails (the
  // script's fail command: 0, the next one). Tests that sweep every
  // operation of a session arm the later ones this way.
  int skip = 0;
};

struct TextScreen {
  std::array<std::uint8_t, kTextModeColumns * kTextModeRows> cells{};
  int row = 1, column = 1;  // from 1
  int foreground = 7, background = 0;
};

// Where the cell in row r, column c (both from 0) of the text screen sits
// in its cells, for cells on the screen.
constexpr std::size_t TextCellIndex(int r, int c) {
  return static_cast<std::size_t>(r * kTextModeColumns + c);
}

struct VirtualClock {
  std::int64_t now_ms = 0;  // since 01-01-1970 00:00:00
  std::int64_t textSecond = -1;
  std::string timeText;  // "hh:mm:ss" of textSecond
  std::int64_t textDay = -1;
  std::string dateText;  // "mm-dd-yyyy" of textDay
};

struct ScriptRun {
  std::vector<ScriptCommand> commands;
  std::size_t next = 0;
  std::int64_t waitRemaining_ms = 0;  // of the wait in progress
  bool usedUp = false;
  // Outside a scenario (a test calling the machine directly) the clock
  // still moves but nothing is scripted and nothing stops.
  bool active = false;
};

struct SimMachineState {
  machine::FrameBuffer frame;
  bool graphics = false;
  TextScreen text;
  std::vector<std::string> console;  // code page 437 lines
  std::string consoleLine;
  bool consoleLineOpen = false;
  machine::MouseDriver mouse;
  VirtualClock clock;
  ScriptRun script;
  std::deque<std::string> keys;
  machine::CloseRequest close;
  std::vector<Fault> faults;
  machine::DosDriveTable drives;
  machine::DosFileTable files;
  std::vector<std::string> events;
  std::vector<Shot> shots;
  std::string outDir;
  std::string shotError;  // the first shot that could not be written
};

// The machine of the scenario running now (a fresh default one before the
// first and between scenarios).
SimMachineState& Sim();
// Starts a fresh machine, discarding the previous one.
SimMachineState& ResetSim();

// Appends "HH:MM:SS.mmm what" to the event log at the current virtual time.
void LogEvent(const std::string& what);

}  // namespace sim
