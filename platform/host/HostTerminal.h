// Text mode: the terminal the launcher was started from. Output in ANSI
// colours where the terminal has them; keys read raw and without waiting.
#pragma once

#include <string>

namespace machine::host {

// Called once at start: notes whether standard output takes colours and
// whether standard input is a terminal.
void TerminalStart();
// Puts the terminal back as it was (also safe from a signal handler).
void TerminalRestore();

void TerminalClear();
void TerminalSetColours(int foreground, int background);
void TerminalLocate(int row, int column);
void TerminalPrint(const std::string& cp437);
void TerminalNewLine();
// What ends a line on standard output: "\n" where the terminal's output
// processing turns it into a new line (OPOST and ONLCR in `outputFlags`, as
// a terminal keeps them even while its keys are read raw), "\r\n" on a
// terminal without it, "\n" on anything that is not a terminal.
const char* LineEndFor(bool isTerminal, unsigned outputFlags);
void TerminalBell();
// Ends any colour so the shell's prompt comes back in its own colours.
void TerminalResetColours();

// With `take`, the terminal's interrupt keys (Ctrl+C, Ctrl+\\) are read as
// keys (3, 28) instead of sending their signals; without, as before.
void TerminalTakeInterruptKeys(bool take);

// One key from the terminal without waiting ("" when none), as a DOS key
// code.
std::string TerminalReadKey();
// The descriptor to wait on for terminal keys; -1 when there is none.
int TerminalInputFd();

// Takes one key off the front of `pending` (bytes as the terminal sent
// them) and returns its DOS key code; "" when `pending` holds no whole key.
// With `final` set, an escape that no sequence follows is the Esc key.
std::string DecodeTerminalKey(std::string* pending, bool final);

// The ANSI colour number (0..15) of a PC colour (0..15).
int AnsiColour(int pcColour);

}  // namespace machine::host
