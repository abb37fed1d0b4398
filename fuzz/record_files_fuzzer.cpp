// libFuzzer target: the record layer reading arbitrary bytes as each of the four record files.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::RecordFilesOneInput(data, size);
  return 0;
}
