// The launcher's program-wide state: one instance for the whole run,
// discarded and made afresh by an error restart.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/RecordFile.h"
#include "platform/Machine.h"

namespace zym {

constexpr int kListRows = 15;

// How long the main screen waits without mouse movement before the
// screen saver (IdleDeadline below).
constexpr int kIdlePeriod_s = 120;

// The pair of register blocks for mouse driver calls made outside the
// toolkit (reset, read, range, and the loops' own hide and show).
struct MouseRegisters {
  machine::RegisterBlock in;
  machine::RegisterBlock out;
};

struct SessionState {
  std::int16_t CurrentGroup = 0;
  std::string AutoDate;
  std::string Memory;
  std::string ProgramColumn;
  std::string ScreenSavers;
  std::string PasswordConfig;
  std::string PasswordDos;
  std::int32_t IdleDeadline = 0;  // whole seconds since midnight
  std::int16_t LastMouseX = 0;
  std::int16_t LastMouseY = 0;
  std::string ClockText;
  std::int16_t SelectedRow = 0;
  std::string ProgramPassword;
  bool PasswordConfirmed = false;

  // Per-row values of the list drawn last (entries 1 to 15 used).
  std::array<std::string, kListRows + 2> RowRecord;
  std::array<std::string, kListRows + 2> RowName;
  std::array<std::int16_t, kListRows + 2> RowInUse{};
  std::array<std::string, kListRows + 2> RowDate;
  std::array<std::int16_t, kListRows + 2> RowCount{};

  MouseRegisters mouseRegisters;

  // The main screen takes no click until the left button has been up since
  // a screen of its own closed: that screen's last press is not a click
  // here ("OK" of the hardware report lies over program row 15).
  bool mainScreenWaitsForRelease = false;

  // Set by the dispatcher when the two previous starts each ended in a
  // run-time error before their first complete main screen: this start
  // leaves LastGroupFile aside, so that a remembered group whose file cannot
  // be read does not fail every start and keep maintenance out of reach.
  bool skipRememberedGroup = false;

  // The two files that stay open while the launcher runs.
  RecordFile GroupDirectory;
  RecordFile SettingsFile;
};

}  // namespace zym
