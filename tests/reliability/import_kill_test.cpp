// zymmenu --import and --restore, killed with SIGKILL before and after
// every call that changes a file (each creation, write, flush, close,
// rename and removal of the backup, of the new files and of the set's
// intent record), and cut off by a power cut after each of those calls:
// once the next start has settled the drive, the menu is the whole old
// one or the whole new one, never a mix, and running the command again
// finishes the job.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "platform/sim/SimPageCache.h"

#include "tests/reliability/FileStates.h"
#include "tests/reliability/Sessions.h"
#include "tests/reliability/ShimmedChild.h"

namespace reliability {
namespace {

// A menu unlike the installed one in every file: group 3's file goes.
const char kNewMenu[] = R"(format = 1
last_group = 5

[settings]
auto_date = "ON"
memory = "ON"
program_column = "FREQ"
screen_savers = "ON"
password_config = "OFF"
password_dos = "ON"
dos_password_digest = "0102030405060708"

[[group]]
slot = 1
name = "Zymware"
in_use = true

  [[group.program]]
  slot = 1
  title = "Imported"
  in_use = true
  drive = "C:"
  directory = "NEW"
  program = "NEW.EXE"

[[group]]
slot = 2
name = "Second"
in_use = true

  [[group.program]]
  slot = 4
  title = "Four"
  in_use = true
  drive = "D:"
  count = 9
  last_launch = "12-23-2026"

[[group]]
slot = 5
name = "Five"
in_use = true
records = 0
)";

// One command of the sweep: the menu it starts from, the command line,
// and the menu it leaves.
struct Change {
  std::string name;
  std::vector<std::string> (*args)(const zymtest::TempDrive& c, const std::string& text);
  // The command is run again after the kill at every this many points
  // (the restore's rerun is the import's code again: every fourth).
  long rerunEvery = 1;
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

std::vector<std::string> ImportArgs(const zymtest::TempDrive& c, const std::string& text) {
  return {ZYMMENU_PATH, "--drive-c", c.root, "--import", text};
}
// The backup the drive was prepared with (the first one made), by name:
// once the restore has made its own backup, that one is the newest.
std::vector<std::string> RestoreArgs(const zymtest::TempDrive& c, const std::string&) {
  std::string first;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(c.Menu("BACKUP"), ec))
    if (zymtest::ReadBytes((entry.path() / "BACKUP.ZYM").string()).find("sequence = 1\n") !=
        std::string::npos)
      first = entry.path().filename().string();
  return {ZYMMENU_PATH, "--drive-c", c.root, "--restore", first};
}

// The drive a sweep starts from: the installed menu, and for a restore the
// new menu imported over it (so the newest backup is the installed menu).
void Prepare(const zymtest::TempDrive& c, const Change& change, const std::string& text) {
  LayDownMenu(c);
  if (change.name == "restore") {
    Child imported = RunShimmed(ImportArgs(c, text), c.root, {});
    ASSERT_EQ(imported.status, 0);
  }
}

// A copy of a prepared drive's menu directory, backups and all.
void CopyMenu(const zymtest::TempDrive& from, const zymtest::TempDrive& to) {
  std::filesystem::remove_all(to.Path("ZYM"));
  std::filesystem::copy(from.Path("ZYM"), to.Path("ZYM"), std::filesystem::copy_options::recursive);
}

// The record files only: the launch script and the backups are not the
// menu, and a killed writer's unused temporary file is never read.
MenuFiles MenuOnly(const MenuFiles& files) {
  MenuFiles menu;
  for (const auto& [name, bytes] : files.bytes)
    if (RecordLengthOf(name) > 0) menu.bytes[name] = bytes;
  return menu;
}

struct Tally {
  int runs = 0, files = 0, mixedFiles = 0, mixedMenus = 0, settled = 0, leftovers = 0;
};

// `now` against the menu before and after: each file old or new, and the
// whole menu one or the other.
void Judge(const MenuFiles& before, const MenuFiles& after, const MenuFiles& now,
           const std::string& where, Tally* tally) {
  std::set<std::string> names;
  for (const MenuFiles* f : {&before, &after, &now})
    for (const auto& entry : f->bytes) names.insert(entry.first);
  for (const std::string& name : names) {
    ++tally->files;
    auto state = [&](const MenuFiles& f) {
      auto it = f.bytes.find(name);
      return it == f.bytes.end() ? std::string("(none)") : "=" + it->second;
    };
    if (state(now) != state(before) && state(now) != state(after)) {
      ++tally->mixedFiles;
      ADD_FAILURE() << where << ": " << name << " is neither the old nor the new file";
    }
  }
  if (now.bytes != before.bytes && now.bytes != after.bytes) {
    ++tally->mixedMenus;
    ADD_FAILURE() << where << ": the menu is a mix of the old and the new one";
  }
}

// After the next start has settled it, nothing of the machinery is left.
void CountLeftovers(const std::string& menu, Tally* tally) {
  for (const auto& [name, bytes] : Snapshot(menu).bytes)
    if (!name.empty() && name[0] == '.') ++tally->leftovers;
}

class ChangeKill : public ::testing::TestWithParam<Change> {};

TEST_P(ChangeKill, KilledAtEveryWritePointLeavesTheOldOrTheNewMenu) {
  const Change& change = GetParam();
  zymtest::TempDrive prepared, counted, text;
  std::string file = text.Path("menu.toml");
  std::ofstream(file) << kNewMenu;
  Prepare(prepared, change, file);
  CopyMenu(prepared, counted);
  MenuFiles before = MenuOnly(Snapshot(counted.Menu("")));
  std::string countFile = text.Path("count.txt");
  Child clean =
      RunShimmed(change.args(counted, file), counted.root, {"ZYM_KILL_COUNT_FILE=" + countFile});
  ASSERT_FALSE(clean.killed);
  ASSERT_EQ(clean.status, 0);
  long calls = 0;
  std::ifstream(countFile) >> calls;
  ASSERT_GT(calls, 0);
  MenuFiles after = MenuOnly(Snapshot(counted.Menu("")));
  for (const auto& [name, bytes] : before.bytes)
    ASSERT_NE(after.bytes.count(name) ? after.bytes[name] : "gone", bytes) << name << " unchanged";

  Tally tally;
  for (long point = 1; point <= 2 * calls; ++point) {
    zymtest::TempDrive c;
    CopyMenu(prepared, c);
    Child run = RunShimmed(change.args(c, file), c.root, {"ZYM_KILL_AT=" + std::to_string(point)});
    EXPECT_TRUE(run.killed) << "point " << point;
    tally.runs += run.killed ? 1 : 0;
    tally.settled += SettleAsNextStart(c.root, c.Menu("")) > 0 ? 1 : 0;
    std::string where = change.name + " killed at point " + std::to_string(point) + " of " +
                        std::to_string(2 * calls);
    Judge(before, after, MenuOnly(Snapshot(c.Menu(""))), where, &tally);
    CountLeftovers(c.Menu(""), &tally);
    // A backup folder that carries its final name is whole: the old menu
    // (a restore's drive also holds the backup it restores, the new menu).
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(c.Menu("BACKUP"), ec)) {
      std::string name = entry.path().filename().string();
      if (name.size() > 5 && name.compare(name.size() - 5, 5, ".PART") == 0) continue;
      if (!std::filesystem::exists(entry.path() / "BACKUP.ZYM")) continue;
      MenuFiles kept = MenuOnly(Snapshot(entry.path().string()));
      bool whole =
          kept.bytes == before.bytes || (change.name == "restore" && kept.bytes == after.bytes);
      EXPECT_TRUE(whole) << where << ": backup " << name << " is not a whole menu";
    }
    // Running it again finishes the job.
    if (point % change.rerunEvery != 0) continue;
    Child again = RunShimmed(change.args(c, file), c.root, {});
    EXPECT_EQ(again.status, 0) << where;
    EXPECT_EQ(MenuOnly(Snapshot(c.Menu(""))).bytes, after.bytes) << where;
  }
  EXPECT_EQ(tally.leftovers, 0);
  std::cout << "[ figures  ] " << change.name << " kills: " << calls << " file-changing calls, "
            << tally.runs << " kills, " << tally.files << " files checked, " << tally.mixedFiles
            << " neither old nor new, " << tally.mixedMenus << " mixed menus, " << tally.settled
            << " finished or undone by the next start\n";
}

// Moments spread over a clean run, the way a person pulls the plug: 20 in
// the suite; bench/menu-change-sweep sets ZYM_SWEEP_MOMENTS for the long form.
int SweepMoments() {
  const char* n = std::getenv("ZYM_SWEEP_MOMENTS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 20;
}

TEST_P(ChangeKill, KilledFromOutsideAtSpreadMomentsLeavesTheOldOrTheNewMenu) {
  const Change& change = GetParam();
  zymtest::TempDrive prepared, whole, text;
  std::string file = text.Path("menu.toml");
  std::ofstream(file) << kNewMenu;
  Prepare(prepared, change, file);
  CopyMenu(prepared, whole);
  MenuFiles before = MenuOnly(Snapshot(whole.Menu("")));
  auto start = std::chrono::steady_clock::now();
  Child clean = RunShimmed(change.args(whole, file), whole.root, {});
  std::int64_t length_us = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
  ASSERT_EQ(clean.status, 0);
  MenuFiles after = MenuOnly(Snapshot(whole.Menu("")));
  const int moments = SweepMoments();
  Tally tally;
  for (int k = 1; k <= moments; ++k) {
    zymtest::TempDrive c;
    CopyMenu(prepared, c);
    Child run = RunShimmed(change.args(c, file), c.root, {}, length_us * k / (moments + 1));
    tally.runs += run.killed ? 1 : 0;
    tally.settled += SettleAsNextStart(c.root, c.Menu("")) > 0 ? 1 : 0;
    Judge(before, after, MenuOnly(Snapshot(c.Menu(""))),
          change.name + " killed at moment " + std::to_string(k) + " of " + std::to_string(moments),
          &tally);
    CountLeftovers(c.Menu(""), &tally);
  }
  EXPECT_EQ(tally.leftovers, 0);
  std::cout << "[ figures  ] " << change.name << " outside kills: " << moments << " runs, "
            << tally.runs << " killed, " << tally.files << " files checked, " << tally.mixedFiles
            << " neither old nor new, " << tally.mixedMenus << " mixed menus, " << tally.settled
            << " finished or undone by the next start\n";
}

// The trace the shim wrote, as the page cache model's steps in `menu`.
std::vector<sim::CacheEvent> ReadTrace(const std::string& traceFile, const std::string& menu) {
  sim::PageCache() = {true, menu, {}};
  std::ifstream in(traceFile);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string step, path, rest;
    words >> step >> path;
    if (step == "C") sim::NoteCacheEvent(sim::CacheStep::Create, path);
    if (step == "F") sim::NoteCacheEvent(sim::CacheStep::FlushFile, path);
    if (step == "D") sim::NoteCacheEvent(sim::CacheStep::FlushDirectory, path);
    if (step == "U") sim::NoteCacheEvent(sim::CacheStep::Remove, path);
    if (step == "R") {
      words >> rest;
      sim::NoteCacheEvent(sim::CacheStep::Rename, path, 0, "", rest);
    }
    if (step == "W") {
      std::uint64_t offset = 0;
      std::string hex, bytes;
      words >> offset >> hex;
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      sim::NoteCacheEvent(sim::CacheStep::Write, path, offset, bytes);
    }
  }
  std::vector<sim::CacheEvent> events = sim::PageCache().events;
  sim::PageCache() = {};
  return events;
}

sim::DiskFiles ReadDisk(const std::string& directory) {
  sim::DiskFiles disk;
  for (const auto& e : std::filesystem::directory_iterator(directory)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    disk[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return disk;
}

// The disk as the next start leaves it.
MenuFiles Restarted(const sim::DiskFiles& disk, Tally* tally) {
  zymtest::TempDrive restart;
  for (const auto& [name, bytes] : disk) zymtest::WriteBytes(restart.Menu(name), bytes);
  tally->settled += SettleAsNextStart(restart.root, restart.Menu("")) > 0 ? 1 : 0;
  CountLeftovers(restart.Menu(""), tally);
  return Snapshot(restart.Menu(""));
}

TEST_P(ChangeKill, APowerCutAfterAnyCallLeavesTheOldOrTheNewMenu) {
  const Change& change = GetParam();
  zymtest::TempDrive c, text;
  std::string file = text.Path("menu.toml");
  std::ofstream(file) << kNewMenu;
  Prepare(c, change, file);
  std::string menu = std::filesystem::path(c.Menu("")).lexically_normal().string();
  if (menu.back() == '/') menu.pop_back();
  sim::DiskFiles installed = ReadDisk(menu);
  MenuFiles before = MenuOnly(Snapshot(menu));
  std::string traceFile = text.Path("trace.txt");
  Child clean = RunShimmed(change.args(c, file), c.root, {"ZYM_TRACE_FILE=" + traceFile});
  ASSERT_EQ(clean.status, 0);
  MenuFiles after = MenuOnly(Snapshot(menu));
  std::vector<sim::CacheEvent> trace = ReadTrace(traceFile, menu);
  ASSERT_FALSE(trace.empty());
  // The model's disk after the whole command, nothing lost, is the real one.
  Tally whole;
  EXPECT_EQ(
      MenuOnly(Restarted(sim::DiskAfterCut(installed, trace, trace.size(), sim::CutLoss::KeepAll),
                         &whole))
          .bytes,
      after.bytes);

  constexpr sim::CutLoss kLosses[] = {sim::CutLoss::DropAll, sim::CutLoss::KeepAll,
                                      sim::CutLoss::TornFirst, sim::CutLoss::TornLast};
  Tally tally;
  for (std::size_t steps = 0; steps <= trace.size(); ++steps) {
    for (sim::CutLoss loss : kLosses) {
      ++tally.runs;
      MenuFiles now = MenuOnly(Restarted(sim::DiskAfterCut(installed, trace, steps, loss), &tally));
      Judge(before, after, now,
            change.name + " cut after step " + std::to_string(steps) + " of " +
                std::to_string(trace.size()) + " (loss " + std::to_string(static_cast<int>(loss)) +
                ")",
            &tally);
    }
  }
  EXPECT_EQ(tally.leftovers, 0);
  std::cout << "[ figures  ] " << change.name << " power cuts: " << trace.size()
            << " file-changing calls in the menu directory, " << tally.runs << " cuts, "
            << tally.files << " files checked, " << tally.mixedFiles << " neither old nor new, "
            << tally.mixedMenus << " mixed menus, " << tally.settled
            << " finished or undone by the next start\n";
}

INSTANTIATE_TEST_SUITE_P(Commands, ChangeKill,
                         ::testing::Values(Change{"import", ImportArgs, 1},
                                           Change{"restore", RestoreArgs, 4}),
                         [](const ::testing::TestParamInfo<Change>& test) {
                           return test.param.name;
                         });

}  // namespace
}  // namespace reliability
