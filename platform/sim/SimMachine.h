// The simulated machine: runs the launcher deterministically, driven by a
// scenario script, and records what a person would have seen and heard.
// Used by zymsim (programs/zymsim_main.cpp), the tests and the benches.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/common/FrameBuffer.h"

namespace sim {

struct Options {
  // Host directories standing for drives C: and D:. Empty: a fresh
  // temporary directory, removed afterwards. "none": no such drive.
  std::string driveC;
  std::string driveD;
  // Where shots, console.txt and events.log are written; empty writes no
  // files (the results are still returned in Result).
  std::string outDir;
  std::string clock = "01-01-2000 08:00:00";  // MM-DD-YYYY HH:MM:SS
  bool noMouse = false;
  // The simulated hardware as key = value pairs (zymsim --machine).
  std::map<std::string, std::string> hardware;
};

struct Shot {
  std::string name;
  bool graphics = true;
  // Colour index 0..15 of each pixel as displayed (after the palette),
  // row-major 640 x 350; empty in text mode.
  std::vector<std::uint8_t> colours;
  // The text grid as UTF-8 lines: 43 of 80 in graphics mode, the text
  // screen in text mode.
  std::vector<std::string> text;
  int ColourAt(int x, int y) const { return colours.at(machine::PixelIndex(x, y)); }
};

// Result::status, and zymsim's exit status.
constexpr int kStatusEnded = 0;           // the launcher ended by itself
constexpr int kStatusLauncherFailed = 1;  // an exception escaped the launcher
constexpr int kStatusBadInput = 2;        // a bad script line or option
constexpr int kStatusScriptUsedUp = 3;    // the script ran out first; the
                                          // launcher was stopped

struct Result {
  int status = kStatusEnded;  // one of the kStatus values above (see error)
  std::string error;
  std::vector<Shot> shots;           // in order; the last is "final"
  std::vector<std::string> console;  // console.txt lines
  std::vector<std::string> events;   // events.log lines
  const Shot* Find(const std::string& name) const {
    for (const Shot& s : shots)
      if (s.name == name) return &s;
    return nullptr;
  }
};

// Runs `launcher` (the program that the batch line ZYMSHELL starts; it
// returns when the program ends) on a fresh simulated machine, driven by
// the lines of `script`. Never throws. Status 1 (with error) means the
// launcher let an exception other than its own escape. Between scenarios
// the machine functions still answer, on a blank machine with no drives
// and a clock that only moves.
// `launcher` may be any callable, so that a test's own program can report
// into the test's locals.
Result RunScenario(const Options& options, const std::string& script,
                   const std::function<int()>& launcher);

}  // namespace sim
