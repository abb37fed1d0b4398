#include "interpreter/ShellFreeStart.h"

#include <limits.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>

extern char** environ;

namespace zym::interpreter {
namespace {

enum class ShellKind { Dash, Bash, Other };

// Variables that dash or bash read, reset, drop or set themselves on the
// way to a program: with one of them in the environment, only the shell
// knows what the program gets.
constexpr const char* kShellVariables[] = {
    "COMP_WORDBREAKS",
    "DIRSTACK",
    "ENV",
    "EPOCHREALTIME",
    "EPOCHSECONDS",
    "EUID",
    "FUNCNAME",
    "GROUPS",
    "HISTCMD",
    "IFS",
    "LINENO",
    "OPTARG",
    "OPTERR",
    "OPTIND",
    "PIPESTATUS",
    "POSIXLY_CORRECT",
    "PPID",
    "PS1",
    "PS2",
    "PS3",
    "PS4",
    "RANDOM",
    "SECONDS",
    "SHELLOPTS",
    "SRANDOM",
    "UID",
};
// bash's own variables (BASH_ENV, BASHOPTS, exported functions) all start so.
constexpr const char* kBashPrefix = "BASH";
// The highest SHLVL bash passes on unchanged; above it, it warns.
constexpr long kHighestShellLevel = 998;

std::string Basename(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The shell by what it is and by the name it is run under: bash run as
// rbash is restricted (no command with a slash, among others), which only
// it can enforce.
ShellKind KindOf(const std::string& shell) {
  std::string called = Basename(shell);
  if (called != "sh" && called != "dash" && called != "bash") return ShellKind::Other;
  char resolved[PATH_MAX];
  if (realpath(shell.c_str(), resolved) == nullptr) return ShellKind::Other;
  std::string name = Basename(resolved);
  if (name == "dash") return ShellKind::Dash;
  if (name == "bash") return ShellKind::Bash;
  return ShellKind::Other;
}

bool IsName(const std::string& name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return c == '_' || std::isalnum(static_cast<unsigned char>(c));
  });
}

bool IsShellVariable(const std::string& name) {
  if (name.compare(0, std::strlen(kBashPrefix), kBashPrefix) == 0) return true;
  return std::any_of(std::begin(kShellVariables), std::end(kShellVariables),
                     [&name](const char* own) { return name == own; });
}

// A level bash would pass on as it is: plain decimal digits, in range.
bool IsPlainShellLevel(const std::string& value) {
  if (value.empty() || value.size() > 3 || (value[0] == '0' && value.size() > 1)) return false;
  if (!std::all_of(value.begin(), value.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  return std::strtol(value.c_str(), nullptr, 10) <= kHighestShellLevel;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsDirectoryFd(const std::string& path, int directoryFd) {
  struct stat sa, sb;
  return stat(path.c_str(), &sa) == 0 && fstat(directoryFd, &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// The shells keep an inherited PWD that is absolute, has no . or ..
// in it and names their directory; else they set the physical one.
std::string ShellWorkingDirectory(const char* inherited, int directoryFd) {
  if (inherited != nullptr && inherited[0] == '/') {
    std::string pwd = inherited;
    bool dotted = (pwd + "/").find("/./") != std::string::npos ||
                  (pwd + "/").find("/../") != std::string::npos;
    if (!dotted && IsDirectoryFd(pwd, directoryFd)) return pwd;
  }
  char physical[PATH_MAX];
  std::string link = "/proc/self/fd/" + std::to_string(directoryFd);
  ssize_t length = readlink(link.c_str(), physical, sizeof physical - 1);
  if (length <= 0) return "";
  std::string path(physical, static_cast<std::size_t>(length));
  // A directory gone or moved since has no name the shell would find.
  return IsDirectoryFd(path, directoryFd) ? path : "";
}

enum class Found { Program, NotThere, Unsure };

// A name the shells would both exec: a regular file we may execute. A
// file of another kind or without the right is theirs to report.
Found Look(int directoryFd, const std::string& path) {
  struct stat st;
  if (fstatat(directoryFd, path.c_str(), &st, 0) != 0) return Found::NotThere;
  if (S_ISDIR(st.st_mode)) return Found::NotThere;
  if (!S_ISREG(st.st_mode) || faccessat(directoryFd, path.c_str(), X_OK, 0) != 0)
    return Found::Unsure;
  return Found::Program;
}

// The path the shells exec for `word`, as bash forms it: a name with a
// slash as it is, else the first program along PATH (an empty entry is
// the current directory).
bool FindAsTheShellWould(const std::string& word, const std::string& path, int directoryFd,
                         std::string* execPath) {
  if (word.find('/') != std::string::npos) {
    *execPath = word;
    return Look(directoryFd, word) == Found::Program;
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string candidate = end == start ? "." : path.substr(start, end - start);
    if (end == start || path[end - 1] != '/') candidate += '/';
    candidate += word;
    switch (Look(directoryFd, candidate)) {
      case Found::Program: *execPath = candidate; return true;
      case Found::Unsure: return false;
      case Found::NotThere: break;
    }
    start = end + 1;
  }
  return false;
}

// bash warns when the locale the environment names cannot be loaded.
bool LocaleLoads() {
  locale_t locale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  freelocale(locale);
  return true;
}

}  // namespace

bool PlanShellFreeStart(const std::string& shell, const std::vector<std::string>& words,
                        int directoryFd, ShellFreeStart* plan) {
  ShellKind kind = KindOf(shell);
  if (kind == ShellKind::Other || words.empty() || directoryFd < 0) return false;
  bool haveLevel = false;
  bool localeNamed = false;
  for (char** e = environ; *e != nullptr; ++e) {
    const char* equals = std::strchr(*e, '=');
    if (equals == nullptr) return false;
    std::string name(*e, static_cast<std::size_t>(equals - *e));
    if (!IsName(name) || IsShellVariable(name)) return false;
    if (kind != ShellKind::Bash) continue;
    if (name == "SHLVL") {
      if (!IsPlainShellLevel(equals + 1)) return false;
      haveLevel = true;
    }
    if (name == "OLDPWD" && !IsDirectory(equals + 1)) return false;
    if (name == "LANG" || name.compare(0, 3, "LC_") == 0) localeNamed = true;
  }
  if (localeNamed && !LocaleLoads()) return false;
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string execPath;
  if (!FindAsTheShellWould(words.front(), path, directoryFd, &execPath)) return false;
  std::string pwd = ShellWorkingDirectory(std::getenv("PWD"), directoryFd);
  if (pwd.empty()) return false;

  plan->execPath = execPath;
  plan->argv = words;
  plan->environment = {"PWD=" + pwd};
  plan->shellWaits = kind == ShellKind::Dash;
  if (kind == ShellKind::Bash) {
    // bash counts itself in and then out again as it execs the program,
    // and names the program in $_.
    if (!haveLevel) plan->environment.push_back("SHLVL=0");
    plan->environment.push_back("_=" + execPath);
  }
  return true;
}

}  // namespace zym::interpreter
