// Text mode on the terminal the launcher was started from: raw keys and
// their escape sequences decoded to DOS key codes, ANSI colours, cursor
// moves and output in UTF-8.
#include "platform/host/HostTerminal.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dos/CodePage437.h"
#include "platform/common/ExtendedKey.h"
#include "platform/host/HostKeys.h"

namespace machine::host {
namespace {

struct Terminal {
  // Turns to -1 at end of input, after which neither a read nor a wait is tried on it.
  int inputFd = -1;
  bool inputIsTty = false;
  bool interruptKeys = false;  // Ctrl+C and Ctrl+\\ read as keys
  // Bytes read but not yet decoded; a sequence split between two reads waits here for its rest.
  std::string pending;
};
Terminal g_terminal;

// What giving the terminal back reads, from a signal handler too, at any
// moment of the process's life: plain values no destructor frees; `saved`
// is whole whenever `raw` is set.
struct TerminalModes {
  volatile sig_atomic_t colours;
  volatile sig_atomic_t raw;
  int rawFd;
  struct termios saved;
};
TerminalModes g_modes{0, 0, -1, {}};

// How long the rest of an escape sequence may take to arrive.
constexpr int kEscapeSequenceWait_ms = 25;

void Write(const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t n = write(STDOUT_FILENO, bytes, length);
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}
void Write(const std::string& s) { Write(s.data(), s.size()); }

// Built from the saved modes rather than the terminal's current ones, so that giving up the
// interrupt keys brings ISIG back just as it was. The output flags are left alone.
struct termios RawModes() {
  struct termios raw = g_modes.saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  if (g_terminal.interruptKeys) raw.c_lflag &= ~static_cast<tcflag_t>(ISIG);
  // Without ICRNL the Enter key arrives as a carriage return; without IXON, Ctrl+S and Ctrl+Q
  // arrive as keys instead of stopping and resuming the output.
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
  // With both at 0 a read never waits, but returns 0 bytes when nothing is there. ReadAvailable
  // therefore polls first, so that a 0 from its read can stand for the end of input.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// Runs at each read, so the terminal turns raw at the first one and again after a TerminalRestore.
// The return while `raw` is set also keeps `saved` from being overwritten with the raw modes.
void EnterRaw() {
  if (!g_terminal.inputIsTty || g_modes.raw) return;
  if (tcgetattr(g_terminal.inputFd, &g_modes.saved) != 0) return;
  g_modes.rawFd = g_terminal.inputFd;
  struct termios raw = RawModes();
  // Noted before the change: a signal in between restores what is there.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_modes.raw = 1;
  if (tcsetattr(g_terminal.inputFd, TCSANOW, &raw) != 0) g_modes.raw = 0;
}

void ReadAvailable() {
  if (g_terminal.inputFd < 0) return;
  EnterRaw();
  for (;;) {
    struct pollfd p {
      g_terminal.inputFd, POLLIN, 0
    };
    if (poll(&p, 1, 0) <= 0) return;
    char buffer[64];
    ssize_t n = read(g_terminal.inputFd, buffer, sizeof buffer);
    if (n <= 0) {
      // End of input (not a terminal, or it went away): no more keys.
      if (n == 0) g_terminal.inputFd = -1;
      return;
    }
    g_terminal.pending.append(buffer, static_cast<std::size_t>(n));
  }
}

// The final byte of "ESC [ ..." or "ESC O ..." sequences without a number.
std::string LetterSequenceKey(char letter) {
  // A to D are the up, down, right and left arrows, H and F are Home and End, P to S are F1 to F4.
  switch (letter) {
    case 'A': return ExtendedKey(72);
    case 'B': return ExtendedKey(80);
    case 'C': return ExtendedKey(77);
    case 'D': return ExtendedKey(75);
    case 'H': return ExtendedKey(71);
    case 'F': return ExtendedKey(79);
    case 'P': return ExtendedKey(59);
    case 'Q': return ExtendedKey(60);
    case 'R': return ExtendedKey(61);
    case 'S': return ExtendedKey(62);
    case 'Z': return ExtendedKey(15);  // Shift+Tab
    default: return "";
  }
}

// "ESC [ n ~" sequences.
std::string NumberSequenceKey(int n) {
  switch (n) {
    case 1:
    case 7: return ExtendedKey(71);
    case 2: return ExtendedKey(82);
    case 3: return ExtendedKey(83);
    case 4:
    case 8: return ExtendedKey(79);
    case 5: return ExtendedKey(73);
    case 6: return ExtendedKey(81);
    case 11:
    case 12:
    case 13:
    // F1 to F4 run on without a gap: n = 12 gives 60, which is F2.
    case 14: return ExtendedKey(59 + n - 11);
    case 15: return ExtendedKey(63);
    case 17:
    case 18:
    case 19:
    case 20:
    // The terminal's numbering skips 16, hence a new base: n = 17 gives 64 (F6) and n = 21 gives
    // 68 (F10).
    case 21: return ExtendedKey(64 + n - 17);
    case 23: return ExtendedKey(133);
    case 24: return ExtendedKey(134);
    default: return "";
  }
}

}  // namespace

// A PC colour has blue in bit 0 and red in bit 2, ANSI the reverse, so the table swaps them while
// bit 3, brightness, is carried over. Bright red, 12, has 4 in its low bits, which maps to 1;
// adding 8 gives 9.
int AnsiColour(int pcColour) {
  static const int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsiOfPc[pcColour & 7] + (pcColour & 8);
}

void TerminalStart() {
  const char* term = std::getenv("TERM");
  // While this is 0, clearing, colours and cursor moves write nothing, so output sent to a file
  // stays free of their escape sequences.
  g_modes.colours = isatty(STDOUT_FILENO) && term && *term && std::strcmp(term, "dumb") != 0;
  g_terminal.inputFd = STDIN_FILENO;
  g_terminal.inputIsTty = isatty(STDIN_FILENO);
}

void TerminalRestore() {
  if (g_modes.raw) {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    // The flag drops only after the modes are back: a signal between the two steps merely restores
    // them a second time.
    tcsetattr(g_modes.rawFd, TCSANOW, &g_modes.saved);
    g_modes.raw = 0;
  }
}

void TerminalClear() {
  if (g_modes.colours) Write("\x1b[2J\x1b[H");
}

void TerminalSetColours(int foreground, int background) {
  if (!g_modes.colours) return;
  int fg = AnsiColour(foreground), bg = AnsiColour(background);
  char sgr[32];
  // Normal colours count from 30 for text and 40 for background, bright ones from 90 and 100, so
  // ANSI 9 as text becomes 91. The leading 0 resets every attribute, which is why both colours are
  // sent each time.
  std::snprintf(sgr, sizeof sgr, "\x1b[0;%d;%dm", fg < 8 ? 30 + fg : 90 + fg - 8,
                bg < 8 ? 40 + bg : 100 + bg - 8);
  Write(sgr);
}

void TerminalResetColours() {
  if (g_modes.colours) Write("\x1b[0m");
}

void TerminalLocate(int row, int column) {
  if (!g_modes.colours) return;
  char cup[32];
  // This sequence counts rows and columns from 1, and both are passed on unchanged.
  std::snprintf(cup, sizeof cup, "\x1b[%d;%dH", row, column);
  Write(cup);
}

void TerminalPrint(const std::string& cp437) { Write(Cp437ToUtf8(cp437)); }

const char* LineEndFor(bool isTerminal, unsigned outputFlags) {
  bool mapsLineFeed = (outputFlags & OPOST) != 0 && (outputFlags & ONLCR) != 0;
  return isTerminal && !mapsLineFeed ? "\r\n" : "\n";
}

void TerminalNewLine() {
  struct termios output {};
  bool isTerminal = tcgetattr(STDOUT_FILENO, &output) == 0;
  Write(LineEndFor(isTerminal, isTerminal ? output.c_oflag : 0u));
}

void TerminalBell() { Write("\a"); }

int TerminalInputFd() { return g_terminal.inputFd; }

// On a raw terminal the change applies at once; otherwise the flag waits until EnterRaw builds its
// modes.
void TerminalTakeInterruptKeys(bool take) {
  g_terminal.interruptKeys = take;
  if (!g_modes.raw) return;
  struct termios raw = RawModes();
  tcsetattr(g_modes.rawFd, TCSANOW, &raw);
}

// An empty result means either that more bytes are needed, with `pending` untouched, or that a
// whole sequence without a DOS key was removed. With `final` set, a non-empty `pending` loses at
// least one byte, so repeated calls come to an end.
std::string DecodeTerminalKey(std::string* pending, bool final) {
  std::string& p = *pending;
  if (p.empty()) return "";
  unsigned char c = static_cast<unsigned char>(p[0]);
  if (c == 0x1b) {
    if (p.size() == 1) {
      if (!final) return "";
      p.erase(0, 1);
      return "\x1b";
    }
    if (p[1] == '[' || p[1] == 'O') {
      std::size_t i = 2;
      int number = 0;
      bool hasNumber = false;
      while (i < p.size() && ((p[i] >= '0' && p[i] <= '9') || p[i] == ';')) {
        // Only the first number counts; modifiers after the semicolon are skipped. ESC [ 1 ; 5 C
        // stops here with number 1, passes over ";5" and ends as the plain right arrow.
        if (p[i] == ';') break;
        number = number * 10 + (p[i] - '0');
        hasNumber = true;
        ++i;
      }
      while (i < p.size() && ((p[i] >= '0' && p[i] <= '9') || p[i] == ';')) ++i;
      if (i >= p.size()) {
        if (!final) return "";
        // Only the escape byte goes; what followed it stays and is decoded as ordinary keys by
        // later calls.
        p.erase(0, 1);
        return "\x1b";
      }
      char last = p[i];
      p.erase(0, i + 1);
      return last == '~' && hasNumber ? NumberSequenceKey(number) : LetterSequenceKey(last);
    }
    p.erase(0, 1);  // Alt+key or a lone Esc: the Esc key
    return "\x1b";
  }
  if (c == '\r' || c == '\n') {
    p.erase(0, 1);
    if (c == '\r' && !p.empty() && p[0] == '\n') p.erase(0, 1);
    return "\r";
  }
  if (c == 0x7f || c == 0x08) {
    p.erase(0, 1);
    return "\b";
  }
  if (c < 0x80) {
    p.erase(0, 1);
    return std::string(1, static_cast<char>(c));
  }
  // The first byte of a UTF-8 character tells its length: 0xE2 means 3 bytes. A stray continuation
  // byte, 0x80 to 0xBF, is taken alone.
  std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  if (p.size() < length && !final) return "";
  std::string character = p.substr(0, length);
  p.erase(0, std::min(length, p.size()));
  std::vector<std::string> keys = DosKeysForText(character.c_str());
  return keys.empty() ? "" : keys.front();
}

// A lone Esc looks like the start of a sequence, so an undecided front gets one short wait for
// more bytes before it is decoded as final. After the end of input nothing more can come, and the
// wait is left out.
std::string TerminalReadKey() {
  ReadAvailable();
  std::string key = DecodeTerminalKey(&g_terminal.pending, false);
  if (key.empty() && !g_terminal.pending.empty() && g_terminal.inputFd >= 0) {
    struct pollfd p {
      g_terminal.inputFd, POLLIN, 0
    };
    poll(&p, 1, kEscapeSequenceWait_ms);
    ReadAvailable();
    key = DecodeTerminalKey(&g_terminal.pending, true);
  } else if (key.empty() && !g_terminal.pending.empty()) {
    key = DecodeTerminalKey(&g_terminal.pending, true);
  }
  return key;
}

}  // namespace machine::host
