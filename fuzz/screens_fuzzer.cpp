// libFuzzer target: every screen reading arbitrary group, program, settings and last-group files.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::ScreensOneInput(data, size);
  return 0;
}
