// Host directories that a fuzz target reuses for every input: made once
// per process, emptied before each input, removed when the process ends.
#pragma once

#include <string>

namespace fuzzing {

struct ScratchDrive {
  explicit ScratchDrive(const std::string& letter);
  ~ScratchDrive();
  std::string root;
  // <root>/ZYM/MENU, emptied.
  std::string FreshMenu() const;
  void Write(const std::string& relative, const std::string& bytes) const;
  // The whole file; empty when it is missing.
  std::string Read(const std::string& relative) const;
};

}  // namespace fuzzing
