// A small installed menu for the scenarios that leave the main screen: the
// launch, the exits and the screen saver share it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/MenuRecords.h"
#include "tests/support/ZymTest.h"

namespace menu_fixture {

// What the interpreter would run next if the launcher left it alone.
inline const std::string kOldScript = "ZYMSHELL\r\nOLDPROG\r\n";

using zym::PadRight;

struct Settings {
  std::string autoDate = "OFF";
  std::string memory = "OFF";
  std::string column = "DATE";
  std::string screenSavers = "OFF";
  std::string passwordDos = "OFF";
  std::string dosPassword;  // settings record 8, as stored
};

inline std::string FreeProgramText() { return std::string(21, ' ') + "0"; }

// ZYMMENU.DAT with group 1 and `groups` in use, the settings, and the old
// launch script.
inline void LayDownMenu(const zymtest::TempDrive& c, const Settings& s,
                        const std::vector<int>& groups) {
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength,
                        zymtest::GroupDirectory(groups));
  zymtest::WriteRecords(c.Menu("ZYMMENU.CFG"), zym::kSettingsRecordLength,
                        {"", s.autoDate, s.memory, s.column, s.screenSavers, "OFF", s.passwordDos,
                         s.dosPassword, ""});
  zymtest::WriteBytes(c.Menu("ZYMMENU.BAT"), kOldScript);
}

inline void WriteLastGroup(const zymtest::TempDrive& c, const std::string& text) {
  zymtest::WriteRecords(c.Menu("Memory.zym"), zym::kLastGroupRecordLength, {text});
}

// Script lines that click the middle of a list row (1 to 15).
inline std::string ClickGroupRow(int row) {
  return "click 100 " + std::to_string(92 + 16 * row) + "\nwait 0.5\n";
}
inline std::string ClickProgramRow(int row) {
  return "click 400 " + std::to_string(92 + 16 * row) + "\nwait 0.5\n";
}

// The command buttons' hit regions.
inline const std::string kClickEndOfSession = "click 100 35\nwait 0.5\n";
inline const std::string kClickExitToDos = "click 100 51\nwait 0.5\n";
inline const std::string kClickDosShell = "click 100 67\nwait 0.5\n";

inline bool ConsoleHas(const sim::Result& r, const std::string& line) {
  for (const std::string& l : r.console)
    if (l == line) return true;
  return false;
}

}  // namespace menu_fixture
