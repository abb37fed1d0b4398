#include "menutext/FieldRules.h"

#include <algorithm>

namespace zym::menutext {

// Printable bytes never hold the digest's mark. A clear value with other
// bytes in it (an accented letter) is kept as it is stored.
bool StoredInClear(const std::string& stored) {
  return !stored.empty() && std::all_of(stored.begin(), stored.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7E;
  });
}

}  // namespace zym::menutext
