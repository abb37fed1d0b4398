// A fresh window surface's pages are found by the kernel one at a time as
// they are first written, a few microseconds each: at twice the screen's
// size that is 875 pages and milliseconds before the first frame. They
// are asked for at once on a helper thread while the launcher draws.
#pragma once

#include <cstddef>

namespace machine::host {

// Starts faulting in the pages of [memory, memory + bytes) for writing and
// returns at once. Their contents stay as they are; the helper ends by
// itself, and a surface freed meanwhile only makes it stop early.
void PrefaultInBackground(void* memory, std::size_t bytes);

}  // namespace machine::host
