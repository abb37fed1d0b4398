// Every screen reading arbitrary records: the real launcher on the
// simulated machine, driven through its screens.
#include <iterator>
#include <string>

#include "core/Flow.h"
#include "files/LaunchScript.h"
#include "fuzz/harness/ByteReader.h"
#include "fuzz/harness/Harness.h"
#include "fuzz/harness/ScratchDrive.h"
#include "platform/sim/SimMachine.h"
#include "session/Launcher.h"

namespace fuzzing {
namespace {

constexpr std::size_t kMaxSettings_bytes = 10 * 30;
constexpr std::size_t kMaxDirectory_bytes = 16 * 50;
constexpr std::size_t kMaxLastGroup_bytes = 2 * 10;
constexpr std::size_t kMaxGroupFile_bytes = 16 * 125;
constexpr int kMaxGroupFiles = 3;
constexpr int kMaxActions = 24;
constexpr std::size_t kMaxTyped = 8;

struct Point {
  int x, y;
};

// Where the screens have something to click: the main screen's lists and
// command buttons, the maintenance menu, list slots and dialog, the setup
// rows, the end-of-session dialog.
std::vector<Point> Points() {
  std::vector<Point> points = {{100, 35}, {100, 51},  {100, 67},  {250, 35}, {250, 51},
                               {400, 67}, {430, 267}, {330, 155}, {330, 187}};
  for (int row = 1; row <= 15; ++row) {
    points.push_back({100, 92 + 16 * row});
    points.push_back({400, 92 + 16 * row});
    points.push_back(row <= 8 ? Point{200, 139 + 16 * row} : Point{430, 11 + 16 * row});
  }
  for (int k = 0; k < 8; ++k) {
    points.push_back({300, 155 + 16 * k});
    points.push_back({230, 155 + 16 * k});
    points.push_back({150, 155 + 16 * k});
  }
  return points;
}

// The control bytes among them: a line feed, Escape, DEL and Ctrl+A typed
// into a field must never reach the launch script.
const char* const kKeys[] = {"Enter", "Esc", "Backspace", "Left", "Right", "Home", "End",  "Del",
                             "Ins",   "Tab", "F1",        "Up",   "Down",  "0x0A", "0x7F", "0x01"};
constexpr int kKeyCount = static_cast<int>(std::size(kKeys));
const char* const kFiles[] = {"ZYMMENU.DAT", "ZYMMENU.CFG", "Memory.zym",
                              "ZYMMENU.BAT", "ZYMMENU.MN2", "ZYMMENU.MN7"};
const char* const kOps[] = {"open", "read", "write"};
const int kCodes[] = {53, 57, 61, 70, 71};
const std::string kBadRecordLengthShown =
    "Error Number  " + std::to_string(zym::kErrorBadRecordLength) + " ";
const std::string kBadRecordNumberShown =
    "Error Number  " + std::to_string(zym::kErrorBadRecordNumber) + " ";

std::string Typed(ByteReader* in) {
  std::string text;
  std::size_t n = 1 + static_cast<std::size_t>(in->Below(kMaxTyped));
  for (std::size_t i = 0; i < n; ++i) text += static_cast<char>(' ' + in->Below(95));
  return text;
}

std::string Script(ByteReader* in) {
  static const std::vector<Point> points = Points();
  std::string script = "wait 0.5\n";
  for (int i = 0; i < kMaxActions && !in->Empty(); ++i) {
    int choice = in->Below(8);
    const Point& p = points[static_cast<std::size_t>(in->Below(static_cast<int>(points.size())))];
    std::string at = std::to_string(p.x) + " " + std::to_string(p.y);
    switch (choice) {
      case 0:
      case 1:
      case 2: script += "click " + at + "\nwait 0.3\n"; break;
      case 3: script += "type " + Typed(in) + "\nkey Enter\nwait 0.3\n"; break;
      case 4: script += std::string("key ") + kKeys[in->Below(kKeyCount)] + "\nwait 0.2\n"; break;
      case 5: script += "move " + at + "\npress\nwait 1.5\nrelease\nwait 0.2\n"; break;
      case 6:
        script += std::string("fail ") + kOps[in->Below(3)] + " " + kFiles[in->Below(6)] + " " +
                  std::to_string(kCodes[in->Below(5)]) + "\n";
        break;
      default: script += "wait 2\n"; break;
    }
  }
  return script + "wait 1\n";
}

// Whatever the records hold or was typed, every line of the script ends with
// carriage return and line feed and holds no byte that breaks a line: no
// field can smuggle in a second command.
void CheckScriptLines(const std::string& script) {
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find("\r\n", start);
    if (end == std::string::npos) Broken("a script line without its line end");
    if (!zym::IsScriptSafe(script.substr(start, end - start)))
      Broken("a line-breaking byte in script line " + script.substr(start, end - start));
    start = end + 2;
  }
}

}  // namespace

void ScreensOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchDrive c("C"), d("D");
  ByteReader in{data, size};
  c.FreshMenu();
  d.FreshMenu();
  c.Write("ZYM/MENU/ZYMMENU.CFG", in.Piece(kMaxSettings_bytes));
  c.Write("ZYM/MENU/ZYMMENU.DAT", in.Piece(kMaxDirectory_bytes));
  c.Write("ZYM/MENU/Memory.zym", in.Piece(kMaxLastGroup_bytes));
  int groupFiles = in.Below(kMaxGroupFiles + 1);
  for (int i = 0; i < groupFiles; ++i) {
    static const char kDigits[] = "123456789ABCDEF";
    std::string name = std::string("ZYM/MENU/ZYMMENU.MN") + kDigits[in.Below(15)];
    c.Write(name, in.Piece(kMaxGroupFile_bytes));
  }
  c.Write("ZYM/MENU/ZYMMENU.BAT", "ZYMSHELL\r\n");
  sim::Options options;
  options.driveC = c.root;
  options.driveD = d.root;
  sim::Result r = sim::RunScenario(options, Script(&in), &zym::RunLauncher);
  if (r.status != 0 && r.status != 3) Broken("status " + std::to_string(r.status) + ": " + r.error);
  // Whatever the files hold, the launcher's own writers never produce a
  // text too long for its record or a record number below 1.
  for (const std::string& line : r.console)
    if (line == kBadRecordLengthShown || line == kBadRecordNumberShown) Broken(line);
  CheckScriptLines(c.Read("ZYM/MENU/ZYMMENU.BAT"));
}

}  // namespace fuzzing
