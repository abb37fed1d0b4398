#include "menutext/FieldRules.h"

namespace zym::menutext {

bool StoredInClear(const std::string& stored) {
  if (stored.empty()) return false;
  for (unsigned char c : stored)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

}  // namespace zym::menutext
