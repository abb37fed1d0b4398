// Key names of scenario scripts as DOS key codes: one byte, or a zero byte
// followed by the scan code of an extended key.
#pragma once

#include <string>

namespace sim {

// "Enter", "F1", "0x41" (one byte, hex), "0,59" (extended key, decimal
// scan code); names are matched ignoring case. False for an unknown name.
bool KeyCodeFromName(const std::string& name, std::string* code);

}  // namespace sim
