// Shots: the screen as displayed, kept in the result and written to the
// output directory as NAME.png and NAME.txt.
#pragma once

#include <string>
#include <vector>

#include "platform/sim/SimMachine.h"

namespace sim {

// Captures the screen, keeps it and writes its files when there is an
// output directory.
void TakeShot(const std::string& name);

// Writes lines, each followed by a line end; false on failure.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace sim
