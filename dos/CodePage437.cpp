/*
 * Translates between code page 437 bytes and Unicode through one pair of constant tables, read
 * forwards by index for a byte and searched for a character, so the two directions cannot drift
 * apart. AppendUtf8 and NextUtf8 write and read single UTF-8 characters, and the string functions
 * loop over them. Utf8ToCp437 is strict and stops at the first character it cannot turn into a
 * byte, while TerminalText carries on past broken input and shows it.
 */
#include "dos/CodePage437.h"

namespace machine {
namespace {

// Bytes 0x00..0x1F and 0x7F show as the PC's graphic symbols; the rest of
// 0x20..0x7E is ASCII.
constexpr char32_t kLow[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                               0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                               0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                               0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by the byte less 0x80: byte 0x82 takes entry 2, U+00E9.
constexpr char32_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Writes three bytes at most, so `c` must be below 0x10000. The callers pass results of
// Cp437ToUnicode, whose largest value is U+266B. U+00E9 becomes 0xC3 0xA9.
void AppendUtf8(char32_t c, std::string* out) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The next character of a UTF-8 text at *i, moving *i past it; false on a
// broken, cut or over-long sequence.
bool NextUtf8(const std::string& text, std::size_t* i, char32_t* c) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(*i);
  // The lead byte's top bits tell how many bytes follow. A stray continuation byte (0x80..0xBF) or
  // 0xF8 and above gives -1.
  int extra = lead < 0x80           ? 0
              : (lead >> 5) == 0x6  ? 1
              : (lead >> 4) == 0xE  ? 2
              : (lead >> 3) == 0x1E ? 3
                                    : -1;
  if (extra < 0) return false;
  // Keeps the lead's payload: five bits for one extra byte, four for two, three for three. For
  // 0xC3 0xA9 that is 0x03, then 0x03 << 6 | 0x29 = 0xE9.
  char32_t value = extra == 0 ? lead : lead & (0x3Fu >> extra);
  for (int k = 1; k <= extra; ++k) {
    std::size_t at = *i + static_cast<std::size_t>(k);
    // The size test comes first, so a sequence cut off by the end of the text is not read past it.
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return false;
    value = (value << 6) | (byte(at) & 0x3Fu);
  }
  // The least value that needs each length. 0xC0 0xAF decodes to 0x2F, below 0x80, and is refused
  // as over-long.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[extra] || value > 0x10FFFF) return false;
  *i += static_cast<std::size_t>(extra) + 1;
  *c = value;
  return true;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t b) {
  if (b < 0x20) return kLow[b];
  if (b == 0x7F) return 0x2302;
  if (b < 0x80) return b;
  return kHigh[b - 0x80];
}

bool UnicodeToCp437(char32_t c, std::uint8_t* b) {
  if (c >= 0x20 && c < 0x7F) {
    *b = static_cast<std::uint8_t>(c);
    return true;
  }
  // Control characters typed or scripted stay the bytes they are.
  if (c < 0x20) {
    *b = static_cast<std::uint8_t>(c);
    return true;
  }
  // Starts at 1 because byte 0 shows a blank, and U+0020 has already been answered as byte 0x20.
  for (int i = 1; i < 0x100; ++i) {
    if (i >= 0x20 && i < 0x7F) continue;
    if (Cp437ToUnicode(static_cast<std::uint8_t>(i)) == c) {
      *b = static_cast<std::uint8_t>(i);
      return true;
    }
  }
  // U+007F ends here too, since byte 0x7F stands for U+2302.
  return false;
}

std::string Cp437ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) AppendUtf8(Cp437ToUnicode(static_cast<unsigned char>(b)), &out);
  return out;
}

std::string TerminalText(const std::string& utf8) {
  constexpr char32_t kLastC1 = 0x9F;
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    // A failed NextUtf8 leaves `i` alone. Only the one bad byte is shown and skipped, so a good
    // character right after it still decodes.
    if (!NextUtf8(utf8, &i, &c)) {
      AppendUtf8(Cp437ToUnicode(static_cast<unsigned char>(utf8[start])), &out);
      i = start + 1;
    } else if (c < 0x20 || (c >= 0x7F && c <= kLastC1)) {
      // U+009B, for one, comes out as the glyph of byte 0x9B, U+00A2.
      AppendUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(c)), &out);
    } else {
      out.append(utf8, start, i - start);
    }
  }
  return out;
}

bool Utf8ToCp437(const std::string& utf8, std::string* bytes, char32_t* missing) {
  bytes->clear();
  *missing = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    if (!NextUtf8(utf8, &i, &c)) return false;
    std::uint8_t b = 0;
    if (!UnicodeToCp437(c, &b)) {
      *missing = c;
      return false;
    }
    bytes->push_back(static_cast<char>(b));
  }
  return true;
}

}  // namespace machine
