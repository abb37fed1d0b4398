// The mouse driver's pointer, drawn over the screen by the back end (it is
// never part of the frame).
#pragma once

namespace machine::host {

constexpr int kPointerWidth = 12;
constexpr int kPointerHeight = 19;

// 'X' outline (black), 'O' body (white), '.' transparent; hot spot at the
// top-left corner.
extern const char* const kPointerShape[kPointerHeight];

}  // namespace machine::host
