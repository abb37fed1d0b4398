// The scripted sessions the reliability tests run: an installed menu and,
// for each way the launcher writes its files, a script that makes it write
// them. Scripts are built as timed steps so that a test can cut one off at
// a moment of virtual time.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/reliability/FileStates.h"
#include "tests/support/MenuRecords.h"
#include "tests/support/ZymTest.h"

namespace reliability {

// One script line and the virtual time it lets pass.
struct Step {
  std::string line;
  std::int64_t duration_ms = 0;
};

struct Script {
  std::vector<Step> steps;

  Script& Wait(double seconds);
  Script& Click(int x, int y);  // as zymsim's click: press 50 ms, release 50 ms
  Script& Type(const std::string& text);
  Script& Key(const std::string& name);
  Script& Then(const Script& more);

  std::string Text() const;
  std::int64_t Length_ms() const;
  // The steps due up to `at_ms` after the start, then, a millisecond later,
  // every button up and `settle_s` seconds without input.
  std::string CutAt(std::int64_t at_ms, double settle_s) const;
};

struct Session {
  std::string name;
  Script script;
  // The files (upper-case names) the session rewrites when nothing fails.
  std::vector<std::string> changes;
};

// Test names and failure messages show the session by its name.
inline void PrintTo(const Session& session, std::ostream* os) { *os << session.name; }

// Every session: launch, exit to DOS, turn off, the six maintenance
// operations, the setup screen's toggles.
std::vector<Session> AllSessions();

// Longer sessions that write many records, each once: twelve groups added
// (the directory full), twelve programs added to one group.
std::vector<Session> LongSessions();

// The installed menu every session starts from: groups 1 to 3 in use with
// programs, Memory "ON" with group 2 remembered, the old launch script.
void LayDownMenu(const zymtest::TempDrive& c);

// The files of the installed menu, as every session starts from them.
MenuFiles InstalledFiles();

// The launch script the menu is installed with.
extern const std::string kOldLaunchScript;

}  // namespace reliability
