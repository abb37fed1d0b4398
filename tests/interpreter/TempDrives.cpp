/*
 * Builds throwaway C: and D: directories under the system's temporary directory, with the file
 * helpers, environment, launcher and interpreter that tests use on them. The TempDrives
 * constructor makes the tree and its destructor deletes it, so an interpreter made from it must
 * not be used after it.
 */
#include "TempDrives.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "interpreter/Drives.h"
#include "interpreter/Processes.h"

extern char** environ;

namespace zym::interpreter::testing {

TempDrives::TempDrives() {
  // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "zymint-XXXXXX").string();
  root = mkdtemp(pattern.data());
  c = root + "/C";
  d = root + "/D";
  std::filesystem::create_directories(c + "/ZYM/MENU");
  std::filesystem::create_directories(d);
}

TempDrives::~TempDrives() { std::filesystem::remove_all(root); }

std::string Script(const TempDrives& drives) { return drives.c + "/ZYM/MENU/ZYMMENU.BAT"; }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

void MakeDirectory(const std::string& path) { std::filesystem::create_directories(path); }

ScopedEnvironment::ScopedEnvironment(const std::vector<std::string>& entries)
    : saved_(environ), live_(entries) {
  // The pointers refer into the strings of live_, which must therefore stay unchanged while
  // environ uses them; environ also needs the closing null.
  for (std::string& entry : live_) pointers_.push_back(entry.data());
  pointers_.push_back(nullptr);
  environ = pointers_.data();
}

ScopedEnvironment::~ScopedEnvironment() { environ = saved_; }

Launcher ScriptLauncher(const std::string& body) {
  return [body](DosDriveTable* drives) {
    // The shell inherits the variable, so it is set before the run and removed after it.
    setenv(kDriveCVariable, drives->drives[kDriveC].hostRoot.c_str(), 1);
    ProcessEnd end = RunThroughShell("/bin/sh", body, -1);
    unsetenv(kDriveCVariable);
    return end.status == 0 ? LauncherEnd::Ended : LauncherEnd::Failed;
  };
}

Interpreter MakeInterpreter(const TempDrives& drives, Launcher launcher) {
  Interpreter in;
  in.drives = DriveTableFor({drives.c, drives.d});
  DosChangeDirectory(&in.drives, kMenuDirectory);
  in.launcher = std::move(launcher);
  in.shell = "/bin/sh";
  return in;
}

}  // namespace zym::interpreter::testing
