/*
 * Reads a menu directory into memory and checks it against two known states, the one before a
 * session and the one after it. Snapshot() gives the maps that Compare() takes;
 * SettleAsNextStart() works on the disk, so its effect shows only in a snapshot taken after it.
 * RecordLengthOf() decides how Compare() treats a file: record by record, or as a whole.
 */
#include "tests/reliability/FileStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "files/MenuFiles.h"
#include "interpreter/Drives.h"
#include "menutext/MenuCommands.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLengthWord_bytes = 2;
const char kLaunchScript[] = "ZYMMENU.BAT";

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Rounds up, so a partial last record counts: 250 bytes at length 100 are 3 records, and an empty
// file has 0. The length must not be 0.
std::size_t RecordCount(const std::string& bytes, int length) {
  return (bytes.size() + static_cast<std::size_t>(length) - 1) / static_cast<std::size_t>(length);
}

// Record n (from 1) as the launcher reads it: zeros past the end of the
// file, a length word never reaching past the record.
std::string RecordText(const std::string& bytes, int length, std::size_t n) {
  std::string record(static_cast<std::size_t>(length), '\0');
  std::size_t start = (n - 1) * static_cast<std::size_t>(length);
  // A start past the end of bytes would make replace throw, so such a record stays all zeros and
  // reads as empty text.
  if (start < bytes.size())
    record.replace(0, std::min(record.size(), bytes.size() - start), bytes, start,
                   static_cast<std::size_t>(length));
  // The length word has its low byte first: bytes 05 01 give 5 + 256 = 261. In a record of 128
  // bytes the limit below cuts that to 126.
  std::size_t text = static_cast<unsigned char>(record[0]) |
                     (static_cast<std::size_t>(static_cast<unsigned char>(record[1])) << 8);
  text = std::min(text, record.size() - kLengthWord_bytes);
  return record.substr(kLengthWord_bytes, text);
}

// Null means the file is missing, which Compare() must tell from an empty one. The pointer is
// valid as long as the map entry is.
const std::string* Find(const MenuFiles& files, const std::string& name) {
  auto it = files.bytes.find(name);
  return it == files.bytes.end() ? nullptr : &it->second;
}

std::string Printable(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Through unsigned char, as a byte such as 0x82 could be negative as a char and index kHex out
    // of range.
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) {
      out += c;
    } else {
      static const char kHex[] = "0123456789abcdef";
      out += std::string("\\x") + kHex[u >> 4] + kHex[u & 15];
    }
  }
  return "\"" + out + "\"";
}

}  // namespace

MenuFiles Snapshot(const std::string& menuDirectory) {
  MenuFiles files;
  std::error_code ec;
  // A directory that cannot be opened gives an empty snapshot, not an exception.
  for (const fs::directory_entry& e : fs::directory_iterator(menuDirectory, ec)) {
    if (!e.is_regular_file(ec)) continue;  // the backups' folder, say
    std::ifstream in(e.path(), std::ios::binary);
    files.bytes[Upper(e.path().filename().string())] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

bool IsSettledAtStart(const std::string& upperName) {
  auto endsWith = [&](const std::string& tail) {
    // Something must stand before the tail: .JRN alone does not match, .A.JRN does.
    return upperName.size() > tail.size() &&
           upperName.compare(upperName.size() - tail.size(), tail.size(), tail) == 0;
  };
  return !upperName.empty() && upperName[0] == '.' &&
         (endsWith(".JRN") || endsWith(".ZYMSET-NEW") || upperName == ".ZYMMENU.SET" ||
          upperName == ".ZYMMENU.SET.TMP");
}

int SettleAsNextStart(const std::string& driveRoot, const std::string& menuDirectory) {
  int found = 0;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(menuDirectory, ec)) {
    std::string name = Upper(e.path().filename().string());
    found += IsSettledAtStart(name) ? 1 : 0;
  }
  // With nothing to settle the drive is left untouched. A failed settling is reported as a test
  // failure, but the count is still returned.
  if (found == 0) return 0;
  std::vector<std::string> said;
  if (!zym::menutext::SettleMenuChange(zym::interpreter::DriveTableFor({driveRoot, ""}), &said))
    ADD_FAILURE() << "the next start cannot settle " << menuDirectory;
  return found;
}

// The file layer writes a new launch script as ".<NAME>.tmp<pid>-<n>"
// first.
bool IsTemporaryOf(const std::string& upperName) {
  // The search starts after the leading dot. In .ZYMMENU.DAT.TMP12-3 it finds position 12, so the
  // 11 characters from position 1 give ZYMMENU.DAT, which has a record length.
  std::size_t tmp = upperName.find(".TMP", 1);
  if (upperName.empty() || upperName[0] != '.' || tmp == std::string::npos) return false;
  std::string of = upperName.substr(1, tmp - 1);
  return of == kLaunchScript || RecordLengthOf(of) > 0;
}

int RecordLengthOf(const std::string& upperName) {
  if (upperName == "ZYMMENU.DAT") return zym::kGroupDirectoryRecordLength;
  if (upperName == "ZYMMENU.CFG") return zym::kSettingsRecordLength;
  if (upperName == "MEMORY.ZYM") return zym::kLastGroupRecordLength;
  // The last character is a hex digit from 1 to F: ZYMMENU.MNA is a group file, ZYMMENU.MN0 is
  // not.
  if (upperName.size() == 11 && upperName.compare(0, 10, "ZYMMENU.MN") == 0 &&
      std::isxdigit(static_cast<unsigned char>(upperName[10])) && upperName[10] != '0')
    return zym::kGroupFileRecordLength;
  return 0;
}

Verdict Compare(const MenuFiles& before, const MenuFiles& after, const MenuFiles& now) {
  Verdict v;
  // The names of all three states together, so that a file missing from one of them is still
  // looked at.
  std::set<std::string> names;
  for (const MenuFiles* f : {&before, &after, &now})
    for (const auto& [name, bytes] : f->bytes) names.insert(name);
  static const std::string kNone;
  for (const std::string& name : names) {
    const std::string* b = Find(before, name);
    const std::string* a = Find(after, name);
    const std::string* n = Find(now, name);
    int length = RecordLengthOf(name);
    if (name == kLaunchScript) {
      ++v.recordsChecked;
      // A missing script passes only if it was missing before or after; one that exists must equal
      // one of the two byte for byte.
      bool same = (n == nullptr && (b == nullptr || a == nullptr)) ||
                  (n != nullptr && ((b != nullptr && *n == *b) || (a != nullptr && *n == *a)));
      if (!same)
        v.damage.push_back(
            name + " is neither the old nor the new script: " + (n ? Printable(*n) : "missing"));
      continue;
    }
    if (length == 0) {
      // A file without records may be missing without complaint. If it is there with other bytes
      // than before and after, it is a leftover or damage, depending on its name.
      if (n == nullptr || (b != nullptr && *n == *b) || (a != nullptr && *n == *a)) continue;
      if (IsTemporaryOf(name))
        v.leftovers.push_back(name);
      else
        v.damage.push_back("stray file " + name);
      continue;
    }
    const std::string& bb = b ? *b : kNone;
    const std::string& ab = a ? *a : kNone;
    const std::string& nb = n ? *n : kNone;
    // The longest state sets the range. With 3 records before, 4 after and 2 now, records 3 and 4
    // of now are read as empty text and compared, so a file cut short is noticed.
    std::size_t records =
        std::max({RecordCount(bb, length), RecordCount(ab, length), RecordCount(nb, length)});
    for (std::size_t r = 1; r <= records; ++r) {
      ++v.recordsChecked;
      std::string old = RecordText(bb, length, r), fresh = RecordText(ab, length, r),
                  got = RecordText(nb, length, r);
      // Each record is judged alone, so old and new ones may stand side by side in one file. Only
      // the texts are compared: bytes beyond the length word's reach do not count.
      if (got != old && got != fresh)
        v.damage.push_back(name + " record " + std::to_string(r) + ": " + Printable(got) +
                           " is neither " + Printable(old) + " nor " + Printable(fresh));
    }
  }
  return v;
}

}  // namespace reliability
