// Text for the terminal: control characters and bytes that are not UTF-8
// come out as the code page's glyphs, everything else as it is.
#include <gtest/gtest.h>

#include <string>

#include "dos/CodePage437.h"

namespace {

TEST(TerminalText, ControlCharactersShowAsGlyphs) {
  const struct {
    std::string in, out;
  } rows[] = {
      {"plain ASCII, ~!", "plain ASCII, ~!"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"\x1b]0;owned\x07", "\xE2\x86\x90]0;owned\xE2\x80\xA2"},  // retitle: ← and •
      {"\x1b[2J\x1b[H", "\xE2\x86\x90[2J\xE2\x86\x90[H"},        // clear and home
      {"a\rb\nc\td\be",
       "a\xE2\x99\xAA"
       "b\xE2\x97\x99"
       "c\xE2\x97\x8B"
       "d\xE2\x97\x98"
       "e"},
      {"del\x7f", "del\xE2\x8C\x82"},  // ⌂
      {std::string("zero\0end", 8), "zero end"},
      {"csi\xC2\x9B"
       "2J",
       "csi\xC2\xA2"
       "2J"},  // C1 CSI: ¢
      {"\x9B"
       "2J raw",
       "\xC2\xA2"
       "2J raw"},  // not UTF-8: code page 437
      {"\x81"
       "ber",
       "\xC3\xBC"
       "ber"},
      {"cut \xE2\x82", "cut \xCE\x93\xC3\xA9"},
  };
  for (const auto& row : rows) EXPECT_EQ(machine::TerminalText(row.in), row.out) << row.in;
}

}  // namespace
