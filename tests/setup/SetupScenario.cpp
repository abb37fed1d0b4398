/*
 * Lays down a menu directory on a temporary drive, runs the launcher there under a script, and
 * reads labels and lamp colours back from its shots. MenuDrive's constructor writes the files that
 * RunMenu then runs on, so settings must be given before the run. The click, label and lamp
 * positions of a setup row all derive from the same k and must move together.
 */
#include "tests/setup/SetupScenario.h"

#include "files/MenuFiles.h"
#include "tests/support/MenuRecords.h"

namespace setup_test {

const char* const kOpenSetup = "click 250 35\nwait 0.5\n";

std::string OpenSetupTyping(const std::string& password) {
  return "click 250 35\nwait 0.5\ntype " + password + "\nkey Enter\nwait 0.5\n";
}

std::string ClickRow(int k) { return "click 150 " + std::to_string(155 + 16 * k) + "\n"; }

MenuDrive::MenuDrive(const Settings* settings) {
  std::vector<std::string> groups = {zymtest::GroupRecord("Zymware")};
  groups.resize(15, zymtest::GroupRecord("", "0"));
  zymtest::WriteRecords(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, groups);
  if (settings != nullptr) zymtest::WriteBytes(SettingsPath(), SettingsFileBytes(*settings));
}

std::string MenuDrive::Record(int n) const {
  return zymtest::ReadRecord(SettingsPath(), zym::kSettingsRecordLength, n);
}

std::string SettingsFileBytes(const Settings& settings) {
  // The map is ordered, so its last key is the highest record number; empty settings give an empty
  // file.
  int last = settings.empty() ? 0 : settings.rbegin()->first;
  std::string file;
  for (int n = 1; n <= last; ++n) {
    auto it = settings.find(n);
    // Gaps are filled with zero bytes to keep later records at their offsets: with only 2 and 4
    // given, records 1 and 3 are zeros.
    file += it == settings.end() ? std::string(zym::kSettingsRecordLength, '\0')
                                 : SettingsRecordBytes(it->second);
  }
  return file;
}

std::string SettingsRecordBytes(const std::string& text) {
  return zymtest::RecordBytes(zym::kSettingsRecordLength, text);
}

std::string RecordOf(const std::string& fileBytes, int n) {
  // Records count from 1, so record 1 starts at offset 0.
  std::size_t from = static_cast<std::size_t>((n - 1) * zym::kSettingsRecordLength);
  return from >= fileBytes.size() ? "" : fileBytes.substr(from, zym::kSettingsRecordLength);
}

sim::Result RunMenu(const MenuDrive& drive, const std::string& script, const std::string& clock) {
  sim::Options options;
  options.clock = clock;
  return zymtest::Run(drive.c, script, options);
}

std::string RowLabel(const sim::Shot& shot, int k) {
  return zymtest::Cells(shot, 20 + 2 * k, 11, 20);
}

int RowLamp(const sim::Shot& shot, int k) { return shot.ColourAt(55, 154 + 16 * k); }

bool SetupIsOpen(const sim::Shot& shot) {
  return zymtest::Cells(shot, 17, 7, 13) == "Program Setup";
}

CommandLamps CommandLampColours(const sim::Shot& shot) {
  auto lamp = [&](int x, int y) { return shot.ColourAt(x + 15, y + 7); };
  // The order must follow the fields of CommandLamps; maintenance is the fifth, read at pixel 180,
  // 50.
  return {lamp(10, 27), lamp(10, 43), lamp(10, 59), lamp(165, 27), lamp(165, 43), lamp(320, 59)};
}

}  // namespace setup_test
