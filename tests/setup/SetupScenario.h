// The setup screen's scenarios: a menu directory with a settings file of
// the test's choosing, the places of the screen's lamps, script pieces.
#pragma once

#include <map>
#include <string>

#include "tests/support/ZymTest.h"

namespace setup_test {

// Settings records by number (2 to 9); records not given stay empty.
using Settings = std::map<int, std::string>;

// Drive C: with C:\ZYM\MENU holding the group directory (group 1 in use,
// 2 to 15 free) and, unless `settings` is nullptr, ZYMMENU.CFG holding
// exactly the given records.
struct MenuDrive {
  explicit MenuDrive(const Settings* settings);
  zymtest::TempDrive c;
  std::string SettingsPath() const { return c.Menu("ZYMMENU.CFG"); }
  std::string SettingsBytes() const { return zymtest::ReadBytes(SettingsPath()); }
  std::string Record(int n) const;  // the text of settings record n
};

// The bytes of a settings file holding exactly `settings`, up to its last
// record; and of one settings record.
std::string SettingsFileBytes(const Settings& settings);
std::string SettingsRecordBytes(const std::string& text);
// The 30 bytes of record n of a settings file's bytes ("" beyond the end).
std::string RecordOf(const std::string& fileBytes, int n);

// Runs the launcher on `drive` under `script`, the clock starting at `clock`.
sim::Result RunMenu(const MenuDrive& drive, const std::string& script,
                    const std::string& clock = "01-01-2000 08:00:00");

// The label of setup row k as shown; the colour of its lamp.
std::string RowLabel(const sim::Shot& shot, int k);
int RowLamp(const sim::Shot& shot, int k);
bool SetupIsOpen(const sim::Shot& shot);

struct CommandLamps {
  int endOfSession, exitToDos, dosShell, configuration, maintenance, hardware;
};
CommandLamps CommandLampColours(const sim::Shot& shot);

// Script pieces: a click on the main screen's "Configuration" and the time
// for the screen to come up; the same behind the configuration password;
// a click on setup row k (0 to 6).
extern const char* const kOpenSetup;
std::string OpenSetupTyping(const std::string& password);
std::string ClickRow(int k);

}  // namespace setup_test
