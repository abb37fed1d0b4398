/*
 * Feeds fixed byte strings, colour numbers and output flags to the terminal helpers and compares
 * what they return, with no terminal opened. The key decoder works on a buffer the caller keeps:
 * each call takes one key's bytes off the front, and an unfinished sequence stays there for the
 * next call.
 */
#include <gtest/gtest.h>
#include <termios.h>

#include "platform/host/HostTerminal.h"

namespace machine::host {
namespace {

// The zero byte needs the count constructor: a literal starting with it would make an empty
// string.
std::string Ext(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

TEST(DecodeTerminalKey, TurnsTerminalSequencesIntoPcKeyCodes) {
  struct Case {
    std::string sent;
    std::string code;
  };
  const Case cases[] = {
      {"a", "a"},
      {"\r", "\r"},
      {"\n", "\r"},
      {"\x7f", "\b"},
      {"\x1b[A", Ext(72)},
      {"\x1b[B", Ext(80)},
      {"\x1b[C", Ext(77)},
      {"\x1b[D", Ext(75)},
      {"\x1bOH", Ext(71)},
      {"\x1b[F", Ext(79)},
      {"\x1b[3~", Ext(83)},
      {"\x1b[2~", Ext(82)},
      {"\x1b[5~", Ext(73)},
      {"\x1b[6~", Ext(81)},
      {"\x1bOP", Ext(59)},
      {"\x1b[15~", Ext(63)},
      {"\x1b[21~", Ext(68)},
      {"\x1b[1;5C", Ext(77)},
      {"\xc3\xa9", "\x82"},
  };
  for (const Case& c : cases) {
    std::string pending = c.sent;
    // The message drops the first byte, often an unprintable Escape, so a one-byte case prints
    // nothing after "sent".
    EXPECT_EQ(DecodeTerminalKey(&pending, false), c.code) << "sent " << c.sent.substr(1);
    EXPECT_TRUE(pending.empty()) << "sent " << c.sent.substr(1);
  }
}

TEST(DecodeTerminalKey, WaitsForTheRestOfASequenceUntilTold) {
  std::string pending = "\x1b[";
  EXPECT_EQ(DecodeTerminalKey(&pending, false), "");
  EXPECT_EQ(pending, "\x1b[");
  // With true no more bytes are awaited, so the Escape comes out as a key of its own.
  EXPECT_EQ(DecodeTerminalKey(&pending, true), "\x1b");
  std::string lone = "\x1b";
  EXPECT_EQ(DecodeTerminalKey(&lone, true), "\x1b");
}

TEST(DecodeTerminalKey, TakesOneKeyAtATime) {
  std::string pending = "ab\r\n";
  EXPECT_EQ(DecodeTerminalKey(&pending, false), "a");
  EXPECT_EQ(DecodeTerminalKey(&pending, false), "b");
  EXPECT_EQ(DecodeTerminalKey(&pending, false), "\r");  // CR LF is one Enter
  EXPECT_EQ(pending, "");
}

// Red and blue trade places, bits 0 and 2, while green and the bright bit stay: 3 (011) becomes 6
// (110), 12 (1100) becomes 9 (1001).
TEST(AnsiColour, MapsThePcColoursOntoTheTerminals) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), expected[pc]) << pc;
}

// Keys read raw leave the output processing on: a carriage return of our
// own there showed as "\r\r\n" on the terminal.
TEST(LineEndFor, LeavesTheLineFeedToATerminalThatMapsIt) {
  struct Case {
    bool isTerminal;
    unsigned outputFlags;
    std::string end;
  };
  // Only OPOST and ONLCR together make the terminal add the carriage return.
  const Case cases[] = {
      {true, OPOST | ONLCR, "\n"}, {true, OPOST | ONLCR | OCRNL, "\n"},
      {true, OPOST, "\r\n"},       {true, ONLCR, "\r\n"},  // no output processing at all
      {true, 0, "\r\n"},           {false, 0, "\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LineEndFor(c.isTerminal, c.outputFlags), c.end)
        << c.isTerminal << " " << c.outputFlags;
}

}  // namespace
}  // namespace machine::host
