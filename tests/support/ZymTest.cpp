/*
 * Gives a test a temporary drive C on the host, lays down and reads back record files there, runs
 * the launcher against it on the simulated machine, and picks shots, cells and events out of the
 * result. RecordBytes and ReadRecord share one layout: a two-byte little-endian length, the text,
 * then zero bytes up to the record length. Where a helper reports a failure it does so without
 * throwing and still returns a usable value, so the test runs on.
 */
#include "tests/support/ZymTest.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "session/Launcher.h"

namespace zymtest {
namespace fs = std::filesystem;

namespace {
constexpr int kLengthWord_bytes = 2;
constexpr std::size_t kStampLength = 13;  // "HH:MM:SS.mmm "
}  // namespace

TempDrive::TempDrive() {
  std::string pattern = (fs::temp_directory_path() / "zymtest-XXXXXX").string();
  // mkdtemp replaces the X's in the buffer itself, so the pattern holds the real directory name
  // only after this call.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary drive directory";
    return;
  }
  root = pattern;
  fs::create_directories(fs::path(root) / "ZYM" / "MENU");
}

TempDrive::~TempDrive() {
  std::error_code ignored;
  // An empty root means no directory was made. The error_code form keeps a file system error from
  // throwing out of the destructor.
  if (!root.empty()) fs::remove_all(root, ignored);
}

std::string TempDrive::Menu(const std::string& name) const { return root + "/ZYM/MENU/" + name; }

std::string TempDrive::Path(const std::string& relative) const { return root + "/" + relative; }

std::string RecordBytes(int recordLength, const std::string& text) {
  std::string record(static_cast<std::size_t>(recordLength), '\0');
  // The longest text is two bytes shorter than the record. "OFF" in a record of 8 becomes 03 00,
  // the three letters and three zero bytes.
  if (text.size() + kLengthWord_bytes > record.size()) {
    ADD_FAILURE() << "text of " << text.size() << " bytes does not fit a record of "
                  << recordLength;
    return record;
  }
  record[0] = static_cast<char>(text.size() & 0xFF);
  record[1] = static_cast<char>(text.size() >> 8);
  record.replace(kLengthWord_bytes, text.size(), text);
  return record;
}

void WriteRecords(const std::string& hostPath, int recordLength,
                  const std::vector<std::string>& texts) {
  std::string bytes;
  for (const std::string& text : texts) bytes += RecordBytes(recordLength, text);
  WriteBytes(hostPath, bytes);
}

std::string ReadRecord(const std::string& hostPath, int recordLength, int n) {
  std::string bytes = ReadBytes(hostPath);
  std::size_t start = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(recordLength);
  // Records count from 1. For n below 1 the start above has wrapped to a huge value, but this
  // returns before it is used. A record past the end reads as "", just like an empty one.
  if (n < 1 || start >= bytes.size()) return "";
  std::string record = bytes.substr(start, static_cast<std::size_t>(recordLength));
  // A file may end inside its last record; zeros fill it up so that both length bytes can be read.
  record.resize(static_cast<std::size_t>(recordLength), '\0');
  std::size_t length = static_cast<unsigned char>(record[0]) |
                       (static_cast<std::size_t>(static_cast<unsigned char>(record[1])) << 8);
  // A length word larger than the record is cut to the room after it: 0xFFFF in a record of 8
  // gives 6.
  length = std::min(length, record.size() - kLengthWord_bytes);
  return record.substr(kLengthWord_bytes, length);
}

std::vector<std::string> ReadRecords(const std::string& hostPath, int recordLength) {
  std::size_t size = ReadBytes(hostPath).size();
  auto length = static_cast<std::size_t>(recordLength);
  // Rounds up so that a partial last record counts: 17 bytes at length 8 make 3. The length must
  // not be zero.
  std::size_t count = (size + length - 1) / length;
  std::vector<std::string> texts;
  for (std::size_t n = 1; n <= count; ++n)
    texts.push_back(ReadRecord(hostPath, recordLength, static_cast<int>(n)));
  return texts;
}

void WriteBytes(const std::string& hostPath, const std::string& bytes) {
  std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) ADD_FAILURE() << "cannot write " << hostPath;
}

// A file that cannot be opened also reads as "", so a test that must tell it from an empty one
// needs FileExists.
std::string ReadBytes(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool FileExists(const std::string& hostPath) {
  std::error_code ec;
  return fs::exists(hostPath, ec);
}

// The options are a copy, so setting the drive leaves the caller's own unchanged.
sim::Result Run(const TempDrive& drive, const std::string& script, sim::Options options) {
  options.driveC = drive.root;
  return RunWith(options, script);
}

sim::Result RunWith(const sim::Options& options, const std::string& script) {
  return sim::RunScenario(options, script, &zym::RunLauncher);
}

const sim::Shot& ShotNamed(const sim::Result& result, const std::string& name) {
  // Static, so the reference returned for a missing shot stays valid after the call; it has
  // full-size contents, so callers can still look up pixels and rows.
  static const sim::Shot kBlank = [] {
    sim::Shot blank;
    blank.colours.assign(640 * 350, 0);
    blank.text.assign(43, std::string(80, ' '));
    return blank;
  }();
  const sim::Shot* shot = result.Find(name);
  if (shot == nullptr) {
    ADD_FAILURE() << "no shot named " << name;
    return kBlank;
  }
  return *shot;
}

const sim::Shot& FinalShot(const sim::Result& result) { return ShotNamed(result, "final"); }

std::string Cells(const sim::Shot& shot, int row, int column, int count) {
  if (row < 1 || row > static_cast<int>(shot.text.size())) return "";
  const std::string& line = shot.text[static_cast<std::size_t>(row - 1)];
  // Walk UTF-8 characters: one per cell.
  std::size_t i = 0;
  // Steps over one character: its first byte, then any continuation bytes (10xxxxxx). A two-byte é
  // thus counts as one cell.
  auto next = [&](std::size_t at) {
    ++at;
    while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;
    return at;
  };
  for (int c = 1; c < column && i < line.size(); ++c) i = next(i);
  std::size_t end = i;
  for (int c = 0; c < count && end < line.size(); ++c) end = next(end);
  return line.substr(i, end - i);
}

// Both corners belong to the area. A shot without pixels never matches.
bool AreaIs(const sim::Shot& shot, int x1, int y1, int x2, int y2, int colour) {
  if (shot.colours.empty()) return false;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (shot.ColourAt(x, y) != colour) return false;
  return true;
}

std::vector<std::string> EventNames(const sim::Result& result) {
  std::vector<std::string> names;
  for (const std::string& line : result.events)
    names.push_back(line.size() > kStampLength ? line.substr(kStampLength) : line);
  return names;
}

bool HasEvent(const sim::Result& result, const std::string& event) {
  return CountEvents(result, event) > 0;
}

int CountEvents(const sim::Result& result, const std::string& event) {
  int count = 0;
  // The whole name must match, so an event with further words after it is not counted.
  for (const std::string& name : EventNames(result)) count += name == event ? 1 : 0;
  return count;
}

std::int64_t EventTime_ms(const std::string& eventLine) {
  int h = 0, m = 0, s = 0, ms = 0;
  if (std::sscanf(eventLine.c_str(), "%d:%d:%d.%d", &h, &m, &s, &ms) != 4) return -1;
  // "08:00:15.000 end" gives 28815000; the LL keeps the arithmetic in 64 bits.
  return ((h * 60LL + m) * 60 + s) * 1000 + ms;
}

}  // namespace zymtest
