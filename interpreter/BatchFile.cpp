#include "interpreter/BatchFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zym::interpreter {
namespace {

constexpr std::size_t kReadChunk_bytes = 256;

}  // namespace

BatchRead ReadBatchLine(const std::string& hostPath, std::uint64_t offset,
                        std::string* line, std::uint64_t* nextOffset) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? BatchRead::Missing : BatchRead::Unreadable;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return BatchRead::NotAFile;
  }
  line->clear();
  std::uint64_t at = offset;
  bool any = false;
  for (;;) {
    char chunk[kReadChunk_bytes];
    ssize_t n = pread(fd, chunk, sizeof chunk, static_cast<off_t>(at));
    if (n < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return BatchRead::Unreadable;
    }
    if (n == 0) break;
    any = true;
    for (ssize_t i = 0; i < n; ++i) {
      if (chunk[i] == '\n') {
        close(fd);
        *nextOffset = at + static_cast<std::uint64_t>(i) + 1;
        if (!line->empty() && line->back() == '\r') line->pop_back();
        return BatchRead::Line;
      }
      line->push_back(chunk[i]);
    }
    at += static_cast<std::uint64_t>(n);
  }
  close(fd);
  if (!any) return BatchRead::End;
  *nextOffset = at;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return BatchRead::Line;
}

}  // namespace zym::interpreter
