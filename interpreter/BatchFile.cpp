#include "interpreter/BatchFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zym::interpreter {
namespace {

// A line and its end (carriage return and line feed): all that one read
// needs to take, whatever the file holds.
constexpr std::size_t kLineRead_bytes = kMaxBatchLine_chars + 2;

}  // namespace

void KeptBatchFile::Close() {
  if (fd >= 0) close(fd);
  fd = -1;
}

BatchRead ReadBatchLine(const machine::DosDriveTable& drives,
                        const machine::DosResolvedPath& script, std::uint64_t offset,
                        std::string* line, std::uint64_t* nextOffset, KeptBatchFile* kept) {
  line->clear();
  int fd = kept ? kept->fd : -1;
  if (fd < 0) {
    // Without O_NONBLOCK opening a FIFO waits for a writer, for ever; the
    // type is known only once it is open.
    fd = machine::DosOpenResolved(drives, script, false,
                                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
      return errno == ENOENT || errno == EXDEV ? BatchRead::Missing : BatchRead::Unreadable;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      return BatchRead::NotAFile;
    }
  }
  char buffer[kLineRead_bytes];
  ssize_t n;
  do {
    n = pread(fd, buffer, sizeof buffer, static_cast<off_t>(offset));
  } while (n < 0 && errno == EINTR);
  if (kept)
    kept->fd = fd;
  else
    close(fd);
  if (n < 0) return BatchRead::Unreadable;
  if (n == 0) return BatchRead::End;
  std::size_t length = static_cast<std::size_t>(n);
  std::size_t end = 0;
  while (end < length && buffer[end] != '\n') ++end;
  *nextOffset = offset + end + (end < length ? 1 : 0);
  line->assign(buffer, end);
  if (!line->empty() && line->back() == '\r') line->pop_back();
  if (line->size() > kMaxBatchLine_chars || (end == length && length == sizeof buffer)) {
    line->clear();
    return BatchRead::TooLong;
  }
  return BatchRead::Line;
}

}  // namespace zym::interpreter
