/*
 * Keeps one fixed slot per file handle holding the path of its temporary, so that a signal handler
 * can unlink the files without allocating or locking. A slot's flag goes down before its path
 * changes and up again after, and removal reads a path only where the flag is up.
 */
#include "platform/host/HostTemporaries.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "dos/DosFiles.h"

namespace machine::host {
namespace {

struct Temporary {
  volatile sig_atomic_t inUse;
  char path[PATH_MAX];
};
Temporary g_temporaries[kMaxOpenFiles];

bool IsEntry(int handle) { return handle >= 0 && handle < kMaxOpenFiles; }

}  // namespace

void NoteTemporary(int handle, const char* path) {
  if (!IsEntry(handle)) return;
  Temporary& t = g_temporaries[handle];
  t.inUse = 0;
  std::size_t length = std::strlen(path);
  // The terminating zero needs a byte too, so a length equal to the array's size is already too
  // long; the slot then stays unused.
  if (length >= sizeof t.path) return;
  // A handler that interrupts the copy sees the entry unused.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(t.path, path, length + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  t.inUse = 1;
}

void ForgetTemporary(int handle) {
  if (IsEntry(handle)) g_temporaries[handle].inUse = 0;
}

void ForgetAllTemporaries() {
  for (Temporary& t : g_temporaries) t.inUse = 0;
}

void RemoveNotedTemporaries() {
  for (Temporary& t : g_temporaries) {
    if (!t.inUse) continue;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    unlink(t.path);
  }
}

}  // namespace machine::host
