// The simulated machine's temporaries go with its drives: a zymsim killed
// by SIGKILL cannot remove the temporary drives it made, nor what its
// machine left in them; the next zymsim removes those of ended runs, and
// never those of a run still going.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/reliability/ShimmedChild.h"
#include "tests/support/ZymTest.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(directory)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SimTemporaries, TheNextRunRemovesTheDrivesOfAKilledOne) {
  zymtest::TempDrive temp, c, files;
  std::string script = files.Path("script.txt");
  std::ofstream(script) << "wait 1\nclick 100 104\nwait 1\n";
  // Drive C: given, with an empty menu directory; drive D: a temporary one.
  // Killed just after the machine created its first file on C:.
  Child killed = RunShimmed({ZYMSIM_PATH, "--drive", "C=" + c.root, script}, c.root,
                            {"TMPDIR=" + temp.root, "ZYM_KILL_AT=2"});
  ASSERT_TRUE(killed.killed);
  std::vector<std::string> left;
  for (const std::string& name : Entries(temp.root))
    if (name.rfind("zymsim-", 0) == 0) left.push_back(name);
  ASSERT_EQ(left.size(), 1u) << "drive D: of the killed run";
  // A drive of a run still going (this test's parent lives) stays.
  std::string alive = temp.Path("zymsim-" + std::to_string(getppid()) + "-C-abcdef");
  fs::create_directories(alive);

  Child next = RunShimmed({ZYMSIM_PATH, script}, files.root, {"TMPDIR=" + temp.root});
  EXPECT_EQ(next.status, 3);  // the script used up, the menu still running
  for (const std::string& name : left) EXPECT_FALSE(fs::exists(temp.Path(name))) << name;
  EXPECT_TRUE(fs::exists(alive));
}

}  // namespace
}  // namespace reliability
