// zymmenu --import, killed with SIGKILL before and after every call that
// changes a file (each creation, write, flush, close and rename of the
// backup and of the new files): every menu file is then whole, either the
// old one or the new one, and a second import finishes the job.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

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

Child Import(const zymtest::TempDrive& c, const std::string& file,
             const std::vector<std::string>& variables) {
  return RunShimmed({ZYMMENU_PATH, "--drive-c", c.root, "--import", file}, c.root, variables);
}

// The record files only: the launch script and the backups are not the
// menu, and a killed writer's unused temporary file is never read.
MenuFiles MenuOnly(const MenuFiles& files) {
  MenuFiles menu;
  for (const auto& [name, bytes] : files.bytes)
    if (RecordLengthOf(name) > 0) menu.bytes[name] = bytes;
  return menu;
}

TEST(ImportKill, KilledAtEveryWritePointLeavesEachFileOldOrNew) {
  zymtest::TempDrive counted, text;
  LayDownMenu(counted);
  std::string file = text.Path("menu.toml");
  std::ofstream(file) << kNewMenu;
  MenuFiles before = MenuOnly(Snapshot(counted.Menu("")));
  std::string countFile = text.Path("count.txt");
  Child clean = Import(counted, file, {"ZYM_KILL_COUNT_FILE=" + countFile});
  ASSERT_FALSE(clean.killed);
  ASSERT_EQ(clean.status, 0);
  long calls = 0;
  std::ifstream(countFile) >> calls;
  ASSERT_GT(calls, 0);
  MenuFiles after = MenuOnly(Snapshot(counted.Menu("")));
  for (const auto& [name, bytes] : before.bytes)
    ASSERT_NE(after.bytes.count(name) ? after.bytes[name] : "gone", bytes) << name << " unchanged";

  int kills = 0, mixed = 0, files = 0;
  for (long point = 1; point <= 2 * calls; ++point) {
    zymtest::TempDrive c;
    LayDownMenu(c);
    Child run = Import(c, file, {"ZYM_KILL_AT=" + std::to_string(point)});
    EXPECT_TRUE(run.killed) << "point " << point;
    kills += run.killed ? 1 : 0;
    MenuFiles now = MenuOnly(Snapshot(c.Menu("")));
    std::set<std::string> names;
    for (const MenuFiles* f : {&before, &after, &now})
      for (const auto& entry : f->bytes) names.insert(entry.first);
    for (const std::string& name : names) {
      ++files;
      auto state = [&](const MenuFiles& f) {
        auto it = f.bytes.find(name);
        return it == f.bytes.end() ? std::string("(none)") : "=" + it->second;
      };
      if (state(now) != state(before) && state(now) != state(after)) {
        ++mixed;
        ADD_FAILURE() << "killed at point " << point << " of " << 2 * calls << ": " << name
                      << " is neither the old nor the new file";
      }
    }
    // A backup folder that carries its final name is whole: the old menu.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(c.Menu("BACKUP"), ec)) {
      std::string name = entry.path().filename().string();
      if (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0) continue;
      EXPECT_EQ(MenuOnly(Snapshot(entry.path().string())).bytes, before.bytes)
          << "killed at point " << point << ": backup " << name << " is not the old menu";
    }
    // Running it again finishes the job.
    Child again = Import(c, file, {});
    EXPECT_EQ(again.status, 0) << "point " << point;
    EXPECT_EQ(MenuOnly(Snapshot(c.Menu(""))).bytes, after.bytes) << "point " << point;
  }
  std::cout << "[ figures  ] import kills: " << calls << " file-changing calls, " << kills
            << " kills, " << files << " files checked, " << mixed << " neither old nor new\n";
}

}  // namespace
}  // namespace reliability
