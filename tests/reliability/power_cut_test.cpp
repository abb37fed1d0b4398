// A power cut, not only a kill: the simulated machine's page cache holds
// every write until its file is flushed, and the sessions of the fault
// sweep are cut after every file-changing call, with what was not flushed
// dropped, kept, or torn at a sector boundary. After every cut each record
// is its old or its new value, ZYMMENU.BAT is the old script or the whole
// new one, and a launch whose script is on the disk has its stamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/sim/SimMachine.h"
#include "platform/sim/SimPageCache.h"
#include "session/Launcher.h"
#include "tests/reliability/FileStates.h"
#include "tests/reliability/Sessions.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

const char kClock[] = "03-15-2026 09:30:00";
constexpr sim::CutLoss kLosses[] = {sim::CutLoss::DropAll, sim::CutLoss::KeepAll,
                                    sim::CutLoss::TornFirst, sim::CutLoss::TornLast};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The menu directory's files by their names on the disk.
sim::DiskFiles ReadDisk(const std::string& directory) {
  sim::DiskFiles disk;
  for (const fs::directory_entry& e : fs::directory_iterator(directory)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    disk[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return disk;
}

MenuFiles AsMenuFiles(const sim::DiskFiles& disk) {
  MenuFiles files;
  for (const auto& [name, bytes] : disk) files.bytes[Upper(name)] = bytes;
  return files;
}

int Launcher() { return zym::RunLauncher(); }

// The disk as the next start leaves it, which first finishes a record
// write or a change of the menu's files that the cut broke off; *settled
// counts the journals and intent records it found.
MenuFiles Restarted(const sim::DiskFiles& disk, int* settled) {
  bool pending = std::any_of(disk.begin(), disk.end(),
                             [](const auto& file) { return IsSettledAtStart(Upper(file.first)); });
  if (!pending) return AsMenuFiles(disk);
  zymtest::TempDrive restart;
  for (const auto& [name, bytes] : disk) zymtest::WriteBytes(restart.Menu(name), bytes);
  *settled += SettleAsNextStart(restart.root, restart.Menu("")) > 0 ? 1 : 0;
  return Snapshot(restart.Menu(""));
}

class PowerCut : public ::testing::TestWithParam<Session> {};

TEST_P(PowerCut, EveryCutLeavesOldOrNewRecordsAndAWholeScript) {
  const Session& session = GetParam();
  zymtest::TempDrive c;
  LayDownMenu(c);
  std::string menu = fs::path(c.Menu("")).lexically_normal().string();
  if (menu.back() == '/') menu.pop_back();
  sim::DiskFiles installed = ReadDisk(menu);

  sim::PageCache() = {true, menu, {}};
  sim::Options options;
  options.driveC = c.root;
  options.clock = kClock;
  sim::Result r = sim::RunScenario(options, session.script.Text(), &Launcher);
  std::vector<sim::CacheEvent> trace = sim::PageCache().events;
  sim::PageCache() = {};
  ASSERT_TRUE(r.status == sim::kStatusEnded || r.status == sim::kStatusScriptUsedUp) << r.error;
  ASSERT_FALSE(trace.empty());

  MenuFiles before = AsMenuFiles(installed);
  MenuFiles after = Snapshot(menu);
  // The model's disk after the whole session, nothing lost, is the real one.
  EXPECT_EQ(
      AsMenuFiles(sim::DiskAfterCut(installed, trace, trace.size(), sim::CutLoss::KeepAll)).bytes,
      after.bytes);
  const bool launches = after.bytes["ZYMMENU.BAT"].find("CD\\ZYM\\MENU") != std::string::npos;

  int cuts = 0, damaged = 0, checked = 0, unstamped = 0, newScripts = 0, settled = 0;
  for (std::size_t steps = 0; steps <= trace.size(); ++steps) {
    for (sim::CutLoss loss : kLosses) {
      MenuFiles now = Restarted(sim::DiskAfterCut(installed, trace, steps, loss), &settled);
      ++cuts;
      Verdict v = Compare(before, after, now);
      checked += v.recordsChecked;
      damaged += static_cast<int>(v.damage.size());
      for (const std::string& d : v.damage)
        ADD_FAILURE() << "cut after step " << steps << " of " << trace.size() << " (loss "
                      << static_cast<int>(loss) << "): " << d;
      bool scriptIsNew = now.bytes["ZYMMENU.BAT"] == after.bytes["ZYMMENU.BAT"] &&
                         after.bytes["ZYMMENU.BAT"] != before.bytes["ZYMMENU.BAT"];
      if (!scriptIsNew) continue;
      ++newScripts;
      // A committed launch script: the launched program's record is stamped.
      for (const std::string& name : session.changes) {
        if (!launches || RecordLengthOf(name) != zym::kGroupFileRecordLength) continue;
        if (now.bytes[name] != after.bytes[name]) {
          ++unstamped;
          ADD_FAILURE() << "cut after step " << steps << ": the script is committed but " << name
                        << " has no stamp";
        }
      }
    }
  }
  std::cout << "[ figures  ] power cut " << session.name << ": " << trace.size()
            << " file-changing calls, " << cuts << " cuts, " << checked << " records checked, "
            << damaged << " damaged, " << newScripts << " with the new script, " << unstamped
            << " launches unstamped, " << settled << " record writes finished by the next start\n";
}

// The fault sweep's sessions and the two long ones, whose records cross
// sector boundaries (group 11 at byte 500, program 5 at byte 500).
std::vector<Session> CutSessions() {
  std::vector<Session> sessions = AllSessions();
  for (Session& s : LongSessions()) sessions.push_back(s);
  return sessions;
}

INSTANTIATE_TEST_SUITE_P(Sessions, PowerCut, ::testing::ValuesIn(CutSessions()),
                         [](const ::testing::TestParamInfo<Session>& test) {
                           return test.param.name;
                         });

// The model itself: what a cut keeps of flushed and unflushed writes.
TEST(PageCache, ACutKeepsWhatWasFlushedAndDropsOrTearsTheRest) {
  using sim::CacheEvent;
  using sim::CacheStep;
  const std::string old(1024, 'o');
  const std::vector<CacheEvent> trace = {
      {CacheStep::Write, "F", "", 0, std::string(10, 'a')},
      {CacheStep::FlushFile, "F", "", 0, ""},
      {CacheStep::Write, "F", "", 500, std::string(24, 'b')},  // crosses 512
      {CacheStep::Create, "T", "", 0, ""},
      {CacheStep::Write, "T", "", 0, "new"},
      {CacheStep::FlushFile, "T", "", 0, ""},
      {CacheStep::Rename, "T", "S", 0, ""},
      {CacheStep::FlushDirectory, "", "", 0, ""},
  };
  const sim::DiskFiles disk = {{"F", old}, {"S", "old"}};
  std::string flushed = std::string(10, 'a') + old.substr(10);
  std::string whole = flushed.substr(0, 500) + std::string(24, 'b') + flushed.substr(524);
  std::string first = flushed.substr(0, 500) + std::string(12, 'b') + flushed.substr(512);
  std::string last = flushed.substr(0, 512) + std::string(12, 'b') + flushed.substr(524);

  auto cut = [&](std::size_t steps, sim::CutLoss loss) {
    return sim::DiskAfterCut(disk, trace, steps, loss);
  };
  EXPECT_EQ(cut(1, sim::CutLoss::DropAll).at("F"), old);
  EXPECT_EQ(cut(2, sim::CutLoss::DropAll).at("F"), flushed);
  EXPECT_EQ(cut(3, sim::CutLoss::DropAll).at("F"), flushed);
  EXPECT_EQ(cut(3, sim::CutLoss::KeepAll).at("F"), whole);
  EXPECT_EQ(cut(3, sim::CutLoss::TornFirst).at("F"), first);
  EXPECT_EQ(cut(3, sim::CutLoss::TornLast).at("F"), last);
  // A new file exists only once flushed; a rename only once its
  // directory is flushed, unless the cut keeps it.
  EXPECT_EQ(cut(5, sim::CutLoss::DropAll).count("T"), 0u);
  EXPECT_EQ(cut(7, sim::CutLoss::DropAll).at("S"), "old");
  EXPECT_EQ(cut(7, sim::CutLoss::DropAll).at("T"), "new");
  EXPECT_EQ(cut(7, sim::CutLoss::KeepAll).at("S"), "new");
  EXPECT_EQ(cut(8, sim::CutLoss::DropAll).at("S"), "new");
  EXPECT_EQ(cut(8, sim::CutLoss::DropAll).count("T"), 0u);
}

// A removal, like a rename, reaches the disk with its directory's flush.
TEST(PageCache, ARemovalWaitsForItsDirectory) {
  using sim::CacheEvent;
  using sim::CacheStep;
  const std::vector<CacheEvent> trace = {
      {CacheStep::Remove, "J", "", 0, ""},
      {CacheStep::FlushDirectory, "", "", 0, ""},
  };
  const sim::DiskFiles disk = {{"J", "journal"}, {"F", "file"}};
  EXPECT_EQ(sim::DiskAfterCut(disk, trace, 1, sim::CutLoss::DropAll).at("J"), "journal");
  EXPECT_EQ(sim::DiskAfterCut(disk, trace, 1, sim::CutLoss::KeepAll).count("J"), 0u);
  EXPECT_EQ(sim::DiskAfterCut(disk, trace, 1, sim::CutLoss::TornFirst).count("J"), 0u);
  EXPECT_EQ(sim::DiskAfterCut(disk, trace, 2, sim::CutLoss::DropAll).count("J"), 0u);
  EXPECT_EQ(sim::DiskAfterCut(disk, trace, 2, sim::CutLoss::DropAll).at("F"), "file");
}

// A menu only looked at changes no file: closing the files it read waits
// for no disk (the menu comes back after every program through them).
TEST(PageCache, AMenuOnlyLookedAtFlushesNothing) {
  zymtest::TempDrive c;
  LayDownMenu(c);
  std::string menu = fs::path(c.Menu("")).lexically_normal().string();
  if (menu.back() == '/') menu.pop_back();
  sim::PageCache() = {true, menu, {}};
  sim::Options options;
  options.driveC = c.root;
  options.clock = kClock;
  sim::Result r = sim::RunScenario(options, "wait 1\nclick 100 104\nwait 0.5\n", &Launcher);
  std::vector<sim::CacheEvent> trace = sim::PageCache().events;
  sim::PageCache() = {};
  ASSERT_TRUE(r.error.empty()) << r.error;
  for (const sim::CacheEvent& e : trace)
    ADD_FAILURE() << "step " << static_cast<int>(e.step) << " on " << e.file;
}

}  // namespace
}  // namespace reliability
