// An installed menu for the maintenance scenarios, and the script lines
// that click the maintenance screens' buttons.
#pragma once

#include <string>
#include <vector>

#include "tests/support/Lamps.h"
#include "tests/support/MenuRecords.h"
#include "tests/support/ZymTest.h"

namespace maint {

// Colours as the shot shows them (after the palette).
constexpr int kShownBlack = 0;  // attribute 4
constexpr int kShownBlue = 1;
constexpr int kShownGrey = 7;
using namespace zymtest::lamp;  // kGreen, kCyan, kRed, kYellow

using zym::PadRight;

// 15 group records: "Zymware" in use in slot 1, the slots listed in use
// with the name "Group n", every other slot free.
inline std::vector<std::string> Directory(const std::vector<int>& used) {
  return zymtest::GroupDirectory(used);
}

struct Menu {
  zymtest::TempDrive c;

  explicit Menu(const std::vector<std::string>& directory, const std::string& column = "DATE") {
    zymtest::WriteRecords(Dat(), zym::kGroupDirectoryRecordLength, directory);
    zymtest::WriteRecords(c.Menu("ZYMMENU.CFG"), zym::kSettingsRecordLength,
                          {"", "OFF", "OFF", column, "ON", "OFF", "OFF", "", ""});
    zymtest::WriteBytes(c.Menu("ZYMMENU.BAT"), "ZYMSHELL\r\n");
  }

  std::string Dat() const { return c.Menu("ZYMMENU.DAT"); }
  std::string GroupFile(char digit) const { return c.Menu(std::string("ZYMMENU.MN") + digit); }
  std::string Group(int n) const {
    return zymtest::ReadRecord(Dat(), zym::kGroupDirectoryRecordLength, n);
  }
  std::string Program(char digit, int n) const {
    return zymtest::ReadRecord(GroupFile(digit), zym::kGroupFileRecordLength, n);
  }
  void WritePrograms(char digit, const std::vector<std::string>& records) const {
    zymtest::WriteRecords(GroupFile(digit), zym::kGroupFileRecordLength, records);
  }
  sim::Result Run(const std::string& script) const { return zymtest::Run(c, script); }
};

inline std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// From start-up into the maintenance menu.
inline const std::string kOpenMaintenance = "wait 1\nclick 250 51\nwait 0.5\n";

// Menu buttons, top to bottom (0 "Add a Group" .. 6 "Return to Main").
inline std::string MenuButton(int k) { return "click " + At(300, 155 + 16 * k) + "\nwait 0.5\n"; }
inline const std::string kAddGroup = MenuButton(0);
inline const std::string kModifyGroup = MenuButton(1);
inline const std::string kDeleteGroup = MenuButton(2);
inline const std::string kAddProgram = MenuButton(3);
inline const std::string kModifyProgram = MenuButton(4);
inline const std::string kDeleteProgram = MenuButton(5);
inline const std::string kReturnToMain = MenuButton(6);

// The middle of a list screen slot's button (1 to 15), and "Cancel".
inline int SlotX(int slot) { return slot <= 8 ? 200 : 430; }
inline int SlotY(int slot) { return slot <= 8 ? 139 + 16 * slot : 11 + 16 * slot; }
inline std::string PickSlot(int slot) {
  return "click " + At(SlotX(slot), SlotY(slot)) + "\nwait 0.5\n";
}
inline const std::string kCancel = "click 430 267\nwait 0.5\n";

// The "Modifying a Program" dialog's buttons (0 "Program" .. 7 "Quit").
inline std::string DialogButton(int k) { return "click " + At(230, 155 + 16 * k) + "\nwait 0.5\n"; }

// Typing into an entry field and ending it.
inline std::string Type(const std::string& text) {
  return (text.empty() ? std::string() : "type " + text + "\n") + "key Enter\nwait 0.3\n";
}

inline std::string Shot(const std::string& name) { return "shot " + name + "\n"; }

// The lamp colour of a list screen slot, of a menu button, of a top-frame
// command button.
inline int SlotLamp(const sim::Shot& s, int slot) {
  return s.ColourAt(slot <= 8 ? 115 : 349, (slot <= 8 ? 131 + 16 * slot : 3 + 16 * slot) + 7);
}
inline int MenuLamp(const sim::Shot& s, int k) { return s.ColourAt(245, 147 + 16 * k + 7); }
inline int CancelLamp(const sim::Shot& s) { return s.ColourAt(349, 259 + 7); }

}  // namespace maint
