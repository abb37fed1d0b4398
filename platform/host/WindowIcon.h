// The window's icon: the installed icon's picture at its smallest size,
// drawn at build time (tools/draw_icon) into a generated source file.
#pragma once

#include <cstdint>

namespace machine::host {

constexpr int kWindowIconSize_px = 48;
// Row by row, 0xAARRGGBB.
extern const std::uint32_t kWindowIconArgb[kWindowIconSize_px * kWindowIconSize_px];

}  // namespace machine::host
