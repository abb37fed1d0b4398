/*
 * Maps a menu file's index to its name, record length and record count, and moves the whole set
 * between a DOS directory and a MenuImage held in memory. Reading and writing walk the same
 * indexes, so an absent file stays an empty optional on the way in and becomes a removal on the
 * way out. Writing goes through a table of open files whose closes put the new contents in place.
 */
#include "menutext/MenuImage.h"

#include <utility>
#include <vector>

#include "dos/DosDirectory.h"
#include "files/MenuFiles.h"

namespace zym::menutext {

std::string MenuFileName(int index) {
  if (index == kDirectoryFile) return machine::DosLastComponent(kGroupDirectoryPath);
  if (index == kSettingsFile) return machine::DosLastComponent(kSettingsPath);
  if (index == kLastGroupFile) return kLastGroupFileName;
  // Any index other than the three special ones is passed on as the group's number.
  return GroupFileName(index);
}

int MenuFileRecordLength(int index) {
  if (index == kDirectoryFile) return kGroupDirectoryRecordLength;
  if (index == kSettingsFile) return kSettingsRecordLength;
  if (index == kLastGroupFile) return kLastGroupRecordLength;
  return kGroupFileRecordLength;
}

int MenuFileRecords(int index) {
  if (index == kDirectoryFile) return kGroupCount;
  // A record number serves as the count here, since records are numbered from 1.
  if (index == kSettingsFile) return kSettingMaintenanceGuard;
  if (index == kLastGroupFile) return 1;
  return kProgramSlots;
}

// `n` counts from 1, and the last record may come back short: with a length of 100, record 3 of a
// 250-byte file is its final 50 bytes, and record 4 is "".
std::string RecordOf(const std::string& fileBytes, int recordLength, int n) {
  std::size_t from = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(recordLength);
  if (from >= fileBytes.size()) return "";
  return fileBytes.substr(from, static_cast<std::size_t>(recordLength));
}

int ReadMenuImage(const machine::DosDriveTable& drives, const std::string& dosDirectory,
                  MenuImage* image, std::string* cutFiles) {
  *image = MenuImage{};
  cutFiles->clear();
  for (int i = 0; i < kMenuFileCount; ++i) {
    // One byte more than the menu's records tells whether anything follows.
    std::size_t wanted = static_cast<std::size_t>(MenuFileRecords(i) * MenuFileRecordLength(i));
    bool exists = false;
    std::string bytes;
    int code = machine::DosReadWholeFile(drives, dosDirectory + "\\" + MenuFileName(i), wanted + 1,
                                         &exists, &bytes);
    // Files read before the failure stay in *image, so it is complete only when kOk is returned.
    if (code != machine::kOk) return code;
    if (!exists) continue;
    if (bytes.size() > wanted) {
      *cutFiles += (cutFiles->empty() ? "" : ", ") + MenuFileName(i);
      bytes.resize(wanted);
    }
    image->File(i) = std::move(bytes);
  }
  return machine::kOk;
}

int WriteMenuImage(machine::DosFileTable* table, const machine::DosDriveTable& drives,
                   const std::string& dosDirectory, const MenuImage& image,
                   std::string* failedFile) {
  // Each file is flushed before its rename, so it is the old one or the
  // new one whatever happens; the renames need one flush of the directory.
  // Files are written a batch at a time before any is flushed, so that one
  // flush of the disk's journal takes most of them.
  table->syncDirectoryOnClose = false;
  std::vector<std::pair<machine::FileHandle, int>> written;
  // Flushes the whole batch, then closes each file, which renames it. A failed close abandons the
  // files still open, but those already closed keep their new contents.
  auto renameWritten = [&]() {
    // The flush covers the batch as a whole, so the first file in it is the one named on failure.
    if (int code = machine::DosFilesFlushTexts(table); code != machine::kOk) {
      *failedFile = MenuFileName(written.empty() ? 0 : written.front().second);
      machine::DosFilesAbandonAll(table);
      return code;
    }
    for (const auto& [handle, index] : written) {
      int code = machine::DosFilesClose(table, handle);
      if (code != machine::kOk) {
        *failedFile = MenuFileName(index);
        machine::DosFilesAbandonAll(table);
        return code;
      }
    }
    written.clear();
    return machine::kOk;
  };
  for (int i = 0; i < kMenuFileCount; ++i) {
    std::string path = dosDirectory + "\\" + MenuFileName(i);
    *failedFile = MenuFileName(i);
    int code = machine::kOk;
    if (!image.File(i)) {
      // Renames what is pending before removing, so that changes reach the directory in index
      // order.
      code = renameWritten();
      if (code == machine::kOk) code = machine::DosRemoveFile(drives, path);
    } else {
      machine::FileHandle handle = -1;
      code = machine::DosFilesCreateText(table, drives, path, &handle);
      if (code == machine::kOk) code = machine::DosFilesWriteText(table, handle, *image.File(i));
      // The rename happens only at a close after a whole write.
      if (code != machine::kOk) {
        machine::DosFilesAbandonAll(table);
        return code;
      }
      written.emplace_back(handle, i);
      // Each written file holds its handle until the batch is renamed, so a full table must be
      // emptied before the next create.
      if (written.size() >= static_cast<std::size_t>(machine::kMaxOpenFiles))
        code = renameWritten();
    }
    if (code != machine::kOk) return code;
  }
  if (int code = renameWritten(); code != machine::kOk) return code;
  // From here a failure concerns the directory, not one file, so no name is left.
  failedFile->clear();
  return machine::DosSyncDirectory(drives, dosDirectory);
}

}  // namespace zym::menutext
