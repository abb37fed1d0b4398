// The simulated hardware behind the BIOS-level services (platform/sim/
// SimBios.cpp): configured from the key = value pairs of zymsim --machine.
#pragma once

#include <map>
#include <string>

namespace sim {

// Sets up a fresh machine from `keys` (empty: the default machine); missing
// keys keep their defaults. False with a message naming the key for an
// unknown key or value. Called at the start of every scenario.
bool SimConfigureHardware(const std::map<std::string, std::string>& keys, std::string* error);

}  // namespace sim
