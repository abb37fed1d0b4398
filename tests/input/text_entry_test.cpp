// The three text entry fields, run on the simulated machine: a small
// program sets the display up as the launcher does and calls one field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "input/TextEntry.h"
#include "platform/sim/SimMachine.h"
#include "session/Launcher.h"
#include "tests/support/Lamps.h"
#include "tests/support/ZymTest.h"

namespace zym {
namespace {

// Plays scripted keys into one entry field at a time and checks the text it gives back, the bells
// it rings and the cells it draws. A test fills a FieldCall, RunField starts FieldProgram on the
// simulated machine, and the answer returns in the same FieldCall while the Result carries shots
// and events. A field returns only on Enter, so a script without it leaves the field waiting and
// only the Result is of use. Each field sits at the same row and column, which the cell helpers
// below count on.
constexpr int kRow = 10;
constexpr int kColumn = 10;
using zymtest::lamp::kCyan;
using zymtest::lamp::kYellow;
// Grey is the ground of the field: a cleared cell shows nothing else.
constexpr int kBlack = 0, kGrey = 7;
// One cell on the screen but three bytes in UTF-8, so the length of an expected string is not its
// number of cells.
const std::string kFullBlock = "\u2588";

// ScriptNew and ScriptEdit: the fields whose text reaches the launch script.
enum class Kind { New, Edit, Secret, ScriptNew, ScriptEdit };

// What the field program is asked to do and what it gave back.
struct FieldCall {
  Kind kind = Kind::New;
  // Handed to the field apart from the text, and the two may differ: the tests below edit "abc"
  // and "AB CDEFGHIJ" with a length of 8.
  int length = 8;
  std::string text{};  // EditText's input
  std::string result{};
  // Tells a field that gave back an empty text from one still waiting for Enter, as `result` is
  // empty in both cases.
  bool returned = false;
};

int FieldProgram(FieldCall* call) {
  InitDisplay();
  // The field works on a copy, so `text` keeps the input and `result` is filled only after the
  // field has returned.
  std::string text = call->text;
  switch (call->kind) {
    case Kind::New: EnterNewText(call->length, kRow, kColumn, text); break;
    case Kind::Edit: EditText(call->length, kRow, kColumn, text); break;
    case Kind::Secret: EnterSecretText(call->length, kRow, kColumn, text); break;
    case Kind::ScriptNew:
      EnterNewText(call->length, kRow, kColumn, text, FieldBytes::ScriptSafe);
      break;
    case Kind::ScriptEdit:
      EditText(call->length, kRow, kColumn, text, FieldBytes::ScriptSafe);
      break;
  }
  call->result = text;
  call->returned = true;
  // Becomes the status of the run, which tells a finished program from a script that ran out
  // first.
  return 0;
}

// Runs the field program on `call`, which gets the field's answer.
sim::Result RunField(FieldCall* call, const std::string& script, const sim::Options& options = {}) {
  // The program holds only the pointer, so `call` must outlive the run.
  return sim::RunScenario(options, script, [call] { return FieldProgram(call); });
}

// The same where only the screen matters.
sim::Result RunField(Kind kind, const std::string& script, const std::string& editText = "",
                     int length = 8) {
  // The values go by position: a changed order of FieldCall's members has to be followed here. The
  // answer is dropped with this local call.
  FieldCall call{kind, length, editText, "", false};
  return RunField(&call, script);
}

// The colours that the 8 x 8 cell at position p of the field shows.
std::set<int> CellColours(const sim::Shot& shot, int p) {
  // A cell with a letter gives two colours, ink and ground, while a blank or a full block gives
  // one. Comparing the whole set therefore also catches stray pixels.
  std::set<int> colours;
  // Rows, columns and p count from 1 and pixels from 0. For p = 1 at column 10 and row 10 the cell
  // starts at x = 8 * 9 = 72 and y = 72; p = 3 starts at x = 88.
  int x0 = 8 * (kColumn + p - 2), y0 = 8 * (kRow - 1);
  for (int y = y0; y < y0 + 8; ++y)
    for (int x = x0; x < x0 + 8; ++x) colours.insert(shot.ColourAt(x, y));
  return colours;
}

std::string FieldCells(const sim::Shot& shot, int count = 8) {
  // `count` may reach past the field's length, which shows what is drawn behind it.
  return zymtest::Cells(shot, kRow, kColumn, count);
}

// --- The key table ---------------------------------------------------------

struct KeyCase {
  const char* what;
  Kind kind;
  std::string script;
  // The whole text with its padding blanks, compared byte by byte, zero bytes included.
  std::string result{};
  int bells;
};

class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, GivesTheTextAndBeeps) {
  const KeyCase& c = GetParam();
  // Every kind starts with the same text. The new and secret fields must drop it, so Enter at once
  // gives eight blanks there and "ABCDEFGH" only from the edit field.
  FieldCall call{.kind = c.kind, .text = "ABCDEFGH"};
  // The rows leave out Enter because it is added here.
  sim::Result r = RunField(&call, c.script + "key Enter\nwait 0.1\n");
  // Stops here if the field did not return, since `result` would then say nothing about the keys.
  ASSERT_TRUE(call.returned) << c.what;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(call.result, c.result) << c.what;
  EXPECT_EQ(zymtest::CountEvents(r, "bell"), c.bells) << c.what;
}

// After "abcdefg" the cursor is on position 8: Right wraps it to 1 with a bell, and "X" then gives
// "Xbcdefg ". Typing an eighth letter wraps too, but silently. A byte refused by a script field
// rings once and leaves the cursor in place, so "a", F1, Alt-X, "b" gives "ab" and two bells. A
// line feed would split a line of the script, and Ctrl Z is the DOS end-of-file mark; Escape and
// 0x1F are still stored. Literals holding a zero byte need an explicit length.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyTable,
    testing::Values(
        KeyCase{"Enter at once, new", Kind::New, "", "        ", 0},
        KeyCase{"Enter at once, secret", Kind::Secret, "", "        ", 0},
        KeyCase{"Enter at once, edit", Kind::Edit, "", "ABCDEFGH", 0},
        KeyCase{"typing overwrites", Kind::New, "type abc\n", "abc     ", 0},
        KeyCase{"edit overwrites in place", Kind::Edit, "type xy\n", "xyCDEFGH", 0},
        KeyCase{"Backspace moves without erasing", Kind::New, "type abc\nkey Backspace\n",
                "abc     ", 0},
        KeyCase{"Backspace, then a letter replaces", Kind::New, "type abc\nkey Backspace\ntype d\n",
                "abd     ", 0},
        KeyCase{"Backspace at position 1 beeps", Kind::New, "key Backspace\ntype x\n", "x       ",
                1},
        KeyCase{"Left at position 1 beeps", Kind::Edit, "key Left\ntype x\n", "xBCDEFGH", 1},
        KeyCase{"Left moves back", Kind::Edit, "key Right\nkey Right\nkey Left\ntype x\n",
                "AxCDEFGH", 0},
        KeyCase{"Right moves on", Kind::New, "key Right\nkey Right\ntype x\n", "  x     ", 0},
        KeyCase{"Right on the last position wraps and beeps", Kind::New,
                "type abcdefg\nkey Right\ntype X\n", "Xbcdefg ", 1},
        KeyCase{"typing the last position wraps silently", Kind::New, "type abcdefgh\ntype X\n",
                "Xbcdefgh", 0},
        KeyCase{"Del ignored", Kind::New, "type a\nkey Del\ntype b\n", "ab      ", 0},
        KeyCase{"Tab ignored", Kind::New, "type a\nkey Tab\ntype b\n", "ab      ", 0},
        KeyCase{"PgUp ignored", Kind::New, "type a\nkey PgUp\ntype b\n", "ab      ", 0},
        KeyCase{"PgDn ignored", Kind::New, "type a\nkey PgDn\ntype b\n", "ab      ", 0},
        KeyCase{"Home ignored", Kind::New, "type a\nkey Home\ntype b\n", "ab      ", 0},
        KeyCase{"End ignored", Kind::New, "type a\nkey End\ntype b\n", "ab      ", 0},
        KeyCase{"Up ignored", Kind::Secret, "type a\nkey Up\ntype b\n", "ab      ", 0},
        KeyCase{"Down ignored", Kind::Secret, "type a\nkey Down\ntype b\n", "ab      ", 0},
        KeyCase{"Escape is stored", Kind::New, "type a\nkey Esc\ntype b\n",
                std::string("a\x1b"
                            "b     "),
                0},
        KeyCase{"F1 stores a zero byte", Kind::New, "type a\nkey F1\ntype b\n",
                std::string("a\0b     ", 8), 0},
        KeyCase{"Ins stores a zero byte", Kind::Edit, "key Ins\n", std::string("\0BCDEFGH", 8), 0},
        KeyCase{"Alt-X stores a zero byte", Kind::Secret, "key 0,45\n", std::string("\0       ", 8),
                0},
        KeyCase{"a control byte is stored", Kind::New, "key 0x01\n", std::string("\x01       "), 0},
        KeyCase{"a script field refuses a line feed", Kind::ScriptNew,
                "type GAMES\nkey 0x0A\ntype X\n", "GAMESX  ", 1},
        KeyCase{"a script field stores Escape and DEL", Kind::ScriptEdit,
                "key Esc\nkey 0x7F\ntype x\n", "\x1b\x7fxDEFGH", 0},
        KeyCase{"a script field refuses Ctrl Z", Kind::ScriptNew, "type a\nkey 0x1A\ntype b\n",
                "ab      ", 1},
        KeyCase{"a script field refuses the zero byte of F1", Kind::ScriptNew,
                "type a\nkey F1\nkey 0,45\ntype b\n", "ab      ", 2},
        KeyCase{"a script field refuses a zero byte and stores unit separator", Kind::ScriptNew,
                "key 0x00\nkey 0x1F\ntype ~\n", "\x1f~      ", 1},
        KeyCase{"a script field stores code page 437 letters", Kind::ScriptNew,
                "key 0x81\nkey 0xFF\n", std::string("\x81\xFF      "), 0}),
    [](const testing::TestParamInfo<KeyCase>& test) {
      // gtest takes only letters, digits and underscores in a name, so "Alt-X stores a zero byte"
      // becomes "Alt_X_stores_a_zero_byte". Names must be unique: two rows may not differ in
      // punctuation alone.
      std::string name;
      for (const char* p = test.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(TextEntry, EnterReturnsTheCursorToNothingAfterAFullRound) {
  // Eight characters and eight more: the second round overwrites the first.
  FieldCall call{.kind = Kind::New};
  // No key moves the cursor between the rounds. The eighth letter itself brings it back to
  // position 1, and the capitals show which round is left.
  RunField(&call, "type abcdefgh\ntype ABCDEFGH\nkey Enter\nwait 0.1\n");
  EXPECT_EQ(call.result, "ABCDEFGH");
}

TEST(TextEntry, FieldOfTwentyOneKeepsItsLength) {
  FieldCall call{.kind = Kind::New, .length = 21};
  RunField(&call, "type Word Processor\nkey Enter\nwait 0.1\n");
  // 14 characters and 7 blanks: the padding follows the length asked for, not the usual 8.
  EXPECT_EQ(call.result, "Word Processor       ");
}

TEST(TextEntry, WaitsForEnter) {
  FieldCall call{.kind = Kind::New};
  sim::Result r = RunField(&call, "type abc\nwait 3\n");
  // The script ran out while the field was still waiting; three idle seconds do not end it.
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_FALSE(call.returned);
}

// --- Drawing ---------------------------------------------------------------

TEST(TextEntryDrawing, NewFieldStartsWithAYellowBlockInTheFirstCellOnly) {
  sim::Result r = RunField(Kind::New, "wait 0.1\nshot start\n");
  const sim::Shot& s = zymtest::ShotNamed(r, "start");
  // The block fills its cell, so yellow is the only colour there. Yellow belongs to the untouched
  // field: once keys have come, the cursor is cyan.
  EXPECT_EQ(CellColours(s, 1), std::set<int>{kYellow});
  EXPECT_EQ(FieldCells(s, 2), kFullBlock + " ");
  EXPECT_EQ(CellColours(s, 2), std::set<int>{kGrey});
}

TEST(TextEntryDrawing, TypedCellsAreBlackAndTheCursorBlockCyan) {
  sim::Result r = RunField(Kind::New, "type ab\nwait 0.1\nshot typed\nkey Enter\nwait 0.1\n");
  const sim::Shot& typed = zymtest::ShotNamed(r, "typed");
  EXPECT_EQ(FieldCells(typed, 3), "ab" + kFullBlock);
  EXPECT_EQ(CellColours(typed, 1), (std::set<int>{kBlack, kGrey}));
  // The cursor has moved on to position 3, past the two letters.
  EXPECT_EQ(CellColours(typed, 3), std::set<int>{kCyan});
  // Enter restores the cursor cell: the blank clears the block.
  const sim::Shot& done = zymtest::FinalShot(r);
  EXPECT_EQ(FieldCells(done, 3), "ab ");
  EXPECT_EQ(CellColours(done, 3), std::set<int>{kGrey});
}

TEST(TextEntryDrawing, CursorOnALetterShowsItInCyan) {
  sim::Result r = RunField(Kind::New, "type ab\nkey Left\nwait 0.1\nshot back\n");
  const sim::Shot& s = zymtest::ShotNamed(r, "back");
  EXPECT_EQ(FieldCells(s, 3), "ab ");
  // On a letter the cursor recolours the ink and keeps the letter readable; the block is for
  // blanks. Position 3, which the cursor has just left, must lose its block.
  EXPECT_EQ(CellColours(s, 2), (std::set<int>{kCyan, kGrey}));
  EXPECT_EQ(CellColours(s, 3), std::set<int>{kGrey});
}

TEST(TextEntryDrawing, EditPrintsTheTextAndItsFirstCharacterInCyan) {
  // Two steps right lead from "A" to the blank at position 3, and a third to "C". The text has 11
  // characters against a length of 8.
  sim::Result r = RunField(Kind::Edit,
                           "wait 0.1\nshot start\nkey Right\nkey Right\nwait 0.1\n"
                           "shot blank\nkey Right\nwait 0.1\nshot left\n",
                           "AB CDEFGHIJ");
  const sim::Shot& start = zymtest::ShotNamed(r, "start");
  EXPECT_EQ(FieldCells(start, 11), "AB CDEFGHIJ");  // a longer text is shown whole
  EXPECT_EQ(CellColours(start, 1), (std::set<int>{kCyan, kGrey}));
  EXPECT_EQ(CellColours(start, 2), (std::set<int>{kBlack, kGrey}));
  // The cursor on a blank shows the block; leaving it clears it again.
  const sim::Shot& blank = zymtest::ShotNamed(r, "blank");
  EXPECT_EQ(FieldCells(blank, 3), "AB" + kFullBlock);
  EXPECT_EQ(CellColours(blank, 3), std::set<int>{kCyan});
  EXPECT_EQ(CellColours(blank, 1), (std::set<int>{kBlack, kGrey}));
  const sim::Shot& left = zymtest::ShotNamed(r, "left");
  EXPECT_EQ(FieldCells(left, 4), "AB C");
  EXPECT_EQ(CellColours(left, 3), std::set<int>{kGrey});
}

TEST(TextEntryDrawing, EditWithABlankFirstCharacterStartsBlank) {
  sim::Result r = RunField(Kind::Edit, "wait 0.1\nshot start\n", " BCDEFGH");
  const sim::Shot& s = zymtest::ShotNamed(r, "start");
  EXPECT_EQ(FieldCells(s), " BCDEFGH");
  // No block at the start, unlike a blank that the cursor reaches by a key, which shows one in
  // cyan.
  EXPECT_EQ(CellColours(s, 1), std::set<int>{kGrey});
}

TEST(TextEntryDrawing, SecretFieldShowsOnlyStars) {
  // "p" and "w" bring the cursor to position 3 and two steps right to 5. Five stars then show for
  // two typed letters: the stars tell how far the cursor came, not how much was typed, and the
  // crossed cells stay blank in the result.
  FieldCall call{.kind = Kind::Secret};
  sim::Result r = RunField(&call,
                           "type pw\nkey Right\nkey Right\nwait 0.1\nshot moved\n"
                           "key Enter\nwait 0.1\n");
  EXPECT_EQ(call.result, "pw      ");
  const sim::Shot& moved = zymtest::ShotNamed(r, "moved");
  // Typed cells and the untouched cells that the cursor crossed alike.
  EXPECT_EQ(FieldCells(moved), "***** " + std::string("  "));
  for (int p = 1; p <= 4; ++p)
    EXPECT_EQ(CellColours(moved, p), (std::set<int>{kBlack, kGrey})) << p;
  EXPECT_EQ(CellColours(moved, 5), (std::set<int>{kCyan, kGrey}));
  // Enter leaves the last cursor cell highlighted.
  const sim::Shot& done = zymtest::FinalShot(r);
  EXPECT_EQ(FieldCells(done), "***** " + std::string("  "));
  EXPECT_EQ(CellColours(done, 5), (std::set<int>{kCyan, kGrey}));
  // Whole screen lines are searched, so this holds only as long as nothing else on the screen has
  // a small "p".
  for (const sim::Shot& shot : r.shots)
    for (const std::string& line : shot.text)
      EXPECT_EQ(line.find('p'), std::string::npos) << shot.name << ": " << line;
}

TEST(TextEntryDrawing, SecretFieldStartsWithAYellowBlock) {
  sim::Result r = RunField(Kind::Secret, "wait 0.1\nshot start\n");
  const sim::Shot& s = zymtest::ShotNamed(r, "start");
  EXPECT_EQ(FieldCells(s, 1), kFullBlock);
  EXPECT_EQ(CellColours(s, 1), std::set<int>{kYellow});
}

// --- Short texts in EditText -------------------------------------------------

TEST(TextEntry, EditNeverWritesPastTheEndOfAShortText) {
  FieldCall call{.kind = Kind::Edit, .text = "abc"};
  // "x" and "y" replace "ab" and "z" the "c", which puts the cursor on position 4, past the end.
  // Right moves on to 5 without a bell, and "w" is refused there. The text must not grow to the
  // length of 8.
  sim::Result r = RunField(&call,
                           "type xy\nwait 0.1\nshot short\ntype z\nkey Right\ntype w\n"
                           "key Enter\nwait 0.1\n");
  ASSERT_TRUE(call.returned);
  EXPECT_EQ(call.result, "xyz");
  // The positions past the end take no character: one beep for "w".
  EXPECT_EQ(zymtest::CountEvents(r, "bell"), 1);
  const sim::Shot& s = zymtest::ShotNamed(r, "short");
  EXPECT_EQ(FieldCells(s, 3), "xyc");
}

TEST(TextEntry, EditOfAnEmptyTextStaysEmpty) {
  // With no text each position lies past the end, so each of the three letters is refused with its
  // own bell.
  FieldCall call{.kind = Kind::Edit};
  sim::Result r = RunField(&call, "type abc\nkey Enter\nwait 0.1\n");
  ASSERT_TRUE(call.returned);
  EXPECT_EQ(call.result, "");
  EXPECT_EQ(zymtest::CountEvents(r, "bell"), 3);
}

// --- The clock -----------------------------------------------------------------

TEST(TextEntry, KeepsTheClockRunningWithoutTouchingItsCells) {
  sim::Options options;
  // A fixed start makes the times exact: the first shot falls within second 30, and the wait of 2
  // seconds brings the clock to 32.
  options.clock = "03-04-2001 10:20:30";
  FieldCall call{.kind = Kind::New};
  sim::Result r = RunField(&call, "type ab\nwait 0.1\nshot first\nwait 2\nshot later\n", options);
  // Each call redraws the clock at its first pass.
  EXPECT_EQ(zymtest::Cells(zymtest::ShotNamed(r, "first"), 2, 37, 8), "10:20:30");
  const sim::Shot& later = zymtest::ShotNamed(r, "later");
  EXPECT_EQ(zymtest::Cells(later, 2, 37, 8), "10:20:32");
  // The clock is drawn in row 2 while the cursor waits in row 10, so its redraws must leave the
  // field's letters, block and colour as they were.
  EXPECT_EQ(FieldCells(later, 3), "ab" + kFullBlock);
  EXPECT_EQ(CellColours(later, 3), std::set<int>{kCyan});
}

}  // namespace
}  // namespace zym
