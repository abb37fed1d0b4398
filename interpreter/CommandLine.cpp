/*
 * Sorts one line of batch text into a Command. The line is stripped of blanks and of a leading
 * "@", then an upper-case copy is tested against the known words in order, and a line that matches
 * none of them is left as a Program. The drive letter and MODE's setting come from the upper-case
 * copy, while the text and CD's directory keep the case they were typed in.
 */
#include "interpreter/CommandLine.h"

#include <cctype>

namespace zym::interpreter {
namespace {

// A line holding nothing but \x1a trims to empty text and so parses as Nothing.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\x1a'; }

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string TrimLeft(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return s.substr(i);
}

// The command word ends at a blank or at a character that starts CD's
// argument without a blank ("CD\GAMES", "CD..").
bool StartsWithWord(const std::string& upper, const std::string& word, bool argumentMayTouch) {
  if (upper.compare(0, word.size(), word) != 0) return false;
  if (upper.size() == word.size()) return true;
  char next = upper[word.size()];
  return IsBlank(next) || (argumentMayTouch && (next == '\\' || next == '.'));
}

// Compares the whole rest of the line, so trailing blanks must be gone already; "ECHO HELLO" is no
// switch and ends up as a Program.
bool IsEchoSwitch(const std::string& upper) {
  if (!StartsWithWord(upper, "ECHO", false)) return false;
  std::string word = TrimLeft(upper.substr(4));
  return word == "OFF" || word == "ON";
}

}  // namespace

Command ParseCommandLine(const std::string& line) {
  Command c;
  std::string text = TrimLeft(line);
  if (!text.empty() && text[0] == '@') text = TrimLeft(text.substr(1));
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.pop_back();
  c.text = text;
  std::string upper = Upper(text);
  // The interpreter never echoes a line, so a hand-written script's
  // ECHO OFF (or ON) has nothing to switch.
  if (text.empty() || text.compare(0, 2, "::") == 0 || StartsWithWord(upper, "REM", false) ||
      IsEchoSwitch(upper)) {
    c.kind = CommandKind::Nothing;
  } else if (text.size() == 2 && text[1] == ':' &&
             std::isalpha(static_cast<unsigned char>(text[0]))) {
    c.kind = CommandKind::SelectDrive;
    c.argument = upper.substr(0, 1);
  } else if (StartsWithWord(upper, "CD", true) || StartsWithWord(upper, "CHDIR", true)) {
    c.kind = CommandKind::ChangeDirectory;
    // "CD\GAMES" skips 2 characters and leaves "\GAMES"; "CHDIR .." skips 5 and leaves "..". A
    // bare "CD" leaves an empty argument.
    std::size_t word = StartsWithWord(upper, "CD", true) ? 2 : 5;
    c.argument = TrimLeft(text.substr(word));
  } else if (upper == "ZYMSHELL") {
    c.kind = CommandKind::StartLauncher;
  } else if (upper == "ZYMMENU" || upper == "ZYMMENU.BAT") {
    c.kind = CommandKind::RestartScript;
  } else if (StartsWithWord(upper, "MODE", false)) {
    c.kind = CommandKind::SetMode;
    c.argument = TrimLeft(upper.substr(4));
  } else {
    c.kind = CommandKind::Program;
  }
  return c;
}

}  // namespace zym::interpreter
