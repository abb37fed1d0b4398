/*
 * Finds the program file that a command line would start. FindDosProgram cuts the first word off
 * the line, splits it into directory and name, and builds a list of candidate file names and a
 * list of directories. It resolves the pairings in turn against the drive table and takes the
 * first that IsRunnable accepts, so the order of both lists decides which file wins. When none
 * fits, found stays false. SplitDosSearchPath makes the directory list from a PATH-like text.
 */
#include "interpreter/DosProgram.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

// The extensions DOS tries, in its order.
constexpr std::pair<const char*, DosProgramKind> kExtensions[] = {
    {"COM", DosProgramKind::Com}, {"EXE", DosProgramKind::Exe}, {"BAT", DosProgramKind::Batch}};

// What ends a command's name on DOS: "WP/R" runs WP with the switch /R.
bool EndsCommandName(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '/':
    case '<':
    case '>':
    case '|':
    case ',':
    case ';':
    case '=':
    case '"': return true;
    default: return false;
  }
}

// Leaves *kind unset when nothing matches, so callers must test the result first. An empty
// extension, as in "WP.", matches nothing.
bool KindOfExtension(const std::string& extension, DosProgramKind* kind) {
  for (const auto& [name, k] : kExtensions) {
    if (strcasecmp(extension.c_str(), name) != 0) continue;
    *kind = k;
    return true;
  }
  return false;
}

// A regular file on its drive; for a .EXE, one with DOS's signature.
bool IsRunnable(const DosDriveTable& drives, const machine::DosResolvedPath& file,
                DosProgramKind kind) {
  if (!file.exists) return false;
  int fd = machine::DosOpenResolved(drives, file, false, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  // Type and signature are read through the one open descriptor, so both describe the same file
  // even if its name is replaced meanwhile.
  bool runnable = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (runnable && kind == DosProgramKind::Exe) {
    char signature[2] = {};
    runnable = pread(fd, signature, sizeof signature, 0) == 2 &&
               ((signature[0] == 'M' && signature[1] == 'Z') ||
                (signature[0] == 'Z' && signature[1] == 'M'));
  }
  close(fd);
  return runnable;
}

// The file's full DOS path, from the host names it was found under.
std::string FullDosPath(const machine::DosResolvedPath& file) {
  std::string path = std::string(1, static_cast<char>('A' + file.drive)) + ":\\";
  for (char c : file.relativePath) path += c == '/' ? '\\' : c;
  return path;
}

// A directory ending in ":" gets no backslash, since "C:" means that drive's current directory:
// "C:" and "WP.COM" give "C:WP.COM", not "C:\WP.COM".
std::string InDirectory(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory.back() == '\\' || directory.back() == ':')
    return directory + name;
  return directory + "\\" + name;
}

}  // namespace

std::vector<std::string> SplitDosSearchPath(const std::string& path) {
  std::vector<std::string> directories;
  std::size_t start = 0;
  // "C:\DOS;;C:\UTIL" is 15 characters long: start goes 0, 7, 8, then 16, which ends the loop with
  // two directories, the empty entry at 7 being dropped.
  while (start <= path.size()) {
    std::size_t end = path.find(';', start);
    if (end == std::string::npos) end = path.size();
    std::string entry = path.substr(start, end - start);
    while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\t')) entry.pop_back();
    std::size_t first = entry.find_first_not_of(" \t");
    if (first != std::string::npos) directories.push_back(entry.substr(first));
    start = end + 1;
  }
  return directories;
}

DosProgram FindDosProgram(const DosDriveTable& drives, const std::string& line,
                          const std::vector<std::string>& searchPath) {
  DosProgram program;
  std::size_t wordEnd = 0;
  while (wordEnd < line.size() && !EndsCommandName(line[wordEnd])) ++wordEnd;
  std::string word = line.substr(0, wordEnd);
  if (word.empty()) return program;

  std::size_t nameStart = word.find_last_of("\\:");
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  std::string directory = word.substr(0, nameStart);
  std::string name = word.substr(nameStart);
  if (name.empty()) return program;

  std::vector<std::pair<std::string, DosProgramKind>> candidates;
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    DosProgramKind kind;
    // Another extension ends the search at once: "README.TXT" is not retried as "README.TXT.COM".
    if (!KindOfExtension(name.substr(dot + 1), &kind)) return program;
    candidates.emplace_back(name, kind);
  } else {
    for (const auto& [extension, kind] : kExtensions)
      candidates.emplace_back(name + "." + extension, kind);
  }
  std::vector<std::string> directories{directory};
  if (directory.empty())
    directories.insert(directories.end(), searchPath.begin(), searchPath.end());

  // Directories are the outer loop, so a WP.BAT in the current directory wins over a WP.COM
  // further along the search path.
  for (const std::string& where : directories) {
    for (const auto& [candidate, kind] : candidates) {
      machine::DosResolvedPath file;
      if (machine::DosResolveFile(drives, InDirectory(where, candidate), &file) != machine::kOk ||
          !IsRunnable(drives, file, kind))
        continue;
      program.found = true;
      program.kind = kind;
      program.dosPath = FullDosPath(file);
      program.hostPath = file.hostPath;
      // The character that ended the word stays in the tail: "WP/R" gives "/R", which can be
      // appended to dosPath with nothing between.
      program.tail = line.substr(wordEnd);
      return program;
    }
  }
  return program;
}

}  // namespace zym::interpreter
