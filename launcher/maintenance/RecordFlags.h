// The in-use flag at position 22 of group and program records, as
// maintenance writes and compares it.
#pragma once

#include <string>

#include "files/MenuFiles.h"

namespace zym {

inline const std::string kFlagInUse = "1";
inline const std::string kFlagFree = "0";

// Whether position 22 of `record` is exactly `flag`.
inline bool FlagIs(const std::string& record, const std::string& flag) {
  return FieldText(record, kInUseField) == flag;
}

}  // namespace zym
