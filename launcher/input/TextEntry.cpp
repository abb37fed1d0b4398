#include "input/TextEntry.h"

#include <cstddef>
#include <string_view>

#include "files/LaunchScript.h"
#include "platform/Machine.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

using namespace std::string_view_literals;

// How a field shows its cells; the key loop is the same for all three.
enum class FieldStyle { New, Edit, Secret };

constexpr int kAttrLeftCell = kAttrBlack;  // a cell typed into or left
constexpr int kAttrCursorCell = 11;        // light cyan
constexpr int kAttrFirstCell = 14;         // yellow, before the first key
inline const std::string kFullBlock = "\xDB";
inline const std::string kSecretMark = "*";

enum class KeyAction { Enter, Left, Right, Ignore, Store };

struct KeyRow {
  std::string_view code;
  KeyAction action;
};

// Compared in this order; the first match decides. Every code not listed
// (Escape, function keys, keys with Ctrl or Alt) is stored, unless the field
// refuses the bytes that break a script line.
constexpr KeyRow kKeyTable[] = {
    {"\r"sv, KeyAction::Enter},
    {"\b"sv, KeyAction::Left},        // Backspace moves, it does not erase
    {"\0\x53"sv, KeyAction::Ignore},  // Del
    {"\t"sv, KeyAction::Ignore},
    {"\0\x49"sv, KeyAction::Ignore},  // PgUp
    {"\0\x51"sv, KeyAction::Ignore},  // PgDn
    {"\0\x47"sv, KeyAction::Ignore},  // Home
    {"\0\x4F"sv, KeyAction::Ignore},  // End
    {"\0\x4D"sv, KeyAction::Right},
    {"\0\x4B"sv, KeyAction::Left},
    {"\0\x48"sv, KeyAction::Ignore},  // Up
    {"\0\x50"sv, KeyAction::Ignore},  // Down
};

KeyAction ActionOf(const std::string& key) {
  for (const KeyRow& row : kKeyTable)
    if (key == row.code) return row.action;
  return KeyAction::Store;
}

struct EntryField {
  FieldStyle style;
  int length;
  int row;
  int column;
  std::string* text;
  FieldBytes bytes = FieldBytes::Any;
  int pos = 1;
};

// Positions past the end of a short EditText text do not exist: they show
// as blanks and take no character.
bool PositionExists(const EntryField& f, int pos) {
  return pos <= f.length && static_cast<std::size_t>(pos) <= f.text->size();
}

std::string CharAt(const EntryField& f, int pos) {
  if (!PositionExists(f, pos)) return " ";
  return std::string(1, (*f.text)[static_cast<std::size_t>(pos - 1)]);
}

void PrintCell(const EntryField& f, int pos, int attribute, const std::string& glyph) {
  PutText(attribute, f.row, f.column + pos - 1, glyph);
}

// The cell at pos as the cursor leaves it.
void Restore(const EntryField& f) {
  PrintCell(f, f.pos, kAttrLeftCell,
            f.style == FieldStyle::Secret ? kSecretMark : CharAt(f, f.pos));
}

// The cell at pos as the cursor cell; a blank shows as a full block.
void Highlight(const EntryField& f) {
  std::string glyph = kSecretMark;
  if (f.style != FieldStyle::Secret) {
    glyph = CharAt(f, f.pos);
    if (glyph == " ") glyph = kFullBlock;
  }
  PrintCell(f, f.pos, kAttrCursorCell, glyph);
}

void DrawStart(EntryField& f) {
  if (f.style == FieldStyle::Edit) {
    PutText(kAttrLeftCell, f.row, f.column, *f.text);
    PrintCell(f, 1, kAttrCursorCell, CharAt(f, 1));
  } else {
    f.text->assign(static_cast<std::size_t>(f.length), ' ');
    PrintCell(f, 1, kAttrFirstCell, kFullBlock);
  }
}

void MoveRight(EntryField& f) {
  Restore(f);
  ++f.pos;
  if (f.pos > f.length) {
    f.pos = 1;
    machine::DosBell();
  }
  Highlight(f);
}

void MoveLeft(EntryField& f) {
  Restore(f);
  --f.pos;
  if (f.pos == 0) {
    f.pos = 1;
    machine::DosBell();
  }
  Highlight(f);
}

void Store(EntryField& f, char byte) {
  bool refused = f.bytes == FieldBytes::ScriptSafe && BreaksScriptLine(byte);
  if (refused || !PositionExists(f, f.pos)) {
    machine::DosBell();
    return;
  }
  (*f.text)[static_cast<std::size_t>(f.pos - 1)] = byte;
  Restore(f);
  ++f.pos;
  if (f.pos > f.length) f.pos = 1;  // typing wraps silently
  Highlight(f);
}

// The key loop the three fields share; returns on Enter.
void RunField(EntryField f) {
  DrawStart(f);
  std::string clockShown;  // empty: the clock is redrawn at the first pass
  for (;;) {
    KeepClockRunning(clockShown);
    std::string key = machine::DosReadKey();
    if (key.empty()) continue;
    switch (ActionOf(key)) {
      case KeyAction::Enter:
        // The secret field keeps its last cursor cell highlighted.
        if (f.style != FieldStyle::Secret) Restore(f);
        return;
      case KeyAction::Left: MoveLeft(f); break;
      case KeyAction::Right: MoveRight(f); break;
      case KeyAction::Ignore: break;
      case KeyAction::Store: Store(f, key[0]); break;
    }
  }
}

}  // namespace

void EnterNewText(int length, int row, int column, std::string& text, FieldBytes bytes) {
  RunField(EntryField{FieldStyle::New, length, row, column, &text, bytes});
}

void EditText(int length, int row, int column, std::string& text, FieldBytes bytes) {
  RunField(EntryField{FieldStyle::Edit, length, row, column, &text, bytes});
}

void EnterSecretText(int length, int row, int column, std::string& text) {
  RunField(EntryField{FieldStyle::Secret, length, row, column, &text});
}

}  // namespace zym
