// The hard-drive answer: a key loop that takes only C, c, D and d.
#pragma once

#include <string>

#include "core/SessionState.h"

namespace zym {

// "C:" or "D:". Every other key and every mouse action is ignored; the
// clock keeps running meanwhile.
std::string WaitForDriveKey(SessionState& s);

// The drive a key stands for, or empty for a key that does not count.
std::string DriveForKey(const std::string& key);

}  // namespace zym
