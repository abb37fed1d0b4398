/*
 * Makes, lists and prunes the menu's backup folders. A folder counts as a backup only when its
 * name has the stamp form and its marker can be read; age is judged by the marker's sequence
 * number, not by the name. Making one starts from the shelf that ReadBackups has sorted, fills a
 * folder under a partial name and renames it last. Pruning runs the other way, renaming to the
 * partial name before deleting, so both rely on partial folders being ignored by the listing and
 * cleared by the next pruning.
 */
#include "menutext/MenuBackups.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "dos/DosDirectory.h"
#include "dos/DosFiles.h"

namespace zym::menutext {
namespace {

constexpr int kMaxBackupsPerSecond = 100;
constexpr std::size_t kMaxMarker_bytes = 4096;
const std::string kMadeByLine = "made-by = zymmenu";
// A backup being written or removed: it carries a backup's name only
// while whole, so a kill in the middle never leaves a partial one. In
// capitals, as every DOS name is found at once (DosPath.h): a folder made
// by an earlier zymmenu (".part") was looked up through a listing of
// BACKUP for every file in it.
const std::string kPartialSuffix = ".PART";

bool Digits(const std::string& s, std::size_t from, std::size_t count) {
  if (from + count > s.size()) return false;
  for (std::size_t i = from; i < from + count; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// YYYYMMDD-HHMMSS, or that and "-2" to "-100".
bool HasBackupName(const std::string& name) {
  constexpr std::size_t kStamp = 15;
  // Digits also checks the length, so `name[8]` is read only once the name is known to be long
  // enough.
  if (!Digits(name, 0, 8) || name.size() < kStamp || name[8] != '-' || !Digits(name, 9, 6))
    return false;
  if (name.size() == kStamp) return true;
  std::string n = name.substr(kStamp + 1);
  // The tests run in this order for a reason: at most three digits reach stoi, which therefore
  // cannot throw. "-2" and "-100" pass, while "-1", "-02" and "-101" do not.
  return name[kStamp] == '-' && !n.empty() && n.size() <= 3 && Digits(n, 0, n.size()) &&
         n[0] != '0' && std::stoi(n) >= 2 && std::stoi(n) <= kMaxBackupsPerSecond;
}

// Whether `name` is a partial folder's: the suffix in any case.
bool IsPartialName(const std::string& name) {
  std::size_t length = kPartialSuffix.size();
  return name.size() > length &&
         machine::SameDosName(name.substr(name.size() - length), kPartialSuffix) &&
         HasBackupName(name.substr(0, name.size() - length));
}

std::string LocalTime(std::time_t now, const char* format) {
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// A folder's name: YYYYMMDD-HHMMSS in local time.
std::string StampName(std::time_t now) { return LocalTime(now, "%Y%m%d-%H%M%S"); }
// The marker's: with the UTC offset, which tells the hours a clock set
// back repeats apart.
std::string MadeText(std::time_t now) { return LocalTime(now, "%Y-%m-%d %H:%M:%S %z"); }

// The marker's lines are "key = value"; a line break in `by` would end it.
std::string MarkerText(long sequence, std::time_t now, std::string by) {
  // Other control characters are replaced along with line breaks, so `by` stays on one line and
  // cannot add a key of its own, such as a second "sequence".
  for (char& c : by)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return kMadeByLine + "\nsequence = " + std::to_string(sequence) + "\nmade = " + MadeText(now) +
         "\nby = " + by + "\n";
}

bool ReadMarker(const machine::DosDriveTable& drives, const std::string& folder, Backup* b) {
  bool exists = false;
  std::string text;
  if (machine::DosReadWholeFile(drives, kBackupPath + "\\" + folder + "\\" + kBackupMarkerName,
                                kMaxMarker_bytes, &exists, &text) != machine::kOk ||
      !exists)
    return false;
  std::istringstream lines(text);
  std::string line;
  bool madeByUs = false, numbered = false;
  while (std::getline(lines, line)) {
    if (line == kMadeByLine) madeByUs = true;
    // The split is at the first " = ", so a value may hold the same characters: "by = import a =
    // b" gives "import a = b".
    std::size_t eq = line.find(" = ");
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq), value = line.substr(eq + 3);
    // Nine digits at most keep stol within the range of a long; a longer or non-numeric sequence
    // leaves the folder unnumbered, and so not a backup.
    if (key == "sequence" && !value.empty() && value.size() <= 9 &&
        Digits(value, 0, value.size())) {
      b->sequence = std::stol(value);
      numbered = true;
    } else if (key == "made") {
      b->made = value;
    } else if (key == "by") {
      b->by = value;
    }
  }
  b->name = folder;
  // On false, `b` may already be partly filled; ReadBackups uses a new Backup for each folder and
  // drops it then.
  return madeByUs && numbered;
}

// The folder's menu files and marker, then the folder; a folder that
// holds anything else stays (under its partial name, never read).
void RemoveFolder(const machine::DosDriveTable& drives, const std::string& folder) {
  std::string path = kBackupPath + "\\" + folder;
  for (int i = 0; i < kMenuFileCount; ++i)
    machine::DosRemoveFile(drives, path + "\\" + MenuFileName(i));
  machine::DosRemoveFile(drives, path + "\\" + kBackupMarkerName);
  machine::DosRemoveDirectory(drives, path);
}

}  // namespace

int ReadBackups(const machine::DosDriveTable& drives, BackupShelf* shelf) {
  *shelf = BackupShelf{};
  std::vector<std::string> folders;
  int code = machine::DosListDirectory(drives, kBackupPath, false, &folders);
  // A missing BACKUP directory means an empty shelf, not an error, so a first backup can be made
  // from it.
  if (code == machine::kErrorPathNotFound) return machine::kOk;
  if (code != machine::kOk) return code;
  for (const std::string& name : folders) {
    if (IsPartialName(name)) continue;
    Backup b;
    if (HasBackupName(name) && ReadMarker(drives, name, &b))
      shelf->backups.push_back(b);
    else
      shelf->others.push_back(name);
  }
  // MakeBackup takes the last entry as the newest and KeepNewestBackups removes from the front, so
  // both depend on this order.
  std::stable_sort(shelf->backups.begin(), shelf->backups.end(),
                   [](const Backup& a, const Backup& b) { return a.sequence < b.sequence; });
  return machine::kOk;
}

int MakeBackup(const machine::DosDriveTable& drives, const BackupShelf& shelf,
               const MenuImage& current, std::time_t now, const std::string& by,
               std::string* made) {
  made->clear();
  // One above the highest sequence on the shelf: after backups 3, 5 and 7 the next is 8, even if
  // the clock has gone back.
  long sequence = shelf.backups.empty() ? 1 : shelf.backups.back().sequence + 1;
  int code = machine::DosMakeDirectory(drives, kBackupPath);
  std::string stamp = StampName(now), name;
  bool unused = false;
  for (int n = 1; code == machine::kOk && !unused && n <= kMaxBackupsPerSecond; ++n) {
    name = stamp + (n == 1 ? "" : "-" + std::to_string(n));
    machine::DosResolvedPath resolved, partial;
    code = machine::DosResolveFile(drives, kBackupPath + "\\" + name, &resolved);
    if (code == machine::kOk)
      code = machine::DosResolveFile(drives, kBackupPath + "\\" + name + kPartialSuffix, &partial);
    // The partial name must be free as well, or the new files would be mixed with what a
    // broken-off run left there.
    unused = code == machine::kOk && !resolved.exists && !partial.exists;
  }
  // Reached with kOk only when the plain stamp and its suffixes up to "-100" are all taken.
  if (code == machine::kOk && !unused) code = machine::kErrorPathFileAccess;
  std::string path = kBackupPath + "\\" + name, partial = path + kPartialSuffix, failed;
  if (code == machine::kOk) code = machine::DosMakeDirectory(drives, partial);
  machine::DosFileTable table;
  // From here each step runs only if the one before succeeded, so `code` keeps the first error and
  // a failed step leaves the folder under its partial name.
  if (code == machine::kOk) code = WriteMenuImage(&table, drives, partial, current, &failed);
  machine::FileHandle marker = -1;
  if (code == machine::kOk)
    code = machine::DosFilesCreateText(&table, drives, partial + "\\" + kBackupMarkerName, &marker);
  if (code == machine::kOk)
    code = machine::DosFilesWriteText(&table, marker, MarkerText(sequence, now, by));
  if (code == machine::kOk) code = machine::DosFilesClose(&table, marker);
  // Runs after success and failure alike, so that no file of the folder is still open in the table
  // when the rename comes.
  machine::DosFilesAbandonAll(&table);
  // This rename is what turns the folder into a backup, so it must come after the marker is
  // written and closed.
  if (code == machine::kOk) code = machine::DosRenameEntry(drives, partial, path);
  if (code == machine::kOk) *made = path;
  return code;
}

std::vector<std::string> KeepNewestBackups(const machine::DosDriveTable& drives, int keep) {
  std::vector<std::string> removed, folders;
  machine::DosListDirectory(drives, kBackupPath, false, &folders);
  for (const std::string& name : folders)
    if (IsPartialName(name)) RemoveFolder(drives, name);
  BackupShelf shelf;
  if (ReadBackups(drives, &shelf) != machine::kOk) return removed;
  // A `keep` of zero or less still keeps one, the newest. With 12 backups and a `keep` of 10 the
  // excess is 2, and entries 0 and 1 go.
  std::size_t kept = static_cast<std::size_t>(std::max(keep, 1));
  std::size_t excess = shelf.backups.size() > kept ? shelf.backups.size() - kept : 0;
  for (std::size_t i = 0; i < excess; ++i) {
    const std::string& name = shelf.backups[i].name;
    // If the rename fails, the backup stays whole under its own name and is not reported as
    // removed.
    if (machine::DosRenameEntry(drives, kBackupPath + "\\" + name,
                                kBackupPath + "\\" + name + kPartialSuffix) != machine::kOk)
      continue;
    RemoveFolder(drives, name + kPartialSuffix);
    removed.push_back(name);
  }
  return removed;
}

}  // namespace zym::menutext
