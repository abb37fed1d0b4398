#include "interpreter/DosBoxCommand.h"

namespace zym::interpreter {
namespace {

// An empty settings file of zymmenu's: without one DOSBox would read a
// dosbox.conf from the program's directory, and on its first run write a
// configuration for the user.
constexpr char kNoSettings[] = "/dev/null";

// Inside DOSBox each -c line is a line of a batch file: "%" is doubled to
// stand for itself.
std::string BatchText(const std::string& s) {
  std::string text;
  for (char c : s) text += c == '%' ? std::string("%%") : std::string(1, c);
  return text;
}

// A character DOSBox's command line takes as part of a DOS name rather
// than as a blank, a redirection or a separator.
bool IsDosNameByte(unsigned char c) {
  if (c >= 0x80) return true;
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '-':
    case '@':
    case '^':
    case '_':
    case '`':
    case '{':
    case '}':
    case '~':
    case '.': return true;
    default: return false;
  }
}

bool IsDosName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!IsDosNameByte(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string DriveLetter(int drive) { return std::string(1, static_cast<char>('A' + drive)); }

// "C:\GAMES\KEEN" from the drive's current directory.
bool CurrentDirectoryLine(const DosDriveTable& drives, int drive, std::string* line,
                          std::string* problem) {
  std::string path = DriveLetter(drive) + ":";
  for (const std::string& component : drives.Drive(drive).currentDir) {
    if (!IsDosName(component)) {
      *problem = "the directory name \"" + component + "\" is not one DOS can give";
      return false;
    }
    path += "\\" + component;
  }
  *line = "CD " + BatchText(path);
  return true;
}

// A path of dots, backslashes and DOS names (a program's, a PATH entry).
bool IsDosPathText(const std::string& path) {
  for (char c : path)
    if (c != '\\' && c != ':' && !IsDosNameByte(static_cast<unsigned char>(c))) return false;
  return !path.empty();
}

// The banner line as ECHO shows it, in its colour; "" when DOSBox would
// read a redirection in it.
std::string EchoedBanner(const DosBoxShows& shows) {
  if (shows.bannerLine.empty() || shows.bannerLine.find_first_of("<>|") != std::string::npos)
    return "";
  std::string banner = BatchText(shows.bannerLine);
  if (shows.bannerColour < 0) return banner;
  std::string bold = shows.bannerColour >= 8 ? "1;" : "";
  return "\x1b[" + bold + "3" + std::to_string(shows.bannerColour & 7) + "m" + banner + "\x1b[0m";
}

// The program and the EXIT after it, or the prompt's banner.
bool AddWhatRuns(const DosBoxShows& shows, std::vector<std::string>* lines, std::string* problem) {
  if (shows.program == nullptr) {
    std::string banner = EchoedBanner(shows);
    // "ECHO." shows a line that could otherwise read as "ON" or "OFF".
    if (!banner.empty()) lines->push_back("ECHO." + banner);
    lines->push_back("ECHO ON");
    return true;
  }
  const DosProgram& program = *shows.program;
  if (!IsDosPathText(program.dosPath)) {
    *problem = "the name " + program.dosPath + " is not one DOS can give";
    return false;
  }
  // A batch file run without CALL would not come back for the EXIT.
  std::string call = program.kind == DosProgramKind::Batch ? "CALL " : "";
  lines->push_back(call + program.dosPath + program.tail);
  lines->push_back("EXIT");
  return true;
}

}  // namespace

bool DosBoxArguments(const DosBoxRun& run, const DosDriveTable& drives,
                     std::vector<std::string>* argv, std::string* problem) {
  std::vector<std::string> lines{"@ECHO OFF"};
  for (int drive : {kDriveC, kDriveD}) {
    const DosDrive& d = drives.Drive(drive);
    if (!d.present) continue;
    if (d.hostRoot.find('"') != std::string::npos) {
      *problem = "the host directory of drive " + DriveLetter(drive) + ": has a quote in its name";
      return false;
    }
    lines.push_back("MOUNT " + DriveLetter(drive) + " \"" + BatchText(d.hostRoot) + "\" >NUL");
  }
  for (int drive : {kDriveC, kDriveD}) {
    if (!drives.Drive(drive).present || drives.Drive(drive).currentDir.empty()) continue;
    std::string line;
    if (!CurrentDirectoryLine(drives, drive, &line, problem)) return false;
    lines.push_back(line);
  }
  lines.push_back(DriveLetter(drives.current) + ":");
  if (!run.searchPath.empty()) {
    // DOSBox's own commands (MOUNT and the rest) stay on the path.
    std::string path = "SET PATH=Z:\\";
    for (const std::string& directory : run.searchPath) {
      if (!IsDosPathText(directory)) {
        *problem = "the DOS path entry \"" + directory + "\" is not a DOS directory";
        return false;
      }
      path += ";" + BatchText(directory);
    }
    lines.push_back(path);
  }
  // As on a PC, the program (or the prompt) starts on a cleared screen.
  lines.push_back("CLS");
  if (!AddWhatRuns(run.shows, &lines, problem)) return false;

  argv->clear();
  argv->push_back(run.command);
  if (run.userConfiguration) argv->push_back("-userconf");
  argv->push_back("-conf");
  argv->push_back(kNoSettings);
  argv->push_back("-noautoexec");
  if (run.fullScreen) argv->push_back("-fullscreen");
  for (const std::string& line : lines) {
    argv->push_back("-c");
    argv->push_back(line);
  }
  return true;
}

}  // namespace zym::interpreter
