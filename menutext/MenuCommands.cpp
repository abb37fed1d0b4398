#include "menutext/MenuCommands.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

#include "core/Flow.h"
#include "interpreter/MenuLock.h"
#include "menutext/HostTextFiles.h"
#include "menutext/LaunchStats.h"
#include "menutext/MenuImage.h"
#include "menutext/MenuImport.h"
#include "menutext/MenuList.h"
#include "platform/common/CodePage437.h"
#include "platform/common/DosDirectory.h"
#include "platform/common/DosFiles.h"

namespace zym::menutext {
namespace {

// A menu's text is a few hundred kilobytes at most; anything far larger is
// not one.
constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;
constexpr int kMaxBackupsPerSecond = 100;

const std::string kBackupPath = kMenuDirectoryPath + "\\" + kBackupDirectoryName;

// Messages quote names and texts from the drive and the user's files:
// whatever bytes they hold reach the terminal as glyphs.
void Say(const std::string& message) {
  std::cerr << "zymmenu: " << machine::TerminalText(message) << "\n";
}

std::string ErrorText(int code) { return machine::DosErrorText(code); }

// 0 with the menu in *image, else the status to end with.
int ReadMenu(const machine::DosDriveTable& drives, const std::string& dosDirectory,
             MenuImage* image) {
  std::string cut;
  int code = ReadMenuImage(drives, dosDirectory, image, &cut);
  if (code == machine::kErrorPathNotFound && dosDirectory == kMenuDirectoryPath) {
    Say("there is no menu in " + dosDirectory + " yet: zymmenu lays down the first one when " +
        "it starts");
    return kCommandFailed;
  }
  if (code != machine::kOk) {
    Say("cannot read the menu in " + dosDirectory + ": " + ErrorText(code));
    return kIoFailureStatus;
  }
  if (!cut.empty()) Say("note: " + cut + " hold bytes past the menu's records; they are left out");
  return 0;
}

// The whole menu of the drive as one version of it: read under the shared
// lock, which a change holds exclusive.
int ReadWholeMenu(const machine::DosDriveTable& drives, MenuImage* image) {
  interpreter::MenuLock lock;
  interpreter::MenuLockAttempt attempt =
      interpreter::LockMenu(drives, &lock, interpreter::MenuLockKind::Shared);
  if (attempt.state == interpreter::MenuLockState::InUse) {
    Say(interpreter::MenuLockMessage(attempt));
    return interpreter::kMenuInUseStatus;
  }
  // A menu directory that cannot be locked cannot be read either: the read
  // says why in its own words.
  int status = ReadMenu(drives, kMenuDirectoryPath, image);
  interpreter::UnlockMenu(&lock);
  return status;
}

// 0 with the text of `source`, else the status to end with.
int ReadText(const std::string& source, std::string* text) {
  std::string error;
  bool tooLarge = false;
  if (ReadHostText(source, kMaxTextBytes, text, &error, &tooLarge)) return 0;
  Say(error);
  return tooLarge ? kInvalidMenuStatus : kIoFailureStatus;
}

int WriteText(const std::string& target, const std::string& text) {
  std::string error;
  bool written = target.empty() || target == "-" ? WriteStandardOutput(text, &error)
                                                 : WriteHostTextAtomically(target, text, &error);
  if (written) return 0;
  Say(error);
  return kIoFailureStatus;
}

// YYYYMMDD-HHMMSS in local time: backups sort by name in time order.
std::string BackupName(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char name[32];
  std::strftime(name, sizeof name, "%Y%m%d-%H%M%S", &local);
  return name;
}

// Holds the menu directory for the time of one change, as a session holds
// it for its lifetime: refused while a session runs on the drive.
class HeldMenu {
 public:
  explicit HeldMenu(const machine::DosDriveTable& drives)
      : attempt_(interpreter::LockMenu(drives, &lock_)) {}
  ~HeldMenu() { interpreter::UnlockMenu(&lock_); }
  bool Held() const { return attempt_.state == interpreter::MenuLockState::Held; }
  int Refuse() const {
    Say(interpreter::MenuLockMessage(attempt_) + "; nothing changed");
    return attempt_.state == interpreter::MenuLockState::InUse ? interpreter::kMenuInUseStatus
                                                              : kCommandFailed;
  }

 private:
  interpreter::MenuLock lock_;
  interpreter::MenuLockAttempt attempt_;
};

bool MakeMenuDirectories(const machine::DosDriveTable& drives) {
  for (const std::string& path : {std::string("C:\\ZYM"), kMenuDirectoryPath}) {
    int code = machine::DosMakeDirectory(drives, path);
    if (code != machine::kOk) {
      Say("cannot create " + path + ": " + ErrorText(code));
      return false;
    }
  }
  return true;
}

// A backup being written: renamed to its date and time only once whole,
// so a kill in the middle never leaves a partial backup to restore.
const std::string kPartialSuffix = ".part";

bool IsWholeBackup(const std::string& name) {
  return name.size() <= kPartialSuffix.size() ||
         name.compare(name.size() - kPartialSuffix.size(), kPartialSuffix.size(), kPartialSuffix) != 0;
}

// Copies the current menu into a new backup folder; its DOS path in *made.
bool BackUp(const machine::DosDriveTable& drives, const MenuImage& current, std::time_t now,
            std::string* made) {
  int code = machine::DosMakeDirectory(drives, kBackupPath);
  std::string name = BackupName(now), path;
  bool unused = false;
  for (int n = 1; code == machine::kOk && !unused && n <= kMaxBackupsPerSecond; ++n) {
    path = kBackupPath + "\\" + name + (n == 1 ? "" : "-" + std::to_string(n));
    machine::DosResolvedPath resolved;
    code = machine::DosResolveFile(drives, path, &resolved);
    unused = code == machine::kOk && !resolved.exists;
  }
  if (code == machine::kOk && !unused) code = machine::kErrorPathFileAccess;
  // A partial folder of an earlier, killed run is written over.
  std::string partial = path + kPartialSuffix, failed;
  if (code == machine::kOk) code = machine::DosMakeDirectory(drives, partial);
  machine::DosFileTable table;
  if (code == machine::kOk) code = WriteMenuImage(&table, drives, partial, current, &failed);
  machine::DosFilesCloseAll(&table);
  if (code == machine::kOk) code = machine::DosRenameEntry(drives, partial, path);
  if (code != machine::kOk) {
    Say("cannot back up the menu into " + (path.empty() ? kBackupPath : path) + ": " +
        ErrorText(code) + " (nothing changed)");
    return false;
  }
  *made = path;
  return true;
}

int NoBackup() {
  Say("there is no backup in " + kBackupPath);
  return kCommandFailed;
}

// Backs up the current menu, then puts `image` in its place file by file;
// with `keepStats`, the current menu's launch counts and dates stay.
int Replace(const machine::DosDriveTable& drives, MenuImage image, std::time_t now,
            const std::string& what, bool keepStats = false) {
  MenuImage current;
  std::string backup, failed;
  if (int status = ReadMenu(drives, kMenuDirectoryPath, &current)) return status;
  if (keepStats) KeepLaunchStats(current, &image);
  // A drive without a menu has nothing to keep: no empty backup to restore.
  bool anyFile = std::any_of(current.files.begin(), current.files.end(),
                             [](const std::optional<std::string>& f) { return f.has_value(); });
  if (anyFile && !BackUp(drives, current, now, &backup)) return kIoFailureStatus;
  machine::DosFileTable table;
  int code = WriteMenuImage(&table, drives, kMenuDirectoryPath, image, &failed);
  machine::DosFilesCloseAll(&table);
  if (code != machine::kOk) {
    Say("cannot write " + failed + ": " + ErrorText(code) + "; the files before it hold the new " +
        "menu, " +
        (anyFile ? "the others the old one (zymmenu --restore puts back the old one from " +
                       backup + ")"
                 : "the others are missing"));
    return kIoFailureStatus;
  }
  if (anyFile)
    std::cout << "zymmenu: "
              << machine::TerminalText(what + "; the menu it replaced is in " + backup) << "\n";
  else
    std::cout << "zymmenu: " << machine::TerminalText(what) << "; there was no menu to replace\n";
  return 0;
}

}  // namespace

int ExportCommand(const machine::DosDriveTable& drives, const std::string& target,
                  const ExportOptions& options) {
  MenuImage image;
  if (int status = ReadWholeMenu(drives, &image)) return status;
  std::string text;
  try {
    text = ExportMenu(image, options);
  } catch (const RunTimeError& e) {
    Say("cannot hash a password: " + ErrorText(e.code));
    return kCommandFailed;
  }
  return WriteText(target, text);
}

namespace {

// 0 with the menu of the text in *result, else the status to end with
// (the errors said).
int ReadMenuText(const std::string& source, ImportResult* result) {
  std::string text;
  if (int status = ReadText(source, &text)) return status;
  try {
    if (!ImportMenu(text, source == "-" ? "<stdin>" : source, result)) {
      for (const std::string& error : result->errors)
        std::cerr << machine::TerminalText(error) << "\n";
      return kInvalidMenuStatus;
    }
  } catch (const RunTimeError& e) {
    Say("cannot hash a password: " + ErrorText(e.code) + " (nothing changed)");
    return kCommandFailed;
  }
  return 0;
}

std::string Listed(const std::vector<std::string>& places) {
  std::string out;
  for (std::size_t i = 0; i < places.size(); ++i)
    out += (i == 0 ? "" : i + 1 == places.size() ? " and " : ", ") + places[i];
  return out;
}

}  // namespace

int ImportCommand(const machine::DosDriveTable& drives, const std::string& source, std::time_t now,
                  bool keepStats) {
  ImportResult result;
  if (int status = ReadMenuText(source, &result)) {
    if (status == kInvalidMenuStatus) Say("nothing was changed");
    return status;
  }
  const std::vector<std::string>& clear = result.clearPasswords;
  if (clear.size() == 1)
    Say("note: " + clear[0] + " holds a password in clear; the menu keeps only its digest, " +
        "and you may want to remove the password from the file");
  else if (clear.size() > 1)
    Say("note: " + Listed(clear) + " hold passwords in clear; the menu keeps only their " +
        "digests, and you may want to remove the passwords from the file");
  if (!MakeMenuDirectories(drives)) return kIoFailureStatus;
  HeldMenu menu(drives);
  if (!menu.Held()) return menu.Refuse();
  return Replace(drives, result.image, now, "imported " + source, keepStats);
}

int CheckCommand(const std::string& source) {
  ImportResult result;
  return ReadMenuText(source, &result);
}

int ListCommand(const machine::DosDriveTable& drives, const ListOptions& options) {
  MenuImage image;
  if (int status = ReadWholeMenu(drives, &image)) return status;
  std::string text;
  if (options.groupsOnly)
    text = ListGroups(image, options.format);
  else
    text = ListMenu(image, options.byCount, options.format);
  return WriteText("-", text);
}

int RestoreCommand(const machine::DosDriveTable& drives, const std::string& backup,
                   std::time_t now) {
  // The backups live in the menu directory: a drive without one has none,
  // and no directory to lock.
  machine::DosResolvedPath menuDirectory;
  int resolved = machine::DosResolveFile(drives, kMenuDirectoryPath, &menuDirectory);
  if (resolved == machine::kErrorPathNotFound ||
      (resolved == machine::kOk && !menuDirectory.exists))
    return NoBackup();
  HeldMenu menu(drives);
  if (!menu.Held()) return menu.Refuse();
  std::vector<std::string> folders, backups;
  int code = machine::DosListDirectory(drives, kBackupPath, false, &folders);
  for (const std::string& name : folders)
    if (IsWholeBackup(name)) backups.push_back(name);
  if (code != machine::kOk || backups.empty()) return NoBackup();
  std::string chosen = backups.back();
  if (!backup.empty()) {
    bool found = false;
    for (const std::string& name : backups) found = found || name == backup;
    if (!found) {
      Say("there is no backup " + backup + " in " + kBackupPath + " (the newest is " +
          backups.back() + ")");
      return kCommandFailed;
    }
    chosen = backup;
  }
  MenuImage image;
  if (int status = ReadMenu(drives, kBackupPath + "\\" + chosen, &image)) return status;
  return Replace(drives, image, now, "restored the backup " + chosen);
}

}  // namespace zym::menutext
