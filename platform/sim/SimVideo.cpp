// The display of the simulated machine: the EGA frame buffer in graphics
// mode, an 80 x 25 screen and the console record in text mode.
#include <algorithm>
#include <cstring>

#include "platform/Machine.h"
#include "platform/sim/SimState.h"

namespace machine {
namespace {

using sim::kTextModeColumns;
using sim::kTextModeRows;

// Rows lie one after another in the cells, so moving all but the first row's worth to the front
// shifts the screen up one row. Source and destination overlap, hence memmove.
void TextScroll(sim::TextScreen* t) {
  std::memmove(t->cells.data(), t->cells.data() + kTextModeColumns,
               static_cast<std::size_t>(kTextModeColumns * (kTextModeRows - 1)));
  // The move leaves the old bottom row in place, so without this it would show twice.
  std::fill(t->cells.end() - kTextModeColumns, t->cells.end(), ' ');
}

void TextNextRow(sim::TextScreen* t) {
  t->column = 1;
  if (t->row < kTextModeRows)
    ++t->row;
  else
    TextScroll(t);
}

void TextPut(sim::TextScreen* t, std::uint8_t c) {
  // The wrap waits for the next character: 80 characters leave the column at 81 on the same row,
  // so a VideoNewLine after a full row goes down one row, not two.
  if (t->column > kTextModeColumns) TextNextRow(t);
  t->cells[sim::TextCellIndex(t->row - 1, t->column - 1)] = c;
  ++t->column;
}

}  // namespace

void VideoSetGraphicsMode() {
  sim::SimMachineState& m = sim::Sim();
  m.graphics = true;
  FrameReset(&m.frame);
  sim::LogEvent("graphics");
}

// Blanks the screen and homes the cursor; the text colours and the console record stay as they
// were.
void VideoSetTextMode() {
  sim::SimMachineState& m = sim::Sim();
  m.graphics = false;
  m.text.cells.fill(' ');
  m.text.row = 1;
  m.text.column = 1;
  sim::LogEvent("text");
}

void VideoSetPalette(int attribute, int colour) {
  FrameSetPalette(&sim::Sim().frame, attribute, colour);
}

void VideoSetTextColour(int foreground, int background) {
  sim::SimMachineState& m = sim::Sim();
  // A negative colour leaves that one as it is.
  if (m.graphics) {
    FrameSetTextColours(&m.frame, foreground, background);
  } else {
    // The mask keeps colours within 0 to 15: 23 becomes 7.
    if (foreground >= 0) m.text.foreground = foreground & 15;
    if (background >= 0) m.text.background = background & 15;
  }
}

void VideoLine(int x1, int y1, int x2, int y2, int attribute) {
  FrameLine(&sim::Sim().frame, x1, y1, x2, y2, attribute);
}

void VideoBox(int x1, int y1, int x2, int y2, int attribute) {
  FrameBox(&sim::Sim().frame, x1, y1, x2, y2, attribute);
}

void VideoFilledBox(int x1, int y1, int x2, int y2, int attribute) {
  FrameFilledBox(&sim::Sim().frame, x1, y1, x2, y2, attribute);
}

void VideoLocate(int row, int column) {
  sim::SimMachineState& m = sim::Sim();
  if (m.graphics) {
    // Positions count from 1 and are clamped, so 0 becomes 1.
    m.frame.cursorRow = std::clamp(row, 1, kTextRows);
    m.frame.cursorColumn = std::clamp(column, 1, kTextColumns);
  } else {
    m.text.row = std::clamp(row, 1, kTextModeRows);
    m.text.column = std::clamp(column, 1, kTextModeColumns);
  }
}

void VideoPrint(const std::string& bytes) {
  sim::SimMachineState& m = sim::Sim();
  if (m.graphics) {
    FramePrint(&m.frame, bytes);
    return;
  }
  for (char c : bytes) TextPut(&m.text, static_cast<std::uint8_t>(c));
  // The record ignores wrapping: 100 characters fill two screen rows but stay one console line
  // until VideoNewLine.
  m.consoleLine += bytes;
  m.consoleLineOpen = true;
}

void VideoNewLine() {
  sim::SimMachineState& m = sim::Sim();
  if (m.graphics) {
    FrameNewLine(&m.frame);
    return;
  }
  TextNextRow(&m.text);
  // A new line with nothing printed before it records an empty line.
  m.console.push_back(m.consoleLine);
  m.consoleLine.clear();
  m.consoleLineOpen = false;
}

}  // namespace machine
