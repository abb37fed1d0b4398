// libFuzzer target: zymsim's script parser and runner with an arbitrary script.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::ScenarioScriptOneInput(data, size);
  return 0;
}
