// zymsim: runs the launcher once on the simulated machine under a scenario
// script and writes what a person would have seen and heard.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "platform/sim/SimMachine.h"
#include "programs/StandardOptions.h"
#include "session/Launcher.h"

namespace {

const char kHelp[] =
    "Usage: zymsim [--drive C=DIR|none] [--drive D=DIR|none] [--out DIR]\n"
    "              [--clock \"MM-DD-YYYY HH:MM:SS\"] [--no-mouse]\n"
    "              [--machine FILE] SCRIPT|-\n"
    "\n"
    "Runs the menu once on a simulated, deterministic machine driven by SCRIPT\n"
    "(a file, or - for standard input) and writes what a person would have seen\n"
    "and heard: NAME.png and NAME.txt for every shot and the final screen,\n"
    "console.txt (text mode) and events.log.\n"
    "\n"
    "  --drive L=DIR     host directory for drive L: (C or D); none: no such drive;\n"
    "                    default: a fresh temporary directory, removed afterwards\n"
    "  --out DIR         where the files go (default ./zymsim-out)\n"
    "  --clock TIME      the virtual clock at start (default \"01-01-2000 08:00:00\")\n"
    "  --no-mouse        the machine has no mouse driver\n"
    "  --machine FILE    the simulated hardware, as key = value lines\n"
    "  --help, --version\n"
    "\n"
    "Script lines: wait S, move X Y, press [left|right|both], release, click X Y,\n"
    "key NAME, type TEXT, clock MM-DD-YYYY HH:MM:SS, fail OP NAME CODE, shot NAME.\n"
    "\n"
    "Exit status: 0 the menu ended by itself; 3 the script ran out first;\n"
    "2 a bad command line or script line. The whole contract: zymsim(1).\n";

// Prints the message on standard error and returns the bad command line status, so main can return
// the call itself.
int BadInput(const std::string& message) {
  return zym::programs::BadCommandLine("zymsim", message);
}

// An empty stream sets the fail state of the buffer, not of the input, so it counts as read and
// gives an empty text.
bool ReadWhole(std::istream& in, std::string* text) {
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return !in.bad();
}

// A file that does not open returns false and leaves the text untouched.
bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  return in && ReadWhole(in, text);
}

// The carriage return is trimmed too, since getline leaves it at the end of each line of a CRLF
// file. Text of nothing but blanks gives an empty string.
std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// "key = value" lines; blank lines and lines starting with '#' are skipped.
bool ParseMachineFile(const std::string& path, const std::string& text,
                      std::map<std::string, std::string>* keys, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Skipped lines count as well, so the number in an error is the line's place in the file.
    ++number;
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // Only the first equals sign splits the line: "a = b=c" gives the key "a" and the value "b=c".
    // A '#' further along the line belongs to the value.
    std::size_t equals = trimmed.find('=');
    std::string key = equals == std::string::npos ? "" : Trim(trimmed.substr(0, equals));
    std::string value = equals == std::string::npos ? "" : Trim(trimmed.substr(equals + 1));
    // A line without an equals sign left both parts empty above, so one test covers it along with
    // a missing key or value. Keys from earlier lines are already in the map by then.
    if (key.empty() || value.empty()) {
      *error = path + ": line " + std::to_string(number) + ": expected key = value";
      return false;
    }
    (*keys)[key] = value;
  }
  return true;
}

// "--name value" or "--name=value".
bool TakeValue(int argc, char** argv, int* i, const std::string& name, std::string* value) {
  std::string arg = argv[*i];
  if (arg == name) {
    // The name was the last argument, so there is no value to take. In the separate form the index
    // moves on to the value, which keeps main's loop from reading it as an argument of its own.
    if (*i + 1 >= argc) return false;
    *value = argv[++*i];
    return true;
  }
  // "--out=" succeeds here with an empty value; it is up to the caller to refuse it.
  if (arg.rfind(name + "=", 0) == 0) {
    *value = arg.substr(name.size() + 1);
    return true;
  }
  return false;
}

// The equals sign is part of the match, so "--output" is not taken for "--out" and ends as an
// unknown option.
bool IsOption(const std::string& arg, const std::string& name) {
  return arg == name || arg.rfind(name + "=", 0) == 0;
}

}  // namespace

// Arguments are handled from left to right and the first bad one ends the program, so nothing is
// simulated until the whole command line and the script have been read.
int main(int argc, char** argv) {
  sim::Options options;
  options.outDir = "./zymsim-out";
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    if (arg == "--help" || arg == "-h") {
      return zym::programs::PrintHelp(kHelp);
    } else if (arg == "--version") {
      return zym::programs::PrintVersion("zymsim");
    } else if (IsOption(arg, "--drive")) {
      if (!TakeValue(argc, argv, &i, "--drive", &value)) return BadInput("--drive needs L=DIR");
      // Three characters are the least that hold a letter, the equals sign and a directory, so
      // "C=" is refused. "--drive=C=/tmp/c" arrives here as "C=/tmp/c" and gives the letter C and
      // "/tmp/c".
      if (value.size() < 3 || value[1] != '=')
        return BadInput("--drive needs L=DIR, not '" + value + "'");
      char letter = value[0];
      std::string dir = value.substr(2);
      if (letter == 'C' || letter == 'c')
        options.driveC = dir;
      else if (letter == 'D' || letter == 'd')
        options.driveD = dir;
      else
        return BadInput(std::string("no drive ") + letter + ": (only C and D)");
    } else if (IsOption(arg, "--out")) {
      if (!TakeValue(argc, argv, &i, "--out", &value) || value.empty())
        return BadInput("--out needs a directory");
      options.outDir = value;
    } else if (IsOption(arg, "--clock")) {
      if (!TakeValue(argc, argv, &i, "--clock", &value))
        return BadInput("--clock needs \"MM-DD-YYYY HH:MM:SS\"");
      options.clock = value;
    } else if (arg == "--no-mouse") {
      options.noMouse = true;
    } else if (IsOption(arg, "--machine")) {
      if (!TakeValue(argc, argv, &i, "--machine", &value))
        return BadInput("--machine needs a file");
      std::string text, error;
      if (!ReadFile(value, &text)) return BadInput("cannot read " + value);
      // Several machine files add up in one map; where a key repeats, the later line or file wins.
      if (!ParseMachineFile(value, text, &options.hardware, &error)) return BadInput(error);
    } else if (arg == "-" || arg.empty() || arg[0] != '-') {
      // An empty argument also comes this way but leaves the path empty, so alone it ends as "no
      // script". A script whose name starts with '-' needs a path before it, such as "./-name".
      if (!scriptPath.empty()) return BadInput("more than one script");
      scriptPath = arg;
    } else {
      return BadInput("unknown option " + arg);
    }
  }
  if (scriptPath.empty()) return BadInput("no script");

  std::string script;
  // The script is read whole before the run, so one that cannot be read is refused before the
  // simulated machine starts.
  bool read = scriptPath == "-" ? ReadWhole(std::cin, &script) : ReadFile(scriptPath, &script);
  if (!read) return BadInput("cannot read the script " + scriptPath);

  sim::Result result = sim::RunScenario(options, script, &zym::RunLauncher);
  if (!result.error.empty()) {
    // A bad script line is reported as "line N: ..."; name its file.
    bool scriptLine = result.error.rfind("line ", 0) == 0;
    std::string where = scriptLine && scriptPath != "-" ? scriptPath + ": " : "";
    std::cerr << "zymsim: " << where << result.error << "\n";
  }
  // The scenario's own status is returned whether or not an error was printed.
  return result.status;
}
