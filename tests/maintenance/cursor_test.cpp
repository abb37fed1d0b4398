// Where the mouse cursor is visible while maintenance waits: on the screens
// that take clicks, and in the title entry of "Modify Program", whose
// dialog shows the cursor itself; every other entry and the drive key run
// with the cursor hidden.
#include <gtest/gtest.h>

#include "tests/maintenance/MaintenanceFixture.h"

namespace maint {
namespace {

// The clock is set to 09:00:00 while the screen waits; a second later the
// cursor's state is whatever the last cursor event before then left.
const std::string kMark = "clock 01-01-2000 09:00:00\nwait 1.5\n";
constexpr std::int64_t kProbe_ms = 9 * 3600 * 1000 + 1000;

bool CursorShownAt(const sim::Result& r, std::int64_t t_ms) {
  bool shown = false;
  for (const std::string& line : r.events) {
    if (zymtest::EventTime_ms(line) > t_ms) break;
    if (line.find("cursor shown") != std::string::npos) shown = true;
    if (line.find("cursor hidden") != std::string::npos) shown = false;
  }
  return shown;
}

TEST(MaintenanceCursor, IsShownOnClickScreensAndHiddenInEntriesButTheModifiedTitle) {
  const std::string toAddFields = kAddProgram + PickSlot(2);
  const std::string toDialog = kModifyProgram + PickSlot(2) + PickSlot(1);
  struct Case {
    const char* what;
    std::string script;  // from the menu to the waiting screen
    bool shown;
  } cases[] = {
      {"menu", "", true},
      {"group list", kModifyGroup, true},
      {"program list", kModifyProgram + PickSlot(2), true},
      {"modify dialog", toDialog, true},
      {"menu after an added program",
       toAddFields + Type("T") + "type c\nwait 0.3\n" + Type("D") + Type("P") + Type(""), true},
      {"new group name", kAddGroup, false},
      {"rename", kModifyGroup + PickSlot(2), false},
      {"added title", toAddFields, false},
      {"added drive", toAddFields + Type("T"), false},
      {"added password", toAddFields + Type("T") + "type c\nwait 0.3\n" + Type("D") + Type("P"),
       false},
      {"modified title", toDialog + DialogButton(0), true},
      {"modified drive", toDialog + DialogButton(1), false},
      {"modified directory", toDialog + DialogButton(2), false},
      {"modified command", toDialog + DialogButton(3), false},
      {"modified password", toDialog + DialogButton(5), false},
      {"dialog after a modified title", toDialog + DialogButton(0) + Type("X"), true},
  };
  for (const Case& c : cases) {
    Menu m(Directory({2}));
    m.WritePrograms('2', {zymtest::ProgramRecord({.title = "P"})});
    sim::Result r = m.Run(kOpenMaintenance + c.script + kMark);
    EXPECT_EQ(CursorShownAt(r, kProbe_ms), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace maint
