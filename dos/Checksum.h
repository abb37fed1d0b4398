// The 64-bit FNV-1a sum that the record journal and the file set's intent
// record carry, to tell a whole one from one a power cut cut short.
#pragma once

#include <cstdint>
#include <string>

namespace machine {

inline std::uint64_t Fnv1a64(const std::string& bytes) {
  std::uint64_t sum = 14695981039346656037ull;
  for (char c : bytes) {
    sum ^= static_cast<unsigned char>(c);
    sum *= 1099511628211ull;
  }
  return sum;
}

}  // namespace machine
