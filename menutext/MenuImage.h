// The menu's record files as whole byte strings: what export reads, what
// import builds and writes, what a backup holds.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "dos/DosFiles.h"

namespace zym::menutext {

// ZYMMENU.DAT, ZYMMENU.MN1 to ZYMMENU.MNF, ZYMMENU.CFG, Memory.zym.
constexpr int kDirectoryFile = 0;
constexpr int kSettingsFile = 16;
constexpr int kLastGroupFile = 17;
constexpr int kMenuFileCount = 18;
inline int GroupFileIndex(int group) { return group; }

inline const std::string kMenuDirectoryPath = "C:\\ZYM\\MENU";
inline const std::string kBackupDirectoryName = "BACKUP";

std::string MenuFileName(int index);
int MenuFileRecordLength(int index);
// The records a file is read for: 15, 15 each, 9, 1.
int MenuFileRecords(int index);

struct MenuImage {
  // Absent: no such file. Never longer than its records.
  std::array<std::optional<std::string>, kMenuFileCount> files;

  // File `index` of the list above; at() stops any other index.
  std::optional<std::string>& File(int index) { return files.at(static_cast<std::size_t>(index)); }
  const std::optional<std::string>& File(int index) const {
    return files.at(static_cast<std::size_t>(index));
  }
};

// Record n (from 1) of a file's bytes: L bytes, fewer for a cut last
// record, none beyond the end.
std::string RecordOf(const std::string& fileBytes, int recordLength, int n);

// The files of the menu in the DOS directory `dosDirectory`, read without
// creating or touching any. Bytes beyond a
// file's last record are not part of the menu: each file that holds some is
// named in *cutFiles. Returns kOk or the run-time error of the first read.
int ReadMenuImage(const machine::DosDriveTable& drives, const std::string& dosDirectory,
                  MenuImage* image, std::string* cutFiles);

// Writes every file of the image into `dosDirectory` (each whole under a
// temporary name, flushed, then renamed over the old one) and removes the
// menu files the image does not have. Returns kOk or the first error, with
// the file's name in *failedFile.
int WriteMenuImage(machine::DosFileTable* table, const machine::DosDriveTable& drives,
                   const std::string& dosDirectory, const MenuImage& image,
                   std::string* failedFile);

}  // namespace zym::menutext
