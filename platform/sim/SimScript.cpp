// Scenario scripts: parsing every line before the run, and carrying out
// each command when the virtual clock reaches it.
#include "platform/sim/SimScript.h"

#include <strings.h>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "dos/CodePage437.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimKeys.h"
#include "platform/sim/SimShots.h"

namespace sim {
namespace {

// Turns script text into a flat list of ScriptCommand, then plays that list against the machine
// state that Sim() returns. ParseScript passes each line that is neither blank nor a comment to
// ParseLine, which checks the arguments and appends one or more commands. RunDueCommands later
// executes them in order. Execute lets no time pass itself: a wait just stores its milliseconds in
// waitRemaining_ms, and the next command runs once that is back to 0.
constexpr double kMaxWait_s = 1e7;
// Length of both the press and the pause after it, so one click takes 100 ms of virtual time.
constexpr std::int64_t kClickHold_ms = 50;
constexpr long kMaxCoordinate = 100000;
constexpr long kMaxErrorCode = 255;
constexpr char kConsoleName[] = "console";  // console.txt is the console's
// One bit per button, so both is 1 | 2 = 3.
constexpr int kButtonLeft = 1, kButtonRight = 2, kButtonsBoth = 3;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The whole word must be a decimal number: "12x" stops at the x and fails. A number too big for
// long comes back from strtol as its extreme value, which the range check then refuses. The output
// is left alone on failure.
bool ParseInteger(const std::string& word, long low, long high, long* value) {
  if (word.empty()) return false;
  char* end = nullptr;
  long n = std::strtol(word.c_str(), &end, 10);
  if (*end != '\0' || n < low || n > high) return false;
  *value = n;
  return true;
}

// Plain decimal seconds ("2", "0.5", ".25"), no exponents or signs.
bool ParseSeconds(const std::string& word, std::int64_t* ms) {
  int dots = 0, digits = 0;
  for (char c : word) {
    if (c == '.')
      ++dots;
    else if (c >= '0' && c <= '9')
      ++digits;
    else
      return false;
  }
  // Refuses "1.2.3" and a lone ".", which has a dot but no digit.
  if (dots > 1 || digits == 0) return false;
  // The loop has let through digits and dots alone, so no end pointer is needed to detect trailing
  // text.
  double seconds = std::strtod(word.c_str(), nullptr);
  if (seconds > kMaxWait_s) return false;
  *ms = std::llround(seconds * 1000.0);
  return true;
}

// The name becomes part of a file path in TakeShot. Having no slash and no leading dot keeps it a
// plain, visible file name in the output directory.
bool IsSafeShotName(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// UTF-8 to one code page 437 key per character.
bool TextToKeys(const std::string& utf8, std::vector<std::string>* keys, std::string* bad) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    constexpr std::size_t kNoLead = 4;  // a byte no sequence starts with
    // The top bits of the lead byte tell how many continuation bytes follow. For C3 A9, C3 >> 5 is
    // 6, so one byte follows.
    const std::size_t extra = lead < 0x80         ? 0
                              : (lead >> 5) == 6  ? 1
                              : (lead >> 4) == 14 ? 2
                              : (lead >> 3) == 30 ? 3
                                                  : kNoLead;
    // The last byte of the sequence sits at i + extra and must still lie inside the text.
    if (extra == kNoLead || i + extra >= utf8.size()) {
      *bad = "a broken UTF-8 sequence";
      return false;
    }
    // Masks off the length bits. With one extra byte the mask is 1F, so C3 gives 3, and the loop
    // then makes (3 << 6) | 29 hex = E9 hex.
    char32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        *bad = "a broken UTF-8 sequence";
        return false;
      }
      c = (c << 6) | (next & 0x3F);
    }
    std::uint8_t byte = 0;
    if (!machine::UnicodeToCp437(c, &byte) || byte == 0) {
      *bad = "'" + utf8.substr(i, extra + 1) + "', which code page 437 lacks";
      return false;
    }
    keys->push_back(std::string(1, static_cast<char>(byte)));
    i += extra + 1;
  }
  return true;
}

std::string Usage(const char* form) { return std::string("usage: ") + form; }

ScriptCommand Make(CommandKind kind, int line) {
  ScriptCommand command;
  command.kind = kind;
  command.line = line;
  return command;
}

// One non-blank, non-comment line; "" or the reason it is bad.
std::string ParseLine(const std::string& text, int line, std::vector<ScriptCommand>* out) {
  // Arguments are checked before anything is appended, so a bad line adds no commands.
  std::vector<std::string> words = SplitWords(text);
  // Needs at least one word; ParseScript skips blank lines before calling.
  const std::string& verb = words[0];
  std::size_t args = words.size() - 1;

  if (verb == "wait") {
    if (args != 1) return Usage("wait SECONDS");
    ScriptCommand c = Make(CommandKind::Wait, line);
    if (!ParseSeconds(words[1], &c.a)) return "bad number of seconds '" + words[1] + "'";
    out->push_back(c);
    return "";
  }
  if (verb == "move" || verb == "click") {
    if (args != 2) return Usage(verb == "move" ? "move X Y" : "click X Y");
    long x = 0, y = 0;
    if (!ParseInteger(words[1], -kMaxCoordinate, kMaxCoordinate, &x) ||
        !ParseInteger(words[2], -kMaxCoordinate, kMaxCoordinate, &y))
      return "bad coordinates '" + words[1] + " " + words[2] + "'";
    ScriptCommand c = Make(CommandKind::Move, line);
    c.a = x;
    c.b = y;
    out->push_back(c);
    // "click 10 20" becomes move, press, wait 50 ms, release, wait 50 ms. The waits give a
    // launcher that polls the mouse time to see the button down, and then up again before a
    // following click.
    if (verb == "click") {
      ScriptCommand press = Make(CommandKind::Press, line);
      press.a = kButtonLeft;
      ScriptCommand hold = Make(CommandKind::Wait, line);
      hold.a = kClickHold_ms;
      out->push_back(press);
      out->push_back(hold);
      out->push_back(Make(CommandKind::Release, line));
      out->push_back(hold);
    }
    return "";
  }
  if (verb == "press") {
    if (args > 1) return Usage("press [left|right|both]");
    ScriptCommand c = Make(CommandKind::Press, line);
    std::string which = args == 0 ? "left" : words[1];
    if (which == "left")
      c.a = kButtonLeft;
    else if (which == "right")
      c.a = kButtonRight;
    else if (which == "both")
      c.a = kButtonsBoth;
    else
      return "unknown button '" + which + "'";
    out->push_back(c);
    return "";
  }
  if (verb == "release") {
    if (args != 0) return Usage("release");
    out->push_back(Make(CommandKind::Release, line));
    return "";
  }
  if (verb == "key") {
    if (args != 1) return Usage("key NAME");
    ScriptCommand c = Make(CommandKind::Keys, line);
    std::string code;
    if (!KeyCodeFromName(words[1], &code)) return "unknown key '" + words[1] + "'";
    c.keys.push_back(code);
    out->push_back(c);
    return "";
  }
  if (verb == "type") {
    // The text is the rest of the line after one blank, blanks included.
    std::size_t start = text.find_first_not_of(" \t");
    // Counted from the verb, so indentation is allowed. In "  type hi" the verb starts at 2 and
    // ends at 6, and the text starts at 7. Further blanks, also at the end of the line, are typed.
    // "type" followed by a single blank passes with no keys.
    std::size_t afterVerb = start + verb.size();
    if (afterVerb >= text.size()) return Usage("type TEXT");
    ScriptCommand c = Make(CommandKind::Keys, line);
    std::string bad;
    if (!TextToKeys(text.substr(afterVerb + 1), &c.keys, &bad)) return "cannot type " + bad;
    out->push_back(c);
    return "";
  }
  if (verb == "clock") {
    if (args != 2) return Usage("clock MM-DD-YYYY HH:MM:SS");
    ScriptCommand c = Make(CommandKind::Clock, line);
    if (!ParseClockText(words[1] + " " + words[2], &c.a))
      return "bad date and time '" + words[1] + " " + words[2] + "'";
    out->push_back(c);
    return "";
  }
  if (verb == "fail") {
    if (args != 3) return Usage("fail open|read|write NAME CODE");
    ScriptCommand c = Make(CommandKind::Fail, line);
    if (words[1] == "open")
      c.op = FileOp::Open;
    else if (words[1] == "read")
      c.op = FileOp::Read;
    else if (words[1] == "write")
      c.op = FileOp::Write;
    else
      return "unknown file operation '" + words[1] + "'";
    c.text = words[2];
    long code = 0;
    if (!ParseInteger(words[3], 1, kMaxErrorCode, &code))
      return "bad error code '" + words[3] + "'";
    c.a = code;
    out->push_back(c);
    return "";
  }
  if (verb == "close") {
    if (args != 0) return Usage("close");
    out->push_back(Make(CommandKind::Close, line));
    return "";
  }
  if (verb == "shot") {
    if (args != 1) return Usage("shot NAME");
    if (!IsSafeShotName(words[1]))
      return "bad shot name '" + words[1] + "' (letters, digits, '_', '-', '.')";
    // Compared without regard to case, because "Console.txt" is the same file as console.txt on a
    // host whose file system ignores case.
    if (strcasecmp(words[1].c_str(), kConsoleName) == 0)
      return "the shot name 'console' would overwrite console.txt";
    ScriptCommand c = Make(CommandKind::Shot, line);
    c.text = words[1];
    out->push_back(c);
    return "";
  }
  return "unknown command '" + verb + "'";
}

void Execute(const ScriptCommand& c) {
  SimMachineState& m = Sim();
  switch (c.kind) {
    case CommandKind::Wait: m.script.waitRemaining_ms = c.a; break;
    case CommandKind::Move:
      machine::MouseMoveTo(&m.mouse, static_cast<int>(c.a), static_cast<int>(c.b));
      break;
    case CommandKind::Press: machine::MouseSetButtons(&m.mouse, static_cast<int>(c.a)); break;
    case CommandKind::Release: machine::MouseSetButtons(&m.mouse, 0); break;
    case CommandKind::Keys:
      // All keys of a command join the queue at once, behind those still unread.
      for (const std::string& key : c.keys) m.keys.push_back(key);
      break;
    // Sets the time outright, forward or back, without using up any wait.
    case CommandKind::Clock: m.clock.now_ms = c.a; break;
    case CommandKind::Fail: m.faults.push_back(Fault{c.op, c.text, static_cast<int>(c.a)}); break;
    case CommandKind::Close: machine::CloseRequestArrived(&m.close); break;
    case CommandKind::Shot: TakeShot(c.text); break;
  }
}

}  // namespace

// On failure the list still holds the commands of the lines before the bad one, so it must not be
// run.
bool ParseScript(const std::string& script, std::vector<ScriptCommand>* commands,
                 std::string* error) {
  commands->clear();
  std::istringstream in(script);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    // getline removes just the line feed. A carriage return is not a blank here, so "release" from
    // a file with CR LF line ends would otherwise be an unknown command.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::size_t first = text.find_first_not_of(" \t");
    // '#' starts a comment only as the first non-blank character; later in a line it is ordinary
    // text. Skipped lines still count in the line number.
    if (first == std::string::npos || text[first] == '#') continue;
    std::string why = ParseLine(text, line, commands);
    if (!why.empty()) {
      *error = "line " + std::to_string(line) + ": " + why;
      return false;
    }
  }
  return true;
}

void RunDueCommands() {
  ScriptRun& script = Sim().script;
  // A wait of 0 does not stop the loop. After "wait 2" it stops with 2000 ms left, and a later
  // call resumes at the command behind it.
  while (script.waitRemaining_ms == 0 && script.next < script.commands.size())
    Execute(script.commands[script.next++]);
  // A final wait must run out first: the call that starts it leaves usedUp false. An empty script
  // is used up at the first call.
  if (script.waitRemaining_ms == 0 && script.next == script.commands.size()) script.usedUp = true;
}

}  // namespace sim
