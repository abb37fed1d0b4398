// The four colours of the buttons' lamps (which an entry field's cells
// share) as a shot shows them: colour indexes after the palette, written
// out here so that no test takes them from the code it tests.
#pragma once

namespace zymtest::lamp {

constexpr int kGreen = 10;   // light green
constexpr int kCyan = 11;    // light cyan
constexpr int kRed = 12;     // light red
constexpr int kYellow = 14;  // yellow

}  // namespace zymtest::lamp
