// Takes an input apart into the pieces a fuzz target needs; past the end
// every piece is zero or empty.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

struct ByteReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;

  bool Empty() const { return at >= size; }
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  // A number from 0 to count - 1.
  int Below(int count) { return count <= 0 ? 0 : Byte() % count; }
  // A 16-bit little-endian length (capped at `max`), then that many bytes.
  std::string Piece(std::size_t max) {
    std::size_t length = Byte();
    length |= static_cast<std::size_t>(Byte()) << 8;
    if (length > max) length = max;
    if (length > size - std::min(at, size)) length = size - std::min(at, size);
    std::string piece(reinterpret_cast<const char*>(data) + std::min(at, size), length);
    at += length;
    return piece;
  }
  std::string Rest() {
    std::string rest(reinterpret_cast<const char*>(data) + std::min(at, size),
                     size - std::min(at, size));
    at = size;
    return rest;
  }
};

}  // namespace fuzzing
