// Every file operation of every scripted session fails in turn, once, with
// each run-time error code the launcher can meet. Each time the error is
// shown with its number, the launcher starts over cleanly, and every record
// file holds, record by record, its old or its new value; the launch
// script is the old one or the whole new one.
#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "platform/sim/SimState.h"
#include "session/Launcher.h"
#include "tests/reliability/FileStates.h"
#include "tests/reliability/Sessions.h"

namespace reliability {
namespace {

const std::string kClock = "03-15-2026 09:30:00";
constexpr std::int64_t kClockStart_ms = (9 * 3600 + 30 * 60) * 1000;
// The error handler's wait is 15 s; the start over needs a moment more.
constexpr double kSettle_s = 17;
constexpr int kProbeCode = 57;
const std::string kLoadingLine = "ZYM Menu Version 2.60f.....Loading...";

const int kCodes[] = {5, 7, 53, 57, 61, 64, 67, 70, 71, 72, 75, 76};
const sim::FileOp kOps[] = {sim::FileOp::Open, sim::FileOp::Read, sim::FileOp::Write};

std::vector<std::string> FileNames() {
  std::vector<std::string> names = {"ZYMMENU.DAT", "ZYMMENU.CFG", "Memory.zym", "ZYMMENU.BAT"};
  for (char digit : std::string("123456789ABCDEF"))
    names.push_back(std::string("ZYMMENU.MN") + digit);
  return names;
}

const char* OpName(sim::FileOp op) {
  switch (op) {
    case sim::FileOp::Open: return "open";
    case sim::FileOp::Read: return "read";
    case sim::FileOp::Write: return "write";
  }
  return "?";
}

std::string FailLine(const sim::Fault& f) {
  return std::string("fail ") + OpName(f.op) + " " + f.name + " " + std::to_string(f.code) + "\n";
}

// The launcher with `fault` armed before it starts, when there is one (the
// same entry the script's fail command makes, with the matching operations
// to let pass first); `pending` says whether it was still waiting when the
// launcher stopped.
int LauncherWithFault(const sim::Fault* fault, bool* pending) {
  struct SeeWhatIsLeft {
    bool* pending;
    ~SeeWhatIsLeft() { *pending = !sim::Sim().faults.empty(); }
  } onTheWayOut{pending};
  if (fault != nullptr) sim::Sim().faults.push_back(*fault);
  return zym::RunLauncher();
}

struct Outcome {
  sim::Result result;
  MenuFiles files;
  bool faultMet = false;
};

Outcome RunSession(const std::string& script, const sim::Fault* fault) {
  zymtest::TempDrive c;
  LayDownMenu(c);
  sim::Options options;
  options.driveC = c.root;
  options.clock = kClock;
  // The first operation of a kind fails through the script's own command;
  // a later one needs the count of those to let pass.
  const bool first = fault != nullptr && fault->skip == 0;
  const sim::Fault* armed = first ? nullptr : fault;
  bool pending = false;
  Outcome o;
  o.result = sim::RunScenario(options, first ? FailLine(*fault) + script : script,
                              [&] { return LauncherWithFault(armed, &pending); });
  o.files = Snapshot(c.Menu(""));
  o.faultMet = fault != nullptr && !pending;
  return o;
}

// The moment the error handler switched to text mode, from the start.
std::int64_t ErrorMoment_ms(const sim::Result& r) {
  for (const std::string& e : r.events)
    if (e.size() > 13 && e.substr(13) == "text") return zymtest::EventTime_ms(e) - kClockStart_ms;
  return -1;
}

// "Error Number " with the code, once, and the loading line right after it.
bool ShowsErrorThenStartsOver(const sim::Result& r, int code) {
  const std::string shown = "Error Number  " + std::to_string(code) + " ";
  int errors = 0;
  bool startsOver = false;
  for (std::size_t i = 0; i < r.console.size(); ++i) {
    if (r.console[i].rfind("Error Number", 0) != 0) continue;
    ++errors;
    startsOver =
        r.console[i] == shown && i + 1 < r.console.size() && r.console[i + 1] == kLoadingLine;
  }
  return errors == 1 && startsOver;
}

class FaultSweep : public ::testing::TestWithParam<Session> {};

TEST_P(FaultSweep, EveryFailedOperationLeavesOldOrNewRecords) {
  const Session& session = GetParam();
  const std::string script = session.script.Text();
  MenuFiles before = InstalledFiles();
  Outcome clean = RunSession(script, nullptr);
  ASSERT_FALSE(ShowsErrorThenStartsOver(clean.result, kProbeCode));
  for (const std::string& line : clean.result.console)
    ASSERT_EQ(line.find("Error Number"), std::string::npos) << line;
  for (const std::string& name : session.changes)
    ASSERT_NE(clean.files.bytes[name], before.bytes[name]) << name << " is not written";
  const MenuFiles& after = clean.files;

  std::map<std::string, int> operations;
  int injected = 0, damaged = 0, checked = 0;
  for (sim::FileOp op : kOps) {
    for (const std::string& name : FileNames()) {
      for (int skip = 0;; ++skip) {
        sim::Fault probe{op, name, kProbeCode, skip};
        Outcome probed = RunSession(script, &probe);
        if (!probed.faultMet) break;
        ++operations[OpName(op)];
        std::int64_t at_ms = ErrorMoment_ms(probed.result);
        std::string where = std::string(OpName(op)) + " " + name + " #" + std::to_string(skip + 1);
        ASSERT_GE(at_ms, 0) << where << ": the failure was met but no error was shown";
        std::string cut = session.script.CutAt(at_ms, kSettle_s);
        for (int code : kCodes) {
          sim::Fault fault{op, name, code, skip};
          Outcome o = RunSession(cut, &fault);
          std::string what = where + " failing with " + std::to_string(code);
          ++injected;
          EXPECT_TRUE(o.faultMet) << what;
          EXPECT_TRUE(ShowsErrorThenStartsOver(o.result, code)) << what;
          const sim::Shot& last = zymtest::FinalShot(o.result);
          EXPECT_TRUE(last.graphics) << what << ": no main screen after the start over";
          Verdict v = Compare(before, after, o.files);
          checked += v.recordsChecked;
          damaged += static_cast<int>(v.damage.size());
          for (const std::string& d : v.damage) ADD_FAILURE() << what << ": " << d;
          for (const std::string& l : v.leftovers) ADD_FAILURE() << what << ": left " << l;
        }
      }
    }
  }
  int total = 0;
  for (const auto& [op, n] : operations) total += n;
  EXPECT_GT(total, 0);
  std::cout << "[ figures  ] fault sweep " << session.name << ": " << total
            << " file operations (open " << operations["open"] << ", read " << operations["read"]
            << ", write " << operations["write"] << "), " << injected << " faults injected, "
            << checked << " records checked, " << damaged << " damaged\n";
}

INSTANTIATE_TEST_SUITE_P(Sessions, FaultSweep, ::testing::ValuesIn(AllSessions()),
                         [](const ::testing::TestParamInfo<Session>& test) {
                           return test.param.name;
                         });

}  // namespace
}  // namespace reliability
