#include "menutext/FieldRules.h"

namespace zym::menutext {

bool StoredInClear(const std::string& stored) {
  if (stored.empty()) return false;
  for (unsigned char c : stored)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

bool HasControlByte(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

}  // namespace zym::menutext
