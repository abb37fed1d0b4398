// The DOS key code of an extended key: a zero byte, then its scan code.
#pragma once

#include <string>

namespace machine {

inline std::string ExtendedKey(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

}  // namespace machine
