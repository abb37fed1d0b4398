/*
 * Builds the bytes of the menu's three starting files and puts the missing ones into ZYM/MENU
 * under the host directory of drive C:. LayDownInitialFiles walks down to that directory, creating
 * what is absent, and writes a file only if no spelling of its name is there. The first failure
 * ends the work with its message; files already made stay, and a later start skips them.
 */
#include "interpreter/InitialFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "files/MenuFiles.h"
#include "interpreter/Drives.h"

namespace zym::interpreter {
namespace {

constexpr mode_t kDirectoryMode = 0777;  // narrowed by the umask
constexpr mode_t kFileMode = 0666;

// The first-run settings, records 2 to 7: AutoDate, Memory, the program
// list's column, Screen Savers, Password Config., Password DOS. Records 8
// and 9 (the passwords) start empty.
const char* const kFirstRunSettings[] = {"OFF", "ON", "DATE", "OFF", "OFF", "OFF"};

// The length comes first in two bytes, low byte first, then the text, then zeros: "OFF" gives 03
// 00, its three letters and zeros up to recordLength. The text must fit in recordLength - 2 bytes,
// or replace would lengthen the record and shift those after it.
std::string Record(const std::string& text, int recordLength) {
  std::string record(static_cast<std::size_t>(recordLength), '\0');
  record[0] = static_cast<char>(text.size() & 0xFF);
  record[1] = static_cast<char>(text.size() >> 8);
  record.replace(2, text.size(), text);
  return record;
}

// The name must be no longer than the field, as the subtraction is unsigned.
std::string Padded(const std::string& name) {
  return name + std::string(kNameField.width - name.size(), ' ');
}

// The directory `name` inside `parent`, any case, as the DOS drive finds
// it (the first in byte order of the spellings); created when missing.
bool EnterDirectory(std::string* path, const char* name, std::string* error) {
  std::string found;
  if (DIR* dir = opendir(path->c_str())) {
    while (struct dirent* e = readdir(dir)) {
      // With both "Zym" and "ZYM" there, "ZYM" wins whatever order readdir gives.
      if (!machine::SameDosName(e->d_name, name) || (!found.empty() && e->d_name >= found))
        continue;
      struct stat st;
      std::string candidate = *path + "/" + e->d_name;
      // stat follows links, so a link to a directory will do.
      if (stat(candidate.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) found = e->d_name;
    }
    closedir(dir);
  }
  if (found.empty()) {
    found = name;
    std::string created = *path + "/" + found;
    if (mkdir(created.c_str(), kDirectoryMode) != 0 && errno != EEXIST) {
      *error = "cannot create " + created + ": " + std::strerror(errno);
      return false;
    }
  }
  *path += "/" + found;
  return true;
}

// An entry of any kind counts, even a directory or a dangling link.
bool ExistsIgnoringCase(const std::string& directory, const char* name) {
  bool exists = false;
  if (DIR* dir = opendir(directory.c_str())) {
    while (struct dirent* e = readdir(dir))
      if (strcasecmp(e->d_name, name) == 0) exists = true;
    closedir(dir);
  }
  return exists;
}

mode_t CurrentUmask() {
  // The mask can be read only by setting it, so it is put back at once.
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Writes the whole file under a temporary name, then links it into place:
// the link fails rather than replace a file that appeared meanwhile.
bool CreateWhole(const std::string& directory, const char* name, const std::string& bytes,
                 std::string* error) {
  std::string final = directory + "/" + name;
  std::string temp = directory + "/." + name + ".new-XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    *error = "cannot write in " + directory + ": " + std::strerror(errno);
    return false;
  }
  // mkstemp opens the file to its owner alone, and fchmod does not apply the umask: a mask of 022
  // gives 0644 here.
  fchmod(fd, kFileMode & ~CurrentUmask());
  bool ok =
      write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
  // Kept for the message, since close and unlink may change errno.
  int saved = errno;
  close(fd);
  // EEXIST counts as success: the file that appeared stays.
  if (ok && link(temp.c_str(), final.c_str()) != 0 && errno != EEXIST) {
    ok = false;
    saved = errno;
  }
  unlink(temp.c_str());
  if (!ok) *error = "cannot write " + final + ": " + std::strerror(saved);
  return ok;
}

}  // namespace

std::string InitialGroupDirectory() {
  std::string bytes = Record(Padded("Zymware") + "1", kGroupDirectoryRecordLength);
  for (int slot = 2; slot <= kGroupCount; ++slot)
    bytes += Record(Padded("") + "0", kGroupDirectoryRecordLength);
  return bytes;
}

std::string InitialSettings() {
  std::string bytes = Record("", kSettingsRecordLength);  // record 1: unused
  for (const char* setting : kFirstRunSettings) bytes += Record(setting, kSettingsRecordLength);
  for (int record = kSettingDosPassword; record <= kSettingConfigPassword; ++record)
    bytes += Record("", kSettingsRecordLength);
  return bytes;
}

std::string InitialScript() { return "ZYMSHELL\r\n"; }

std::string LayDownInitialFiles(const DosDriveTable& drives) {
  std::string error;
  std::string path = drives.drives[kDriveC].hostRoot;
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return "drive C: directory " + path + " does not exist";
  // Each call moves path one level down, so MENU is sought inside the ZYM just entered.
  if (!EnterDirectory(&path, "ZYM", &error) || !EnterDirectory(&path, "MENU", &error)) return error;
  struct File {
    const char* name;
    std::string bytes;
  };
  const File files[] = {{"ZYMMENU.DAT", InitialGroupDirectory()},
                        {"ZYMMENU.CFG", InitialSettings()},
                        {"ZYMMENU.BAT", InitialScript()}};
  for (const File& f : files) {
    if (ExistsIgnoringCase(path, f.name)) continue;
    if (!CreateWhole(path, f.name, f.bytes, &error)) return error;
  }
  return "";
}

}  // namespace zym::interpreter
