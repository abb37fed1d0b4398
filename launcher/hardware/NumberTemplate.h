// Numbers printed through a template: "#" a digit place, "," a thousands
// separator (shown only between digits), "." the decimal point. The result
// is right-aligned in a field as wide as the template; a number too wide
// for it is printed whole, with a percent sign in front.
#pragma once

#include <cstdint>
#include <string>

namespace zym {

// `scaled` is the value times ten to the template's number of decimal
// places: 622 through "#.##" gives "6.22".
std::string FormatWithTemplate(const std::string& pattern, std::uint64_t scaled);

// A size in bytes, in the template's field and never wider: as
// FormatWithTemplate prints it where that fits, otherwise in the smallest
// binary unit (K, M, G, T, P, E; rounded down) whose figure, unit letter
// included, fits the field. The caption behind the field stays where it is.
std::string FormatSizeInField(const std::string& pattern, std::uint64_t size_bytes);

}  // namespace zym
