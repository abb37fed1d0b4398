// libFuzzer target: zymmenu --import with arbitrary bytes as the menu's text file.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::MenuImportOneInput(data, size);
  return 0;
}
