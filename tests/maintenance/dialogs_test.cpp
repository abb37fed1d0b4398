// The maintenance dialogs as drawn: the six prompt dialogs, the list
// screen, and the top frame left as the menu lit it.
#include <gtest/gtest.h>

#include "tests/maintenance/MaintenanceFixture.h"

namespace maint {
namespace {

// Checks six lamps of the frame above the dialogs: one yellow, five red. Each pair is a lamp's
// corner, and adding 15 and 7 gives a point inside it. The text passed in names the case when a
// check fails.
void ExpectTopFrameAsTheMenuLitIt(const sim::Shot& s, const std::string& what) {
  EXPECT_EQ(s.ColourAt(165 + 15, 43 + 7), kYellow) << what;
  for (auto [x, y] : {std::pair{10, 27}, {10, 43}, {10, 59}, {165, 27}, {320, 59}})
    EXPECT_EQ(s.ColourAt(x + 15, y + 7), kRed) << what << " " << x << "," << y;
}

// The colour of the first glyph pixel of a text: the leftmost set pixel of
// the first cell's rows.
int TextColour(const sim::Shot& s, int row, int column) {
  // Rows and columns count from 1 and a cell is 8 by 8 pixels, so row 20, column 32 covers y 152
  // to 159 and x 248 to 255. The scan takes the top pixel row first and goes from left to right.
  for (int y = 8 * (row - 1); y < 8 * row; ++y)
    for (int x = 8 * (column - 1); x < 8 * column; ++x)
      if (s.ColourAt(x, y) != kShownGrey) return s.ColourAt(x, y);
  // A blank cell gives the background grey, so a comparison with black or blue also fails when the
  // text is missing.
  return kShownGrey;
}

TEST(PromptDialogs, ShowTheirThreeLinesInPlace) {
  // The column counts from 1. The row is not stored, as it follows from the line's place in the
  // dialog: 20, 21 or 22.
  struct Line {
    const char* text;
    int column;
  };
  struct Case {
    const char* name;
    std::string script;  // from the menu to the dialog
    Line line1, line2, example;
  };
  Menu m(Directory({2}));
  // The "main program" case has to pick program 1, so that slot must be in use.
  m.WritePrograms('2', {zymtest::ProgramRecord({.title = "P"})});
  // Every script stops while its dialog is still waiting for input, so no operation is completed
  // and all cases can share one Menu.
  const Case cases[] = {
      {"new group",
       kAddGroup,
       {"Enter the new", 32},
       {"Name for this group", 30},
       {"EX: DOS Utilities", 28}},
      {"rename",
       kModifyGroup + PickSlot(2),
       {"Enter the New Name", 30},
       {"for this Group", 32},
       {"EX: Disk Utilities", 28}},
      {"title",
       kAddProgram + PickSlot(2),
       {"Enter of this", 30},
       {"program.", 33},
       {"EX: Pirate Quest V2.1", 28}},
      {"drive",
       kAddProgram + PickSlot(2) + Type("T"),
       {"Select the proper", 31},
       {"Hard Drive", 33},
       {"EX: C or D", 33}},
      {"directory",
       kAddProgram + PickSlot(2) + Type("T") + "type c\nwait 0.3\n",
       {"Enter the Name of", 30},
       {"Directory", 33},
       {"EX: GAMES\\APOGEE", 30}},
      {"main program",
       kModifyProgram + PickSlot(2) + PickSlot(1) + DialogButton(3),
       {"Enter the Name of", 30},
       {"Main Program", 33},
       {"EX: PIRATE /APG1", 30}},
  };
  for (const Case& c : cases) {
    sim::Result r = m.Run(kOpenMaintenance + c.script + Shot("dialog"));
    const sim::Shot& s = zymtest::ShotNamed(r, "dialog");
    // Measures the bytes of the text, which equals its width in cells because the texts in this
    // table are plain ASCII.
    auto len = [](const char* t) { return static_cast<int>(std::string(t).size()); };
    EXPECT_EQ(zymtest::Cells(s, 20, c.line1.column, len(c.line1.text)), c.line1.text) << c.name;
    EXPECT_EQ(zymtest::Cells(s, 21, c.line2.column, len(c.line2.text)), c.line2.text) << c.name;
    EXPECT_EQ(zymtest::Cells(s, 22, c.example.column, len(c.example.text)), c.example.text)
        << c.name;
    EXPECT_EQ(TextColour(s, 20, c.line1.column), kShownBlack) << c.name;
    EXPECT_EQ(TextColour(s, 22, c.example.column), kShownBlue) << c.name;
    // The raised panel and nothing of the screen before it.
    EXPECT_TRUE(zymtest::AreaIs(s, 0, 88, 199, 349, kShownBlue)) << c.name;
    // Together with the check on the left, this leaves only x 200 to 400 for the panel. Anything
    // left over from the menu or a list on either side would break the blue.
    EXPECT_TRUE(zymtest::AreaIs(s, 401, 88, 639, 349, kShownBlue)) << c.name;
    // The first column right of the blue area belongs to the panel and is black at this height.
    EXPECT_EQ(s.ColourAt(200, 135), kShownBlack) << c.name;
    ExpectTopFrameAsTheMenuLitIt(s, c.name);
  }
}

TEST(SelectionScreen, ShowsAllSixteenButtonsWhateverIsInUse) {
  // The slots are chosen for their places: 2 in the left column, 9 at the top of the right one and
  // 15 at its end, just above Cancel.
  Menu m(Directory({2, 9, 15}));
  sim::Result r = m.Run(kOpenMaintenance + kModifyGroup + Shot("list"));
  const sim::Shot& s = zymtest::ShotNamed(r, "list");
  for (int slot = 1; slot <= 15; ++slot) {
    bool used = slot == 2 || slot == 9 || slot == 15;
    EXPECT_EQ(SlotLamp(s, slot), used ? kGreen : kRed) << slot;
  }
  EXPECT_EQ(CancelLamp(s), kGreen);
  EXPECT_EQ(zymtest::Cells(s, 34, 47, 6), "Cancel");
  EXPECT_EQ(zymtest::Cells(s, 20, 18, 7), "Zymware");
  EXPECT_EQ(zymtest::Cells(s, 20, 47, 7), "Group 9");
  // Each slot takes two text rows, and the right column begins with slot 9 at row 20, so slot 15
  // stands at 20 + 2 * 6 = 32 and Cancel at 34.
  EXPECT_EQ(zymtest::Cells(s, 32, 47, 8), "Group 15");
  // Names of groups are blue, in both columns; the prompt and the word Cancel are black.
  EXPECT_EQ(TextColour(s, 22, 18), kShownBlue);
  EXPECT_EQ(TextColour(s, 15, 25), kShownBlack);
  EXPECT_EQ(TextColour(s, 20, 47), kShownBlue);
  EXPECT_EQ(TextColour(s, 34, 47), kShownBlack);
  EXPECT_TRUE(zymtest::AreaIs(s, 0, 88, 79, 349, kShownBlue));
  EXPECT_TRUE(zymtest::AreaIs(s, 0, 301, 639, 349, kShownBlue));
  ExpectTopFrameAsTheMenuLitIt(s, "list");
}

TEST(ModifyDialog, ClearsTheScreenBelowTheTopFrame) {
  Menu m(Directory({2}));
  m.WritePrograms('2', {zymtest::ProgramRecord({.title = "P"})});
  sim::Result r =
      m.Run(kOpenMaintenance + kModifyProgram + PickSlot(2) + PickSlot(1) + Shot("dialog"));
  const sim::Shot& s = zymtest::ShotNamed(r, "dialog");
  // The blue begins at y 88, right below the top frame, and must be unbroken to the left of the
  // dialog and beneath it.
  EXPECT_TRUE(zymtest::AreaIs(s, 0, 88, 139, 349, kShownBlue));
  EXPECT_TRUE(zymtest::AreaIs(s, 0, 290, 639, 349, kShownBlue));
  EXPECT_EQ(TextColour(s, 17, 30), kShownBlue);
  EXPECT_EQ(TextColour(s, 20, 25), kShownBlack);
  // Every value in black at column 41.
  for (int row = 20; row <= 32; row += 2)
    if (row != 30) {
      // Six rows are checked, from 20 to 32 without 30. Each needs a character in column 41, since
      // a blank cell would give grey.
      EXPECT_EQ(TextColour(s, row, 41), kShownBlack) << row;
    }
  ExpectTopFrameAsTheMenuLitIt(s, "dialog");
}

}  // namespace
}  // namespace maint
