// Every input that once broke a fuzz target (fuzz/regressions/<target>/),
// and the seeds the fuzzers start from (fuzz/seeds/<target>/), replayed
// through the same harness in every build of the suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "fuzz/harness/Harness.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

bool IsTarget(const std::string& name) {
  for (const char* target : fuzzing::kTargets)
    if (name == target) return true;
  return false;
}

// Replays every file of fuzz/<folder>/<target>/ and counts them by target.
// Nothing is skipped in silence: a missing folder, a folder named after no
// target (whose inputs would never run) and a file that cannot be read are
// failures.
std::map<std::string, int> Replay(const std::string& folder) {
  std::map<std::string, int> replayed;
  fs::path root = fs::path(ZYM_SOURCE_DIR) / "fuzz" / folder;
  if (!fs::is_directory(root)) {
    ADD_FAILURE() << root << " is missing";
    return replayed;
  }
  for (const fs::directory_entry& dir : fs::directory_iterator(root)) {
    if (!dir.is_directory()) continue;  // the folder's README
    std::string target = dir.path().filename().string();
    if (!IsTarget(target)) {
      ADD_FAILURE() << dir.path() << " is named after no fuzz target";
      continue;
    }
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path())) {
      SCOPED_TRACE(e.path().string());
      std::ifstream in(e.path(), std::ios::binary);
      if (!in.good()) {
        ADD_FAILURE() << "cannot be read";
        continue;
      }
      std::string bytes((std::istreambuf_iterator<char>(in)), {});
      fuzzing::RunTarget(target, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++replayed[target];
    }
  }
  return replayed;
}

int Total(const std::map<std::string, int>& counts) {
  int total = 0;
  for (const auto& [target, n] : counts) total += n;
  return total;
}

TEST(FuzzRegressions, EveryInputThatOnceBrokeATargetRunsCleanly) {
  EXPECT_GT(Total(Replay("regressions")), 0) << "no regression input was replayed";
}

TEST(FuzzRegressions, EverySeedRunsCleanly) {
  std::map<std::string, int> counts = Replay("seeds");
  for (const char* target : fuzzing::kTargets)
    EXPECT_GT(counts[target], 0) << "no seed replayed for " << target;
}

}  // namespace
}  // namespace reliability
