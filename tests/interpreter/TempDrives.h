// Temporary drive directories for interpreter tests, removed afterwards.
#pragma once

#include <string>
#include <vector>

#include "interpreter/Interpreter.h"

namespace zym::interpreter::testing {

struct TempDrives {
  TempDrives();
  ~TempDrives();
  std::string root;
  std::string c;  // drive C:, holding ZYM/MENU
  std::string d;  // drive D:
};

// The host path of the launch script, C:\ZYM\MENU\ZYMMENU.BAT.
std::string Script(const TempDrives& drives);

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
void MakeDirectory(const std::string& path);
// Our environment replaced by `entries` for the scope's length, whatever
// they hold.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::vector<std::string>& entries);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  char** saved_;
  std::vector<std::string> live_;
  std::vector<char*> pointers_;
};

// A stand-in for the launcher: runs the shell text `body` with $ZYM_DRIVE_C
// naming drive C:'s directory; it ended normally when the text exits 0.
Launcher ScriptLauncher(const std::string& body);

// An interpreter over the drives with C:\ZYM\MENU current.
Interpreter MakeInterpreter(const TempDrives& drives, Launcher launcher = {});

}  // namespace zym::interpreter::testing
