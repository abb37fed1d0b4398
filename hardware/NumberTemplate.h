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

}  // namespace zym
