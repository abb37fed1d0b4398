#include "TempDrives.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "interpreter/Drives.h"

namespace zym::interpreter::testing {

TempDrives::TempDrives() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zymint-XXXXXX").string();
  root = mkdtemp(pattern.data());
  c = root + "/C";
  d = root + "/D";
  std::filesystem::create_directories(c + "/ZYM/MENU");
  std::filesystem::create_directories(d);
}

TempDrives::~TempDrives() { std::filesystem::remove_all(root); }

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

std::string WriteLauncher(const TempDrives& drives, const std::string& body) {
  std::string path = drives.root + "/launcher.sh";
  WriteFile(path, "#!/bin/sh\n" + body + "\n");
  chmod(path.c_str(), 0755);
  return path;
}

Interpreter MakeInterpreter(const TempDrives& drives, const std::string& launcher) {
  Interpreter in;
  in.drives = DriveTableFor({drives.c, drives.d});
  DosChangeDirectory(&in.drives, kMenuDirectory);
  in.launcherProgram = launcher;
  in.shell = "/bin/sh";
  return in;
}

}  // namespace zym::interpreter::testing
