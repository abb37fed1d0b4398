/*
 * Moves whole texts between memory and host files or the standard streams through POSIX calls.
 * Reading gathers blocks under a size limit, and both writers share one loop that completes short
 * writes. A failed system call is reported with errno's text, so its message is built before any
 * later call can overwrite errno.
 */
#include "menutext/HostTextFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace zym::menutext {
namespace {

// A call to write may take only part of the text, so `done` marks where the next one resumes.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Because(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

bool ReadHostText(const std::string& source, std::size_t limit_bytes, std::string* text,
                  std::string* error, bool* tooLarge) {
  *tooLarge = false;
  text->clear();
  const bool standardInput = source == "-";
  const std::string name = standardInput ? "standard input" : source;
  int fd = standardInput ? STDIN_FILENO : open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = Because("cannot read " + name);
    return false;
  }
  // A file's size is known before any byte of it is read; anything else
  // (a pipe, a device) is read to the limit and one byte at most.
  struct stat st;
  if (!standardInput && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::uint64_t>(st.st_size) > limit_bytes) {
    close(fd);
    *error = name + " is far too large to be a menu";
    *tooLarge = true;
    return false;
  }
  char buffer[1 << 16];
  bool ok = true;
  for (;;) {
    // At most `limit_bytes` are held here, so the request is never zero: with a limit of 10 and 10
    // bytes held it asks for 1, and getting that byte proves the input too long.
    std::size_t wanted = std::min(sizeof buffer, limit_bytes + 1 - text->size());
    ssize_t n = read(fd, buffer, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = Because("cannot read " + name);
      ok = false;
      break;
    }
    if (n == 0) break;
    text->append(buffer, static_cast<std::size_t>(n));
    if (text->size() > limit_bytes) {
      *error = name + " is far too large to be a menu";
      *tooLarge = true;
      ok = false;
      break;
    }
  }
  if (!standardInput) close(fd);
  return ok;
}

bool WriteHostTextAtomically(const std::string& target, const std::string& text,
                             std::string* error) {
  // The temporary lies in the target's own directory because rename cannot cross file systems.
  std::string temporary = target + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) {
    *error = Because("cannot write " + target);
    return false;
  }
  // As a file made by the user's own shell would be.
  mode_t mask = umask(0);
  // The umask can only be read by setting it, so it is put back at once; with 022 a new file gets
  // 0644.
  umask(mask);
  struct stat old;
  mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
  // The chain stops at the first failure, so errno still belongs to that step. The fsync precedes
  // the rename so that the target's name does not pass to data not yet on disk.
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
  if (!ok) *error = Because("cannot write " + target);
  if (close(fd) != 0 && ok) {
    *error = Because("cannot write " + target);
    ok = false;
  }
  if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
    *error = Because("cannot write " + target);
    ok = false;
  }
  if (!ok) unlink(temporary.c_str());
  return ok;
}

bool WriteStandardOutput(const std::string& text, std::string* error) {
  // Text still buffered by stdio must go out first, since write bypasses that buffer.
  std::fflush(stdout);
  if (!WriteAll(STDOUT_FILENO, text)) {
    *error = Because("cannot write to standard output");
    return false;
  }
  return true;
}

}  // namespace zym::menutext
