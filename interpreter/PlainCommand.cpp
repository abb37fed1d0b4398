#include "interpreter/PlainCommand.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace zym::interpreter {
namespace {

// Characters that quote, expand, redirect, join commands, match file
// names, start a comment or name a job or history entry somewhere in a
// line of sh, dash or bash.
constexpr const char* kShellCharacters = "'\"`$;|&<>()*?[]~\\#{}!";

// The reserved words and built-ins of bash and dash: a first word among
// them is not a program found along PATH.
constexpr const char* kShellOwnWords[] = {
    ".",        ":",         "[",        "[[",      "]]",      "alias",  "bg",      "bind",
    "break",    "builtin",   "caller",   "case",    "cd",      "chdir",  "command", "compgen",
    "complete", "compopt",   "continue", "coproc",  "declare", "dirs",   "disown",  "do",
    "done",     "echo",      "elif",     "else",    "enable",  "esac",   "eval",    "exec",
    "exit",     "export",    "false",    "fc",      "fg",      "fi",     "for",     "function",
    "getopts",  "hash",      "help",     "history", "if",      "in",     "jobs",    "kill",
    "let",      "local",     "logout",   "mapfile", "popd",    "printf", "pushd",   "pwd",
    "read",     "readarray", "readonly", "return",  "select",  "set",    "shift",   "shopt",
    "source",   "suspend",   "test",     "then",    "time",    "times",  "trap",    "true",
    "type",     "typeset",   "ulimit",   "umask",   "unalias", "unset",  "until",   "wait",
    "while",
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsShellCharacter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  // Control characters (a newline and a NUL among them) are left to the
  // shell too.
  return u < 0x20 || u == 0x7f || std::strchr(kShellCharacters, c) != nullptr;
}

bool IsShellOwnWord(const std::string& word) {
  return std::any_of(std::begin(kShellOwnWords), std::end(kShellOwnWords),
                     [&word](const char* own) { return word == own; });
}

}  // namespace

std::vector<std::string> PlainCommandWords(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  for (char c : commandLine) {
    if (IsBlank(c)) {
      if (!word.empty()) words.push_back(word);
      word.clear();
      continue;
    }
    if (IsShellCharacter(c)) return {};
    word += c;
  }
  if (!word.empty()) words.push_back(word);
  if (words.empty()) return {};
  const std::string& first = words.front();
  // NAME=value first is an assignment; %N resumes a job.
  if (first.find('=') != std::string::npos || first.find('%') != std::string::npos) return {};
  if (IsShellOwnWord(first)) return {};
  return words;
}

}  // namespace zym::interpreter
