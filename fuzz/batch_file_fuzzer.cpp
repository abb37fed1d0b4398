// libFuzzer target: the command interpreter running an arbitrary ZYMMENU.BAT.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::BatchFileOneInput(data, size);
  return 0;
}
