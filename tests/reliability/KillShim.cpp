// Preloaded into zymsim by the crash-consistency test: kills the process
// with SIGKILL at one exact point in the middle of its writes.
//
// The points are the calls that change files under ZYM_KILL_UNDER (the
// test's drive directory): creating a file, every write, the flush and
// close of a written file, a rename into the directory and a removal. Each call gives
// two points, just before it and just after it. The calls by path and
// those beneath a directory descriptor (openat, openat2, renameat) count
// alike. ZYM_KILL_AT=N kills at point N (from 1); without it nothing is
// killed and the number of calls is written to ZYM_KILL_COUNT_FILE when
// the process ends.
//
// With ZYM_TRACE_FILE set, each such call is also written there as one
// line, for the power cut model (SimPageCache.h) to replay: "C path" a
// file created, "W path offset hex" a write, "F path" a flush of a file,
// "D path" a flush of a directory, "R from to" a rename, "U path" a
// removal.
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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

FILE* TraceFile() {
  static FILE* trace = [] {
    const char* path = getenv("ZYM_TRACE_FILE");
    return path && *path ? fopen(path, "a") : nullptr;
  }();
  return trace;
}

// One trace line: the step, a path, and what follows it.
void Trace(char step, const char* path, const char* rest = "") {
  FILE* t = TraceFile();
  if (!t || !path) return;
  fprintf(t, "%c %s%s%s\n", step, path, *rest ? " " : "", rest);
  fflush(t);
}

// The full path of `path` beneath a directory descriptor.
bool FullPathAt(int dirFd, const char* path, char* buffer, size_t size) {
  int n = -1;
  if (path[0] == '/') {
    n = snprintf(buffer, size, "%s", path);
  } else {
    char directory[4096];
    if (!PathOfFd(dirFd, directory, sizeof directory)) return false;
    n = snprintf(buffer, size, "%s/%s", directory, path);
  }
  return n >= 0 && static_cast<size_t>(n) < size;
}

void TraceWrite(int fd, const void* buffer, ssize_t written, off_t offset) {
  if (!TraceFile() || written <= 0) return;
  char path[4096];
  if (!PathOfFd(fd, path, sizeof path)) return;
  static const char kHex[] = "0123456789abcdef";
  size_t length = static_cast<size_t>(written);
  char* rest = static_cast<char*>(malloc(2 * length + 32));
  if (!rest) return;
  size_t n = static_cast<size_t>(snprintf(rest, 32, "%lld ", static_cast<long long>(offset)));
  const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
  for (size_t i = 0; i < length; ++i) {
    rest[n + 2 * i] = kHex[bytes[i] >> 4];
    rest[n + 2 * i + 1] = kHex[bytes[i] & 15];
  }
  rest[n + 2 * length] = '\0';
  Trace('W', path, rest);
  free(rest);
}

void TraceFlush(int fd) {
  char path[4096];
  struct stat st;
  if (!TraceFile() || fstat(fd, &st) != 0 || !PathOfFd(fd, path, sizeof path)) return;
  Trace(S_ISDIR(st.st_mode) ? 'D' : 'F', path);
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
  char full[4096];
  if (creates && fd >= 0 && TraceFile() && FullPathAt(dirFd, path, full, sizeof full))
    Trace('C', full);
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
  return static_cast<int>(
      OpenedAt(AT_FDCWD, path, flags & O_CREAT, [&] { return long{real(path, flags, mode)}; }));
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
  return static_cast<int>(
      OpenedAt(dirFd, path, flags & O_CREAT, [&] { return long{real(dirFd, path, flags, mode)}; }));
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
  return OpenedAt(static_cast<int>(a[0]), reinterpret_cast<const char*>(a[1]), how->flags & O_CREAT,
                  call);
}

ssize_t write(int fd, const void* buffer, size_t length) {
  static auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  if (!Tracked(fd)) return real(fd, buffer, length);
  Point(false);
  off_t at = TraceFile() ? lseek(fd, 0, SEEK_CUR) : 0;
  ssize_t n = Written(fd, real(fd, buffer, length));
  TraceWrite(fd, buffer, n, at);
  Point(true);
  return n;
}

ssize_t pwrite(int fd, const void* buffer, size_t length, off_t offset) {
  static auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (!Tracked(fd)) return real(fd, buffer, length, offset);
  Point(false);
  ssize_t n = Written(fd, real(fd, buffer, length, offset));
  TraceWrite(fd, buffer, n, offset);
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
  int result = AroundPoints(Tracked(fd) && g_dirty[fd], real, fd);
  if (Tracked(fd) && result == 0) TraceFlush(fd);
  return result;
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
  char fromPath[4096], toPath[4096];
  bool traced = counts && TraceFile() && FullPathAt(fromDir, from, fromPath, sizeof fromPath) &&
                FullPathAt(toDir, to, toPath, sizeof toPath);
  if (counts) Point(false);
  int result = real(fromDir, from, toDir, to);
  if (traced && result == 0) Trace('R', fromPath, toPath);
  if (counts) Point(true);
  return result;
}

// Removing a file under the directory is a kill point before and after.
int unlinkat(int dirFd, const char* path, int flags) {
  static auto real = Real<int (*)(int, const char*, int)>("unlinkat");
  bool counts = !(flags & AT_REMOVEDIR) && IsUnderAt(dirFd, path) &&
                faccessat(dirFd, path, F_OK, AT_SYMLINK_NOFOLLOW) == 0;
  char full[4096];
  bool traced = counts && TraceFile() && FullPathAt(dirFd, path, full, sizeof full);
  if (counts) Point(false);
  int result = real(dirFd, path, flags);
  if (traced && result == 0) Trace('U', full);
  if (counts) Point(true);
  return result;
}

}  // extern "C"
