#include "menutext/MenuCommands.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

#include "dos/CodePage437.h"
#include "dos/DosDirectory.h"
#include "dos/DosFileSet.h"
#include "dos/DosFiles.h"
#include "files/RunTimeError.h"
#include "interpreter/MenuLock.h"
#include "menutext/HostTextFiles.h"
#include "menutext/LaunchStats.h"
#include "menutext/MenuBackups.h"
#include "menutext/MenuImage.h"
#include "menutext/MenuImport.h"
#include "menutext/MenuList.h"

namespace zym::menutext {
namespace {

// A menu's text is a few hundred kilobytes at most; anything far larger is
// not one.
constexpr std::size_t kMaxText_bytes = std::size_t{16} << 20;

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
  if (ReadHostText(source, kMaxText_bytes, text, &error, &tooLarge)) return 0;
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
  // Must stay declared before attempt_: members are initialised in this order, and attempt_'s
  // initialiser already hands &lock_ to LockMenu.
  interpreter::MenuLock lock_;
  interpreter::MenuLockAttempt attempt_;
};

// Parent before child, since a DOS directory is made one level at a time. Import calls this before
// it constructs HeldMenu, because the lock needs the menu directory.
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

int NoBackup() {
  Say("there is no backup in " + kBackupPath);
  return kCommandFailed;
}

// Each folder in BACKUP that zymmenu did not make, once.
void NameOthers(const BackupShelf& shelf) {
  for (const std::string& name : shelf.others)
    Say("note: " + kBackupPath + "\\" + name + " is not a backup made by zymmenu; left alone");
}

// A change of the menu's files or a record write that a kill or a power
// cut broke off is finished (or undone) before the menu is read.
bool Settle(const machine::DosDriveTable& drives) {
  std::vector<std::string> said;
  bool settled = SettleMenuChange(drives, &said);
  for (const std::string& line : said) Say(line);
  return settled;
}

std::string SetFailure(const std::string& failed, int code, bool committed) {
  if (committed)
    return "cannot finish putting the new menu in place (" + failed + ": " + ErrorText(code) +
           "); the next start of zymmenu, or its next command, finishes it";
  return "cannot write the new menu" + (failed.empty() ? std::string() : " (" + failed + ")") +
         ": " + ErrorText(code) + "; nothing changed";
}

// Backs up the current menu, then puts `image` in its place: all its files
// at once (DosFileSet.h). With `keepStats`, the current menu's launch
// counts and dates stay. `by` is what the backup's marker says made it.
int Replace(const machine::DosDriveTable& drives, MenuImage image, std::time_t now,
            const std::string& what, const std::string& by, int keep, bool keepStats = false) {
  MenuImage current;
  if (!Settle(drives)) return kIoFailureStatus;
  if (int status = ReadMenu(drives, kMenuDirectoryPath, &current)) return status;
  if (keepStats) KeepLaunchStats(current, &image);
  if (current.files == image.files) {
    std::cout << "zymmenu: " << machine::TerminalText(what)
              << "; the menu was already so: nothing changed, no backup made\n";
    return 0;
  }
  // A drive without a menu has nothing to keep: no empty backup to restore.
  bool anyFile = std::any_of(current.files.begin(), current.files.end(),
                             [](const std::optional<std::string>& f) { return f.has_value(); });
  std::string backup;
  if (anyFile) {
    BackupShelf shelf;
    int code = ReadBackups(drives, &shelf);
    if (code == machine::kOk) code = MakeBackup(drives, shelf, current, now, by, &backup);
    if (code != machine::kOk) {
      Say("cannot back up the menu into " + (backup.empty() ? kBackupPath : backup) + ": " +
          ErrorText(code) + " (nothing changed)");
      return kIoFailureStatus;
    }
  }
  std::vector<machine::DosSetFile> set;
  set.reserve(kMenuFileCount);
  for (int i = 0; i < kMenuFileCount; ++i) set.push_back({MenuFileName(i), image.File(i)});
  std::string failed;
  bool committed = false;
  int code = machine::DosReplaceFileSet(drives, kMenuDirectoryPath, set, by, &failed, &committed);
  if (code != machine::kOk) {
    Say(SetFailure(failed, code, committed));
    return kIoFailureStatus;
  }
  for (const std::string& removed : KeepNewestBackups(drives, keep))
    Say("removed the backup " + kBackupPath + "\\" + removed + ", the oldest beyond the " +
        std::to_string(keep) + " kept");
  if (anyFile)
    std::cout << "zymmenu: "
              << machine::TerminalText(what + "; the menu it replaced is in " + backup) << "\n";
  else
    std::cout << "zymmenu: " << machine::TerminalText(what) << "; there was no menu to replace\n";
  return 0;
}

// Export and the lists only read; while a session holds the menu it has
// settled it at its start, and nothing is broken off.
void SettleIfFree(const machine::DosDriveTable& drives) {
  HeldMenu menu(drives);
  if (menu.Held()) Settle(drives);
}

}  // namespace

bool SettleMenuChange(const machine::DosDriveTable& drives, std::vector<std::string>* said) {
  machine::DosSettled settled;
  int code = machine::DosSettleFileSet(drives, kMenuDirectoryPath, &settled);
  if (code != machine::kOk) {
    said->push_back("cannot finish the change of the menu that was broken off (" + ErrorText(code) +
                    "); its files are left as they are until it can be");
    return false;
  }
  if (settled.outcome == machine::DosSetOutcome::Finished)
    said->push_back("finished the change of the menu that was broken off (" + settled.what + ")");
  else if (settled.outcome == machine::DosSetOutcome::Undone)
    said->push_back("undid a change of the menu that was broken off before it took effect");
  for (int i = 0; i < kMenuFileCount; ++i) {
    code = machine::DosSettleRecordWrite(drives, kMenuDirectoryPath + "\\" + MenuFileName(i));
    if (code != machine::kOk) {
      said->push_back("cannot finish the write of " + MenuFileName(i) +
                      " that was broken off: " + ErrorText(code));
      return false;
    }
  }
  return true;
}

int ExportCommand(const machine::DosDriveTable& drives, const std::string& target,
                  const ExportOptions& options) {
  SettleIfFree(drives);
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
                  bool keepStats, int keepBackups) {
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
  return Replace(drives, result.image, now, "imported " + source, "import " + source, keepBackups,
                 keepStats);
}

int CheckCommand(const std::string& source) {
  ImportResult result;
  return ReadMenuText(source, &result);
}

int ListCommand(const machine::DosDriveTable& drives, const ListOptions& options) {
  SettleIfFree(drives);
  MenuImage image;
  if (int status = ReadWholeMenu(drives, &image)) return status;
  std::string text;
  if (options.groupsOnly)
    text = ListGroups(image, options.format);
  else
    text = ListMenu(image, options.byCount, options.format);
  return WriteText("-", text);
}

int ListBackupsCommand(const machine::DosDriveTable& drives) {
  SettleIfFree(drives);
  BackupShelf shelf;
  int code = ReadBackups(drives, &shelf);
  if (code != machine::kOk) {
    Say("cannot read " + kBackupPath + ": " + ErrorText(code));
    return kCommandFailed;
  }
  NameOthers(shelf);
  if (shelf.backups.empty()) {
    std::cout << "zymmenu: there is no backup in " << kBackupPath << "\n";
    return 0;
  }
  for (const Backup& b : shelf.backups) {
    MenuImage image;
    std::string cut;
    std::string counts = "unreadable";
    if (ReadMenuImage(drives, kBackupPath + "\\" + b.name, &image, &cut) == machine::kOk) {
      MenuCounts n = CountMenu(image);
      counts = std::to_string(n.groups) + (n.groups == 1 ? " group, " : " groups, ") +
               std::to_string(n.programs) + (n.programs == 1 ? " program" : " programs");
    }
    std::cout << b.name << "  #" << b.sequence << "  " << b.made << "  " << b.by << "  " << counts
              << "\n";
  }
  return 0;
}

int RestoreCommand(const machine::DosDriveTable& drives, const std::string& backup, std::time_t now,
                   int keepBackups) {
  // The backups live in the menu directory: a drive without one has none,
  // and no directory to lock.
  machine::DosResolvedPath menuDirectory;
  int resolved = machine::DosResolveFile(drives, kMenuDirectoryPath, &menuDirectory);
  if (resolved == machine::kErrorPathNotFound ||
      (resolved == machine::kOk && !menuDirectory.exists))
    return NoBackup();
  HeldMenu menu(drives);
  if (!menu.Held()) return menu.Refuse();
  BackupShelf shelf;
  int code = ReadBackups(drives, &shelf);
  NameOthers(shelf);
  if (code != machine::kOk || shelf.backups.empty()) return NoBackup();
  const Backup* chosen = &shelf.backups.back();
  if (!backup.empty()) {
    auto named = std::find_if(shelf.backups.begin(), shelf.backups.end(),
                              [&](const Backup& b) { return b.name == backup; });
    if (named == shelf.backups.end()) {
      Say("there is no backup " + backup + " in " + kBackupPath + " (the newest is " +
          chosen->name + ")");
      return kCommandFailed;
    }
    chosen = &*named;
  }
  MenuImage image;
  std::string name = chosen->name;
  if (int status = ReadMenu(drives, kBackupPath + "\\" + name, &image)) return status;
  return Replace(drives, image, now, "restored the backup " + name, "restore " + name, keepBackups);
}

}  // namespace zym::menutext
