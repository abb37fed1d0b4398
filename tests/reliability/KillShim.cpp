// Preloaded into zymsim by the crash-consistency test: kills the process
// with SIGKILL at one exact point in the middle of its writes.
//
// The points are the calls that change files under ZYM_KILL_UNDER (the
// test's drive directory): creating a file, every write, the flush and
// close of a written file, and a rename into the directory. Each call gives
// two points, just before it and just after it. The calls by path and
// those beneath a directory descriptor (openat, openat2, renameat) count
// alike. ZYM_KILL_AT=N kills at point N (from 1); without it nothing is
// killed and the number of calls is written to ZYM_KILL_COUNT_FILE when
// the process ends.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>

namespace {

constexpr int kMaxFds = 4096;

bool g_tracked[kMaxFds];  // open under the directory
bool g_dirty[kMaxFds];    // written since it was opened
// Calls may come from several threads at once (flushes in parallel): each
// takes its own number.
std::atomic<long> g_calls{0};
thread_local long t_call = 0;  // this thread's call in progress

const char* Under() {
  const char* under = getenv("ZYM_KILL_UNDER");
  return under && *under ? under : nullptr;
}

bool IsUnder(const char* path) {
  const char* under = Under();
  return under && path && strncmp(path, under, strlen(under)) == 0;
}

// The host path of an open descriptor (AT_FDCWD: the current directory).
bool PathOfFd(int fd, char* buffer, size_t size) {
  if (fd == AT_FDCWD) return getcwd(buffer, size) != nullptr;
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = readlink(link, buffer, size - 1);
  if (n < 0) return false;
  buffer[n] = '\0';
  return true;
}

// A path relative to a directory descriptor, as the *at calls take it.
bool IsUnderAt(int dirFd, const char* path) {
  if (path && path[0] == '/') return IsUnder(path);
  char directory[4096];
  return PathOfFd(dirFd, directory, sizeof directory) && IsUnder(directory);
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
  if (!after) t_call = ++g_calls;
  if (KillPoint() > 0 && 2 * t_call - (after ? 0 : 1) == KillPoint()) raise(SIGKILL);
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
  fprintf(f, "%ld\n", g_calls.load());
  fclose(f);
}

ssize_t Written(int fd, ssize_t result) {
  if (Tracked(fd)) g_dirty[fd] = true;
  return result;
}

// An open beneath a directory descriptor: creating a file is a kill point
// before and after, and a descriptor under the directory is tracked.
template <typename Open>
long OpenedAt(int dirFd, const char* path, bool creating, Open open) {
  bool under = IsUnderAt(dirFd, path);
  bool creates = creating && under && faccessat(dirFd, path, F_OK, 0) != 0;
  if (creates) Point(false);
  long fd = open();
  if (under && fd >= 0 && fd < kMaxFds) {
    g_tracked[fd] = true;
    g_dirty[fd] = false;
  }
  if (creates) Point(true);
  return fd;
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
  return static_cast<int>(OpenedAt(AT_FDCWD, path, flags & O_CREAT,
                                   [&] { return long{real(path, flags, mode)}; }));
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

// The file layer opens beneath a directory descriptor: openat, and openat2
// through syscall(2).
int openat(int dirFd, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  static auto real = Real<int (*)(int, const char*, int, ...)>("openat");
  return static_cast<int>(OpenedAt(dirFd, path, flags & O_CREAT,
                                   [&] { return long{real(dirFd, path, flags, mode)}; }));
}

int openat64(int dirFd, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  return openat(dirFd, path, flags, mode);
}

long syscall(long number, ...) {
  va_list args;
  va_start(args, number);
  long a[6];
  for (long& x : a) x = va_arg(args, long);
  va_end(args);
  static auto real = Real<long (*)(long, ...)>("syscall");
  auto call = [&] { return real(number, a[0], a[1], a[2], a[3], a[4], a[5]); };
  if (number != SYS_openat2) return call();
  const open_how* how = reinterpret_cast<const open_how*>(a[2]);
  return OpenedAt(static_cast<int>(a[0]), reinterpret_cast<const char*>(a[1]),
                  how->flags & O_CREAT, call);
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

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  static auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
  bool counts = IsUnderAt(toDir, to);
  if (counts) Point(false);
  int result = real(fromDir, from, toDir, to);
  if (counts) Point(true);
  return result;
}

}  // extern "C"
