// The text and number helpers the records share, reading and printing
// numbers the way a BASIC run-time does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zym {

// Blanks are ignored wherever they stand, an optional minus sign is taken,
// then digits up to the first other character; no digits give 0. Values
// beyond 32 bits are held at the 32-bit bounds.
std::int32_t ParseNumber(const std::string& text);

// A number as the run-time prints it into a text: a leading blank when zero
// or positive, "-" when negative, no trailing blank.
std::string FormatNumber(std::int32_t n);

// Digits with a comma before every three from the right: "1234567" gives
// "1,234,567".
std::string GroupThousands(const std::string& digits);

// Text padded with blanks (or cut) to exactly `width` characters.
std::string PadRight(const std::string& text, std::size_t width);

}  // namespace zym
