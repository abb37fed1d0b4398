// Preloaded into zymsim by the crash-consistency test: kills the process
// with SIGKILL at one exact point in the middle of its writes.
//
// The points are the calls that change files under ZYM_KILL_UNDER (the
// test's drive directory): creating a file, every write, the flush and
// close of a written file, and a rename into the directory. Each call gives
// two points, just before it and just after it. ZYM_KILL_AT=N kills at
// point N (from 1); without it nothing is killed and the number of calls
// is written to ZYM_KILL_COUNT_FILE when the process ends.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int kMaxFds = 4096;

bool g_tracked[kMaxFds];  // open under the directory
bool g_dirty[kMaxFds];    // written since it was opened
long g_calls = 0;

const char* Under() {
  const char* under = getenv("ZYM_KILL_UNDER");
  return under && *under ? under : nullptr;
}

bool IsUnder(const char* path) {
  const char* under = Under();
  return under && path && strncmp(path, under, strlen(under)) == 0;
}

bool Tracked(int fd) { return fd >= 0 && fd < kMaxFds && g_tracked[fd]; }

long KillPoint() {
  static long point = [] {
    const char* at = getenv("ZYM_KILL_AT");
    return at ? atol(at) : 0L;
  }();
  return point;
}

// Called before (after = false) and after each call that changes a file.
void Point(bool after) {
  if (!after) ++g_calls;
  if (KillPoint() > 0 && 2 * g_calls - (after ? 0 : 1) == KillPoint()) raise(SIGKILL);
}

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void WriteCount() {
  const char* path = getenv("ZYM_KILL_COUNT_FILE");
  if (!path || KillPoint() > 0) return;
  FILE* f = fopen(path, "w");
  if (!f) return;
  fprintf(f, "%ld\n", g_calls);
  fclose(f);
}

int OpenTracked(int fd, const char* path) {
  if (fd >= 0 && fd < kMaxFds && IsUnder(path)) {
    g_tracked[fd] = true;
    g_dirty[fd] = false;
  }
  return fd;
}

ssize_t Written(int fd, ssize_t result) {
  if (Tracked(fd)) g_dirty[fd] = true;
  return result;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  static auto real = Real<int (*)(const char*, int, ...)>("open");
  bool creates = (flags & O_CREAT) && IsUnder(path) && access(path, F_OK) != 0;
  if (creates) Point(false);
  int fd = OpenTracked(real(path, flags, mode), path);
  if (creates) Point(true);
  return fd;
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  return open(path, flags, mode);
}

ssize_t write(int fd, const void* buffer, size_t length) {
  static auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  if (!Tracked(fd)) return real(fd, buffer, length);
  Point(false);
  ssize_t n = Written(fd, real(fd, buffer, length));
  Point(true);
  return n;
}

ssize_t pwrite(int fd, const void* buffer, size_t length, off_t offset) {
  static auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (!Tracked(fd)) return real(fd, buffer, length, offset);
  Point(false);
  ssize_t n = Written(fd, real(fd, buffer, length, offset));
  Point(true);
  return n;
}

ssize_t pwrite64(int fd, const void* buffer, size_t length, off_t offset) {
  return pwrite(fd, buffer, length, offset);
}

// A flush or close of a written file is a kill point before and after.
int AroundPoints(bool counts, int (*real)(int), int fd) {
  if (counts) Point(false);
  int result = real(fd);
  if (counts) Point(true);
  return result;
}

int fsync(int fd) {
  static auto real = Real<int (*)(int)>("fsync");
  return AroundPoints(Tracked(fd) && g_dirty[fd], real, fd);
}

int fdatasync(int fd) {
  static auto real = Real<int (*)(int)>("fdatasync");
  return AroundPoints(Tracked(fd) && g_dirty[fd], real, fd);
}

int close(int fd) {
  static auto real = Real<int (*)(int)>("close");
  bool counts = Tracked(fd) && g_dirty[fd];
  if (Tracked(fd)) g_tracked[fd] = g_dirty[fd] = false;
  return AroundPoints(counts, real, fd);
}

int rename(const char* from, const char* to) {
  static auto real = Real<int (*)(const char*, const char*)>("rename");
  bool counts = IsUnder(to);
  if (counts) Point(false);
  int result = real(from, to);
  if (counts) Point(true);
  return result;
}

}  // extern "C"
