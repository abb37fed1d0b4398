/*
 * Keeps a temporary host directory that stands for one drive. The constructor makes it, FreshMenu
 * empties it and rebuilds the menu directory, and Write and Read take paths relative to its root.
 * Write does not create directories, so FreshMenu has to come first for files under ZYM/MENU.
 */
#include "fuzz/harness/ScratchDrive.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/harness/Harness.h"

namespace fuzzing {

namespace fs = std::filesystem;

ScratchDrive::ScratchDrive(const std::string& letter) {
  std::string pattern = (fs::temp_directory_path() / ("zymfuzz-" + letter + "-XXXXXX")).string();
  // mkdtemp replaces the X characters in place, so afterwards `pattern` holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) Broken("cannot make a scratch drive");
  root = pattern;
}

ScratchDrive::~ScratchDrive() {
  // The error_code overload reports a failed removal without throwing, which would end the process
  // from a destructor.
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

std::string ScratchDrive::FreshMenu() const {
  std::error_code ignored;
  for (const fs::directory_entry& e : fs::directory_iterator(root, ignored))
    fs::remove_all(e.path(), ignored);
  fs::create_directories(root + "/ZYM/MENU");
  return root + "/ZYM/MENU";
}

void ScratchDrive::Write(const std::string& relative, const std::string& bytes) const {
  std::ofstream out(root + "/" + relative, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Broken("cannot write " + relative);
}

std::string ScratchDrive::Read(const std::string& relative) const {
  std::ifstream in(root + "/" + relative, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace fuzzing
