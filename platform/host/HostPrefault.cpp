#include "platform/host/HostPrefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>
#include <thread>

namespace machine::host {
namespace {

// Linux 5.14's; an older kernel refuses it and the pages come on first
// touch as before.
#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;
#endif

void Prefault(std::uintptr_t start, std::size_t bytes) {
  madvise(reinterpret_cast<void*>(start), bytes, MADV_POPULATE_WRITE);
}

}  // namespace

void PrefaultInBackground(void* memory, std::size_t bytes) {
  if (!memory || bytes == 0) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(memory);
  const std::uintptr_t start = first & ~(page - 1);
  try {
    std::thread(Prefault, start, static_cast<std::size_t>(first - start) + bytes).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the pages come on first touch.
  }
}

}  // namespace machine::host
