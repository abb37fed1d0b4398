// Every input that once broke a fuzz target (fuzz/regressions/<target>/),
// and the seeds the fuzzers start from (fuzz/seeds/<target>/), replayed
// through the same harness in every build of the suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/harness/Harness.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

int Replay(const std::string& folder) {
  int replayed = 0;
  for (const char* target : fuzzing::kTargets) {
    fs::path dir = fs::path(ZYM_SOURCE_DIR) / "fuzz" / folder / target;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
      std::ifstream in(e.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), {});
      SCOPED_TRACE(e.path().string());
      fuzzing::RunTarget(target, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++replayed;
    }
  }
  return replayed;
}

TEST(FuzzRegressions, EveryInputThatOnceBrokeATargetRunsCleanly) { Replay("regressions"); }

TEST(FuzzRegressions, EverySeedRunsCleanly) { EXPECT_GT(Replay("seeds"), 0); }

}  // namespace
}  // namespace reliability
