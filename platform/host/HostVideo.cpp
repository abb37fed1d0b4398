// The display: graphics mode in the window, text mode on the terminal.
#include "platform/Machine.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"
#include "platform/host/HostWindow.h"

namespace machine {
namespace {

bool Graphics() { return host::State().mode == host::DisplayMode::Graphics; }

}  // namespace

void VideoSetGraphicsMode() {
  host::HostState& s = host::State();
  s.mode = host::DisplayMode::Graphics;
  FrameReset(&s.frame);
  // Ends the text colours on the terminal, which would otherwise keep them while the picture is in
  // the window.
  host::TerminalResetColours();
  host::ShowWindow();
}

void VideoSetTextMode() {
  host::HostState& s = host::State();
  s.mode = host::DisplayMode::Text;
  // Only asks for the hiding; VideoPrint and VideoNewLine carry it out through HideWindowIfPending
  // once there is something to say on the terminal.
  host::HideWindowWhenTerminalIsUsed();
  s.textForeground = 7;
  s.textBackground = 0;
  s.textLine = {};
  s.lastTextLine = {};
  host::TerminalResetColours();
  host::TerminalClear();
}

void VideoSetPalette(int attribute, int colour) {
  FrameSetPalette(&host::State().frame, attribute, colour);
}

void VideoSetTextColour(int foreground, int background) {
  host::HostState& s = host::State();
  // A negative colour leaves that one as it is.
  if (Graphics()) {
    FrameSetTextColours(&s.frame, foreground, background);
    return;
  }
  // The mask keeps the stored colour within 0 to 15, so 20 becomes 4. Both stored colours are then
  // sent, since the terminal call has no way to leave one unchanged.
  if (foreground >= 0) s.textForeground = foreground & 15;
  if (background >= 0) s.textBackground = background & 15;
  host::TerminalSetColours(s.textForeground, s.textBackground);
}

void VideoLine(int x1, int y1, int x2, int y2, int attribute) {
  if (Graphics()) FrameLine(&host::State().frame, x1, y1, x2, y2, attribute);
}

void VideoBox(int x1, int y1, int x2, int y2, int attribute) {
  if (Graphics()) FrameBox(&host::State().frame, x1, y1, x2, y2, attribute);
}

void VideoFilledBox(int x1, int y1, int x2, int y2, int attribute) {
  if (Graphics()) FrameFilledBox(&host::State().frame, x1, y1, x2, y2, attribute);
}

void VideoLocate(int row, int column) {
  host::HostState& s = host::State();
  if (Graphics()) {
    s.frame.cursorRow = row;
    s.frame.cursorColumn = column;
    return;
  }
  host::TerminalLocate(row, column);
}

void VideoPrint(const std::string& bytes) {
  if (Graphics()) {
    FramePrint(&host::State().frame, bytes);
    return;
  }
  // Comes before the output, so that the window's hiding is dealt with by the time the text
  // reaches the terminal.
  host::HideWindowIfPending();
  host::TerminalPrint(bytes);
  host::HostState& s = host::State();
  // Only the first piece of a line sets its colour: text printed in 12 and continued in 7 is
  // remembered whole in 12. An empty first piece leaves the choice to the next one.
  if (s.textLine.text.empty()) s.textLine.foreground = s.textForeground;
  s.textLine.text += bytes;
}

void VideoNewLine() {
  if (Graphics()) {
    FrameNewLine(&host::State().frame);
    return;
  }
  host::HideWindowIfPending();
  host::TerminalNewLine();
  host::HostState& s = host::State();
  // An empty line counts as well: two line ends in a row leave lastTextLine empty. Clearing
  // textLine afterwards lets the next print choose its colour anew.
  s.lastTextLine = s.textLine;
  s.textLine = {};
}

}  // namespace machine
