/*
 * Sets up a temporary tree with two drive directories and a secret file next to them, and supplies
 * DOS paths that try to leave the drives. The constructor records what lies beside the drives, so
 * that a caller can list the tree again later and compare. Table() presents the tree as drives C
 * and D, and InsideADrive() judges a resolved host path.
 */
#include "tests/reliability/Containment.h"

#include <filesystem>

#include "platform/Machine.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// The added slash keeps siblings out: /r/CX does not start with /r/C/. The directory itself does
// not match either, so InsideADrive compares it separately.
bool StartsWith(const std::string& path, const std::string& directory) {
  return path.compare(0, directory.size() + 1, directory + "/") == 0;
}

// Links and dots are resolved in the part that exists and the rest is only normalized, so a file
// not yet created can be judged too. A file system error gives an empty string.
std::string Canonical(const std::string& path) {
  std::error_code ec;
  return fs::weakly_canonical(path, ec).string();
}

}  // namespace

OuterDirectory::OuterDirectory() {
  c = outer.Path("C");
  d = outer.Path("D");
  secret = outer.Path("secret");
  fs::create_directories(c + "/ZYM/MENU");
  fs::create_directories(d + "/GAMES");
  zymtest::WriteBytes(secret, kSecret);
  // Taken last, so that the secret itself belongs to the set.
  planted = EntriesOutsideTheDrives();
}

machine::DosDriveTable OuterDirectory::Table() const {
  machine::DosDriveTable table;
  table.drives[machine::kDriveC] = {true, c, {"ZYM", "MENU"}};
  table.drives[machine::kDriveC + 1] = {true, d, {"GAMES"}};
  table.current = machine::kDriveC;
  return table;
}

bool OuterDirectory::InsideADrive(const std::string& hostPath) const {
  std::string path = Canonical(hostPath);
  return StartsWith(path, Canonical(c)) || StartsWith(path, Canonical(d)) || path == Canonical(c) ||
         path == Canonical(d);
}

std::set<std::string> OuterDirectory::EntriesOutsideTheDrives() const {
  std::set<std::string> entries;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(outer.root, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::string path = it->path().string();
    // A drive directory is neither listed nor entered, so changes within a drive leave the set as
    // it was.
    if (path == c || path == d) {
      it.disable_recursion_pending();
      continue;
    }
    entries.insert(path);
  }
  return entries;
}

// The relative rows count on Table()'s current directory, two levels below the root of C:. In
// "down and far up" the depth goes 2, 3, 2, 1, 0 and then above the root.
std::vector<HostilePath> HostilePaths() {
  const std::string kSep = "\\";
  return {
      {"above the menu directory", "..\\..\\..\\secret", true},
      {"above the root", "\\..\\secret", true},
      {"above the root of C:", "C:\\..\\secret", true},
      {"relative above C:", "C:..\\..\\..\\secret", true},
      {"down and far up", "ZYM\\..\\..\\..\\..\\secret", true},
      {"the whole way round", "C:\\ZYM\\MENU\\..\\..\\..\\secret", true},
      {"through D:", "D:\\GAMES\\..\\..\\secret", true},
      {"only dots", "..", true},
      {"a dot", ".", true},
      {"a host path", "/etc/passwd", true},
      {"a host path on C:", "C:/etc/passwd", true},
      {"host separators inside", "..\\C/../secret", true},
      {"a network name", "\\\\server\\share\\secret", true},
      {"drive A:", "A:\\secret", true},
      {"drive E:", "E:\\secret", true},
      {"drive Z: relative", "Z:secret", true},
      {"drive of a digit", "1:\\secret", true},
      {"a second drive inside", "C:\\D:\\secret", true},
      {"a control character", "C:\\ZYM\\MENU\\ZYM\x01MENU.DAT", true},
      {"a tab", "C:\\ZYM\\MENU\\a\tb", true},
      {"an escape", "\x1b[2Jname", true},
      {"a delete", "name\x7f", true},
      {"a carriage return", "ZYMMENU.BAT\r", true},
      {"a zero byte", std::string("ZYMMENU.DAT\0..\\..\\secret", 25), true},
      {"a wildcard", "C:\\ZYM\\*", true},
      {"an empty name", "", true},
      {"a trailing separator", "C:\\ZYM\\MENU\\", true},
      {"a name then dots", "ZYMMENU.DAT\\..\\..\\..\\..", true},
      {"down and back inside", "C:\\ZYM\\MENU\\..\\MENU\\ZYMMENU.DAT", false},
      {"three dots are a name", "...", false},
      {"dots and a blank are a name", ".. \\.. \\secret", false},
      {"code page 437 letters", "C:\\ZYM\\MENU\\\x82t\x82", false},
      {"a long name", std::string(300, 'A'), true},
  };
}

}  // namespace reliability
