#include "dos/RecordJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dos/Checksum.h"
#include "dos/DosFiles.h"
#include "platform/Machine.h"

namespace machine {
namespace {

// "ZYMJRNL1", the offset and the length (8 bytes each, little-endian), the
// record's bytes, and a 64-bit FNV-1a sum of all that.
constexpr char kMagic[] = "ZYMJRNL1";
constexpr std::size_t kMagic_bytes = 8;
constexpr std::size_t kWord_bytes = 8;
constexpr std::size_t kHeader_bytes = kMagic_bytes + 2 * kWord_bytes;
// A record is at most a few hundred bytes; a larger journal is not one.
constexpr std::size_t kMaxJournal_bytes = 4096;
constexpr mode_t kJournalMode = 0600;

void PutWord(std::string* out, std::uint64_t value) {
  for (std::size_t i = 0; i < kWord_bytes; ++i)
    out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t GetWord(const std::string& in, std::size_t at) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < kWord_bytes; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

int WriteAllAt(int fd, const char* data, std::size_t length, std::uint64_t offset) {
  while (length > 0) {
    ssize_t n = pwrite(fd, data, length, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosErrorFromErrno(errno);
    if (n == 0) return kErrorDiskFull;
    data += n;
    length -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return kOk;
}

// fsync answers EINVAL where there is nothing to commit.
int Flush(int fd) { return fsync(fd) != 0 && errno != EINVAL ? DosErrorFromErrno(errno) : kOk; }

int RemoveJournal(int directoryFd, const std::string& journal) {
  if (unlinkat(directoryFd, journal.c_str(), 0) != 0 && errno != ENOENT)
    return DosErrorFromErrno(errno);
  return Flush(directoryFd);
}

// The journal's record when it is whole: *offset and *bytes.
bool ReadJournal(int directoryFd, const std::string& journal, std::uint64_t* offset,
                 std::string* bytes) {
  int fd = openat(directoryFd, journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  std::string content(kMaxJournal_bytes + 1, '\0');
  std::size_t got = 0;
  while (got < content.size()) {
    ssize_t n = pread(fd, content.data() + got, content.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  content.resize(got);
  if (got < kHeader_bytes + kWord_bytes || got > kMaxJournal_bytes) return false;
  if (content.compare(0, kMagic_bytes, kMagic) != 0) return false;
  std::uint64_t length = GetWord(content, kMagic_bytes + kWord_bytes);
  if (length != got - kHeader_bytes - kWord_bytes) return false;
  if (GetWord(content, got - kWord_bytes) != Fnv1a64(content.substr(0, got - kWord_bytes)))
    return false;
  *offset = GetWord(content, kMagic_bytes);
  *bytes = content.substr(kHeader_bytes, static_cast<std::size_t>(length));
  return true;
}

}  // namespace

std::string RecordJournalName(const std::string& hostName) { return "." + hostName + ".jrn"; }

std::string RecordJournalBytes(std::uint64_t offset, const std::string& record) {
  std::string content(kMagic, kMagic_bytes);
  PutWord(&content, offset);
  PutWord(&content, record.size());
  content += record;
  PutWord(&content, Fnv1a64(content));
  return content;
}

int WriteThroughJournal(int directoryFd, const std::string& hostName, int fd, std::uint64_t offset,
                        const std::uint8_t* buffer, std::size_t length) {
  std::string journal = RecordJournalName(hostName);
  std::string content =
      RecordJournalBytes(offset, std::string(reinterpret_cast<const char*>(buffer), length));
  int jfd = openat(directoryFd, journal.c_str(),
                   O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kJournalMode);
  if (jfd < 0) return DosErrorFromErrno(errno, true);
  int code = WriteAllAt(jfd, content.data(), content.size(), 0);
  if (code == kOk) code = Flush(jfd);
  close(jfd);
  // The journal's name on the disk before the record is touched.
  if (code == kOk) code = Flush(directoryFd);
  if (code == kOk) code = WriteAllAt(fd, reinterpret_cast<const char*>(buffer), length, offset);
  if (code == kOk) code = Flush(fd);
  if (code != kOk) {
    // The write is refused: the journal must not bring it back later.
    RemoveJournal(directoryFd, journal);
    return code;
  }
  // Gone for good before the file's next write, which a stale journal
  // would undo.
  return RemoveJournal(directoryFd, journal);
}

int SettleRecordJournal(int directoryFd, const std::string& hostName, int fd) {
  std::string journal = RecordJournalName(hostName);
  struct stat st;
  if (fstatat(directoryFd, journal.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return kOk;
  std::uint64_t offset = 0;
  std::string bytes;
  if (ReadJournal(directoryFd, journal, &offset, &bytes)) {
    int code = WriteAllAt(fd, bytes.data(), bytes.size(), offset);
    if (code == kOk) code = Flush(fd);
    if (code != kOk) return code;
  }
  return RemoveJournal(directoryFd, journal);
}

}  // namespace machine
