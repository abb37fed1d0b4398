#include "interpreter/ManualPage.h"

#include <filesystem>
#include <system_error>

#include "interpreter/HostText.h"

namespace zym::interpreter {
namespace {

namespace fs = std::filesystem;

// A path as a shell word: as it is when it needs no quotes.
std::string ShellWord(const std::string& path) {
  bool plain = !path.empty() && path.find_first_not_of(
                                    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                    "0123456789/._+-") == std::string::npos;
  return plain ? path : ShellQuote(path);
}

// `path` is `directory` or beneath it (both absolute and canonical).
bool Inside(const fs::path& path, const fs::path& directory) {
  fs::path relative = path.lexically_relative(directory);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::string ManualCommand(const std::string& executable, const std::string& currentDirectory) {
  std::error_code error;
  fs::path page = fs::path(executable).parent_path() / ".." / "docs" / "man" / "zymmenu.1";
  if (!fs::is_regular_file(page, error)) return "man zymmenu";
  fs::path found = fs::canonical(page, error);
  if (error) return "man zymmenu";
  // Relative from within the tree, where a person types it; absolute from
  // anywhere else.
  fs::path tree = found.parent_path().parent_path().parent_path();
  fs::path here = fs::weakly_canonical(currentDirectory, error);
  fs::path shown = found;
  if (!error && Inside(here, tree) && Inside(found, here)) shown = found.lexically_relative(here);
  return "man -l " + ShellWord(shown.string());
}

std::string ManualCommand() {
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return "man zymmenu";
  fs::path here = fs::current_path(error);
  return ManualCommand(executable.string(), error ? std::string() : here.string());
}

}  // namespace zym::interpreter
