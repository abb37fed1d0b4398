// The menu's backups in C:\ZYM\MENU\BACKUP: folders named by the local
// date and time they were made (YYYYMMDD-HHMMSS, "-2" and on for more in
// one second), each holding the menu files it kept and a marker file that
// says what made it, when, and its sequence number. Only such folders are
// backups; the newest is the one with the highest sequence number, since
// local time can run back (a daylight-saving fall-back) and many fit in a
// second.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "dos/DosPath.h"
#include "menutext/MenuImage.h"

namespace zym::menutext {

inline const std::string kBackupPath = kMenuDirectoryPath + "\\" + kBackupDirectoryName;
// Inside each backup: "made-by = zymmenu", "sequence = N", "made = ...",
// "by = ..." lines.
inline const std::string kBackupMarkerName = "BACKUP.ZYM";

struct Backup {
  std::string name;  // the folder's name
  long sequence = 0;
  std::string made;  // local date and time with its UTC offset
  std::string by;    // "import menu.toml", "restore 20270101-101500"
};

struct BackupShelf {
  std::vector<Backup> backups;      // oldest (lowest sequence) first
  std::vector<std::string> others;  // folders that are not backups
};

// What BACKUP holds; no folder is no backup. kOk or the run-time error.
int ReadBackups(const machine::DosDriveTable& drives, BackupShelf* shelf);

// Copies `current` into a new backup made `now` by `by`, its folder name
// in *made. kOk or the run-time error (no backup under its final name then).
int MakeBackup(const machine::DosDriveTable& drives, const BackupShelf& shelf,
               const MenuImage& current, std::time_t now, const std::string& by, std::string* made);

// Removes the oldest backups beyond `keep`, and folders a killed run left
// half made or half removed. Each goes in one rename first, so a kill
// never leaves a partial backup under a backup's name. The names removed.
std::vector<std::string> KeepNewestBackups(const machine::DosDriveTable& drives, int keep);

}  // namespace zym::menutext
