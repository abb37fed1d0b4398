#include "dos/Beneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <vector>

namespace machine {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own resolution

void SplitInto(const std::string& path, std::deque<std::string>* parts, bool front) {
  std::vector<std::string> found;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) found.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  if (front)
    parts->insert(parts->begin(), found.begin(), found.end());
  else
    parts->insert(parts->end(), found.begin(), found.end());
}

// The target of the link `name` in `dirFd`; false when it is not a link.
bool ReadLink(int dirFd, const std::string& name, std::string* target) {
  char buffer[PATH_MAX];
  ssize_t n = readlinkat(dirFd, name.c_str(), buffer, sizeof buffer);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) return false;
  target->assign(buffer, static_cast<std::size_t>(n));
  return true;
}

// The directories walked so far: the root (not ours to close), then one
// descriptor per level below it.
struct Walk {
  int root;
  std::vector<int> levels;
  ~Walk() {
    for (int fd : levels) close(fd);
  }
  int Here() const { return levels.empty() ? root : levels.back(); }
};

int Fail(int error) {
  errno = error;
  return -1;
}

}  // namespace

int OpenBeneathByWalk(int rootFd, const std::string& relative, int flags, mode_t mode) {
  std::deque<std::string> pending;
  SplitInto(relative, &pending, false);
  Walk walk{rootFd, {}};
  int links = 0;
  const bool followLast = (flags & O_NOFOLLOW) == 0;
  while (!pending.empty()) {
    std::string name = pending.front();
    pending.pop_front();
    const bool last = pending.empty();
    if (name == "..") {
      if (walk.levels.empty()) return Fail(EXDEV);
      close(walk.levels.back());
      walk.levels.pop_back();
      name = ".";
    }
    if (name == ".") {
      if (last) return openat(walk.Here(), ".", flags, mode);
      continue;
    }
    if (!last) {
      int fd = openat(walk.Here(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) return -1;
      struct stat st;
      if (fstat(fd, &st) != 0) {
        int error = errno;
        close(fd);
        return Fail(error);
      }
      if (S_ISDIR(st.st_mode)) {
        walk.levels.push_back(fd);
        continue;
      }
      close(fd);
      if (!S_ISLNK(st.st_mode)) return Fail(ENOTDIR);
    } else {
      int fd = openat(walk.Here(), name.c_str(), flags | O_NOFOLLOW, mode);
      if (fd >= 0 && (flags & O_PATH) && followLast) {
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISLNK(st.st_mode)) {
          close(fd);
          fd = -1;
          errno = ELOOP;
        }
      }
      // O_NOFOLLOW meets a link as ELOOP, or as ENOTDIR with O_DIRECTORY.
      if (fd >= 0 || !followLast || (errno != ELOOP && errno != ENOTDIR)) return fd;
    }
    // A link: its target takes its place, read from where the link is.
    int error = last ? errno : ENOTDIR;
    std::string target;
    if (!ReadLink(walk.Here(), name, &target)) return Fail(error);
    if (target.empty() || target[0] == '/') return Fail(EXDEV);
    if (++links > kMaxLinks) return Fail(ELOOP);
    SplitInto(target, &pending, true);
    if (pending.empty()) pending.push_back(".");
  }
  return openat(walk.Here(), ".", flags, mode);
}

int OpenBeneath(int rootFd, const std::string& relative, int flags, mode_t mode) {
  static bool haveOpenat2 = true;
  if (haveOpenat2) {
    open_how how{};
    how.flags = static_cast<decltype(how.flags)>(flags);  // bits, never negative
    // openat2 refuses a mode that the flags do not use (O_TMPFILE holds
    // O_DIRECTORY's bit).
    bool makes = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    how.mode = makes ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const char* path = relative.empty() ? "." : relative.c_str();
    long fd;
    do {
      fd = syscall(SYS_openat2, rootFd, path, &how, sizeof how);
    } while (fd < 0 && errno == EAGAIN);
    if (fd >= 0 || errno != ENOSYS) return static_cast<int>(fd);
    haveOpenat2 = false;
  }
  return OpenBeneathByWalk(rootFd, relative, flags, mode);
}

}  // namespace machine
