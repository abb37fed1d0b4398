// A menu installation laid down on a temporary drive for main screen tests.
#pragma once

#include <string>
#include <vector>

#include "tests/support/MenuRecords.h"
#include "tests/support/ZymTest.h"

namespace mainscreen {

// Settings records 2 to 7 in order (record 1 is never used).
inline void WriteSettings(const zymtest::TempDrive& c, const std::string& autoDate,
                          const std::string& memory, const std::string& column,
                          const std::string& savers, const std::string& pwConfig,
                          const std::string& pwDos) {
  zymtest::WriteRecords(c.Menu("ZYMMENU.CFG"), zym::kSettingsRecordLength,
                        {"", autoDate, memory, column, savers, pwConfig, pwDos});
}

// Group 1 in use and slots 2 to 15 free, as installed.
inline std::vector<std::string> InstalledGroups() {
  std::vector<std::string> g{zymtest::GroupRecord("Zymware")};
  for (int n = 2; n <= 15; ++n) g.push_back(zymtest::GroupRecord("", "0"));
  return g;
}

// The lamp bar of a button whose top-left corner is (x, y).
inline int Lamp(const sim::Shot& s, int x, int y) { return s.ColourAt(x + 10, y + 6); }
inline int GroupLamp(const sim::Shot& s, int n) { return Lamp(s, 10, 16 * n + 83); }
inline int ProgramLamp(const sim::Shot& s, int n) { return Lamp(s, 330, 16 * n + 83); }

}  // namespace mainscreen
