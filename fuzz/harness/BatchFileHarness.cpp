// The command interpreter running an arbitrary ZYMMENU.BAT.
#include <string>

#include "fuzz/harness/Harness.h"
#include "fuzz/harness/ScratchDrive.h"
#include "interpreter/CommandLine.h"
#include "interpreter/Drives.h"
#include "interpreter/Interpreter.h"

namespace fuzzing {
namespace {

namespace zi = zym::interpreter;

// Program lines start processes, which is slow; a few of them, among a
// few more lines of other kinds, say all there is to say.
constexpr int kMaxLines = 16;
constexpr int kMaxProgramLines = 2;
// A shell that runs nothing, for the program lines, and a DOSBox that
// runs nothing, for those that name DOS programs.
const char kInertShell[] = "/bin/true";

std::string FirstLines(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  int programs = 0;
  for (int line = 0; line < kMaxLines && start < text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    std::size_t next = end == std::string::npos ? text.size() : end + 1;
    zi::Command c = zi::ParseCommandLine(text.substr(start, next - start));
    if (c.kind == zi::CommandKind::Program && ++programs > kMaxProgramLines) break;
    start = next;
  }
  return text.substr(0, start);
}

bool Inside(const std::string& hostDirectory, const std::string& root) {
  return hostDirectory.empty() || hostDirectory == root ||
         hostDirectory.compare(0, root.size() + 1, root + "/") == 0;
}

}  // namespace

void BatchFileOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchDrive c("C"), d("D");
  c.FreshMenu();
  d.FreshMenu();
  c.Write("ZYM/MENU/ZYMMENU.BAT", FirstLines(data, size));
  zi::Interpreter in;
  in.drives = zi::DriveTableFor({c.root, d.root});
  machine::DosChangeDirectory(&in.drives, zi::kMenuDirectory);
  in.shell = kInertShell;
  in.dos.dosboxCommand = kInertShell;
  // Inside the launcher ZYMSHELL and ZYMMENU are refused: the script runs
  // once from top to bottom.
  in.insideLauncher = true;
  zi::RunMenuScript(&in);
  for (int drive : {zi::kDriveC, zi::kDriveD}) {
    in.drives.current = drive;
    std::string root = drive == zi::kDriveC ? c.root : d.root;
    if (!Inside(zi::CurrentHostDirectory(in.drives), root))
      Broken("drive " + std::string(1, static_cast<char>('A' + drive)) + ": left for " +
             zi::CurrentHostDirectory(in.drives));
  }
}

}  // namespace fuzzing
