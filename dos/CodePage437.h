// Code page 437, the PC's character set, to and from Unicode.
#pragma once

#include <cstdint>
#include <string>

namespace machine {

// The Unicode character that byte `b` shows on screen (control bytes show
// their PC graphic symbols; byte 0 shows a blank).
char32_t Cp437ToUnicode(std::uint8_t b);

// The byte for a Unicode character; false when code page 437 has none.
bool UnicodeToCp437(char32_t c, std::uint8_t* b);

// A whole string of code page 437 bytes as UTF-8.
std::string Cp437ToUtf8(const std::string& bytes);

// Text for a terminal, UTF-8 in and out: every control character (C0,
// DEL, C1) shows as the code page's glyph of its value, and each byte that
// is not UTF-8 as the glyph of that byte, so that nothing shown can move
// the cursor, clear the terminal or change its title.
std::string TerminalText(const std::string& utf8);

// A whole UTF-8 string as code page 437 bytes. False (and *bytes partly
// filled) when the text is not UTF-8 or holds a character the code page
// lacks, which *missing then names (0 for broken UTF-8).
bool Utf8ToCp437(const std::string& utf8, std::string* bytes, char32_t* missing);

}  // namespace machine
