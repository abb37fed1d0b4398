/*
 * Switches one record of the menu's settings file while holding the menu's lock exclusively. The
 * lock is taken first, the file is looked up next, and only then is the record built in memory and
 * written over its place. Each path that got the lock lets go of it before the user is told the
 * outcome.
 */
#include "interpreter/MaintenanceGuard.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dos/DosFiles.h"
#include "files/MenuFiles.h"
#include "interpreter/MenuLock.h"
#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

constexpr int kFailed = 1;

void Say(const std::string& message) { std::fprintf(stderr, "zymmenu: %s\n", message.c_str()); }

// The record as the launcher writes one: the length word, the text, zeros.
std::vector<std::uint8_t> SettingRecord(const std::string& text) {
  // Only the low byte of the length is stored, so the text must be shorter than 256 bytes and fit
  // the record less its first two: "ON" becomes 2, 0, 'O', 'N', then zeros.
  std::vector<std::uint8_t> record(static_cast<std::size_t>(kSettingsRecordLength), 0);
  record[0] = static_cast<std::uint8_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) record[2 + i] = static_cast<std::uint8_t>(text[i]);
  return record;
}

int WriteSetting(const DosDriveTable& drives, const std::string& text) {
  machine::DosFileTable table;
  machine::FileHandle handle = -1;
  int code = machine::DosFilesOpenRecord(&table, drives, kSettingsPath, &handle);
  if (code != machine::kOk) return code;
  std::vector<std::uint8_t> record = SettingRecord(text);
  // Records count from 1, so record 3 would start two record lengths in.
  std::uint64_t offset = static_cast<std::uint64_t>(kSettingMaintenanceGuard - 1) *
                         static_cast<std::uint64_t>(kSettingsRecordLength);
  code = machine::DosFilesWriteAt(&table, handle, offset, record.data(), record.size());
  int closed = machine::DosFilesClose(&table, handle);
  // A failed close counts as a failed write, but an earlier write error is the one returned.
  return code != machine::kOk ? code : closed;
}

}  // namespace

int GuardMaintenanceCommand(const DosDriveTable& drives, bool on) {
  MenuLock lock;
  MenuLockAttempt attempt = LockMenu(drives, &lock);
  if (attempt.state != MenuLockState::Held) {
    Say(MenuLockMessage(attempt) + "; nothing changed");
    return attempt.state == MenuLockState::InUse ? kMenuInUseStatus : kFailed;
  }
  DosResolvedPath settings;
  int code = DosResolveFile(drives, kSettingsPath, &settings);
  if (code == machine::kOk && !settings.exists) {
    UnlockMenu(&lock);
    Say("there is no menu in C:\\ZYM\\MENU yet: zymmenu lays down the first one when it starts");
    return kFailed;
  }
  // A lookup that failed skips the write and is reported below with its own code.
  if (code == machine::kOk) code = WriteSetting(drives, on ? kOn : kOff);
  UnlockMenu(&lock);
  if (code != machine::kOk) {
    Say("cannot write C:\\ZYM\\MENU\\ZYMMENU.CFG: " + machine::DosErrorText(code) +
        "; the guard is as it was");
    return kFailed;
  }
  Say(on ? "Maintenance now asks for the configuration password whenever Password Config. is ON"
         : "Maintenance no longer asks for a password");
  return 0;
}

}  // namespace zym::interpreter
