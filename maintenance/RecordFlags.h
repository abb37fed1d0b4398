// The in-use flag at position 22 of group and program records, as
// maintenance writes and compares it.
#pragma once

#include <string>

namespace zym {

inline const std::string kFlagInUse = "1";
inline const std::string kFlagFree = "0";

}  // namespace zym
