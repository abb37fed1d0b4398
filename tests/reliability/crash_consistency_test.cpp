// zymsim, the real launcher on the simulated machine as its own process
// over a temporary drive, is killed with SIGKILL at every point in the
// middle of its writes: before and after each file creation, write, flush,
// close and rename. Every record of every file then holds its old or its
// new value, and ZYMMENU.BAT is the old script or the whole new one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/reliability/FileStates.h"
#include "tests/reliability/Sessions.h"
#include "tests/reliability/ShimmedChild.h"

namespace reliability {
namespace {

const char kClock[] = "03-15-2026 09:30:00";
// Kills from outside, spread evenly over the time a whole session takes.
constexpr int kOutsideKills = 40;

// Runs zymsim over drive C: `c` under `script`, the kill shim preloaded
// with `variables` added to the environment. Drive D: lies in `out`: a
// killed zymsim cannot remove a temporary drive of its own.
Child RunZymsim(const zymtest::TempDrive& c, const zymtest::TempDrive& out,
                const std::string& script, const std::vector<std::string>& variables,
                std::int64_t killAfter_us = 0) {
  std::string scriptPath = out.Path("session.txt");
  std::ofstream(scriptPath) << script;
  std::filesystem::create_directories(out.Path("D"));
  return RunShimmed({ZYMSIM_PATH, "--drive", "C=" + c.root, "--drive", "D=" + out.Path("D"),
                     "--out", out.Path("out"), "--clock", kClock, scriptPath},
                    c.root, variables, killAfter_us);
}

class CrashConsistency : public ::testing::TestWithParam<Session> {};

TEST_P(CrashConsistency, KilledAtEveryWritePointLeavesOldOrNewRecords) {
  const Session& session = GetParam();
  const std::string script = session.script.Text();
  MenuFiles before = InstalledFiles();

  zymtest::TempDrive counted, out;
  LayDownMenu(counted);
  std::string countFile = out.Path("count.txt");
  Child clean = RunZymsim(counted, out, script, {"ZYM_KILL_COUNT_FILE=" + countFile});
  ASSERT_FALSE(clean.killed);
  ASSERT_TRUE(clean.status == sim::kStatusEnded || clean.status == sim::kStatusScriptUsedUp)
      << clean.status;
  long calls = 0;
  std::ifstream(countFile) >> calls;
  ASSERT_GT(calls, 0) << "no write was seen";
  MenuFiles after = Snapshot(counted.Menu(""));
  for (const std::string& name : session.changes)
    ASSERT_NE(after.bytes[name], before.bytes[name]) << name << " is not written";

  int kills = 0, damaged = 0, checked = 0, leftovers = 0, settled = 0;
  for (long point = 1; point <= 2 * calls; ++point) {
    zymtest::TempDrive c, killedOut;
    LayDownMenu(c);
    Child child = RunZymsim(c, killedOut, script, {"ZYM_KILL_AT=" + std::to_string(point)});
    EXPECT_TRUE(child.killed) << "point " << point << ": not killed";
    if (child.killed) ++kills;
    settled += SettleAsNextStart(c.root, c.Menu("")) > 0 ? 1 : 0;
    Verdict v = Compare(before, after, Snapshot(c.Menu("")));
    checked += v.recordsChecked;
    damaged += static_cast<int>(v.damage.size());
    leftovers += static_cast<int>(v.leftovers.size());
    for (const std::string& d : v.damage)
      ADD_FAILURE() << "killed at point " << point << " of " << 2 * calls << ": " << d;
  }
  std::cout << "[ figures  ] crash consistency " << session.name << ": " << calls
            << " file-changing calls, " << kills << " kills, " << checked << " records checked, "
            << damaged << " damaged, " << leftovers << " unused temporary scripts left, " << settled
            << " record writes finished by the next start\n";
}

// The same at moments chosen by the clock, the way a person switches the
// machine off: most land outside a write, some inside.
TEST_P(CrashConsistency, KilledFromOutsideAtSpreadMomentsLeavesOldOrNewRecords) {
  const Session& session = GetParam();
  const std::string script = session.script.Text();
  MenuFiles before = InstalledFiles();
  zymtest::TempDrive whole, out;
  LayDownMenu(whole);
  auto start = std::chrono::steady_clock::now();
  Child clean = RunZymsim(whole, out, script, {});
  std::int64_t length_us = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
  ASSERT_FALSE(clean.killed);
  MenuFiles after = Snapshot(whole.Menu(""));

  int kills = 0, damaged = 0;
  for (int k = 1; k <= kOutsideKills; ++k) {
    zymtest::TempDrive c, killedOut;
    LayDownMenu(c);
    Child child = RunZymsim(c, killedOut, script, {}, length_us * k / (kOutsideKills + 1));
    if (child.killed) ++kills;
    SettleAsNextStart(c.root, c.Menu(""));
    Verdict v = Compare(before, after, Snapshot(c.Menu("")));
    damaged += static_cast<int>(v.damage.size());
    for (const std::string& d : v.damage) ADD_FAILURE() << "killed at moment " << k << ": " << d;
  }
  std::cout << "[ figures  ] outside kills " << session.name << ": " << kills << " kills, "
            << damaged << " damaged\n";
}

std::vector<Session> CrashSessions() {
  std::vector<Session> sessions = AllSessions();
  for (Session& s : LongSessions()) sessions.push_back(s);
  return sessions;
}

INSTANTIATE_TEST_SUITE_P(Sessions, CrashConsistency, ::testing::ValuesIn(CrashSessions()),
                         [](const ::testing::TestParamInfo<Session>& test) {
                           return test.param.name;
                         });

}  // namespace
}  // namespace reliability
