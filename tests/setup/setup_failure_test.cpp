// A settings file that cannot be written or reopened goes to the error
// handler, which shows the code and starts the launcher over.
#include <gtest/gtest.h>

#include "tests/setup/SetupScenario.h"

namespace setup_test {
namespace {

struct FailCase {
  const char* name;
  std::string fault;    // script line
  std::string message;  // as the error handler prints it
  std::string stored;   // AutoDate on disk afterwards
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class SetupFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(SetupFailure, GoesToTheErrorHandler) {
  const FailCase& c = GetParam();
  Settings settings = {{2, "OFF"}, {3, "OFF"}, {4, "DATE"}, {5, "OFF"}, {6, "OFF"}, {7, "OFF"}};
  MenuDrive drive(&settings);
  sim::Result r = RunMenu(
      drive, std::string("wait 1\n") + kOpenSetup + c.fault + "\n" + ClickRow(0) + "wait 20\n");
  ASSERT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  bool shown = false;
  for (const std::string& line : r.console) shown = shown || line == c.message;
  EXPECT_TRUE(shown) << ::testing::PrintToString(r.console);
  EXPECT_EQ(zymtest::CountEvents(r, "graphics"), 2);  // started over
  EXPECT_EQ(drive.Record(2), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, SetupFailure,
    ::testing::Values(
        FailCase{"WriteFails", "fail write ZYMMENU.CFG 61", "Error Number  61 ", "OFF"},
        // The change was written and the file closed before the reopen.
        FailCase{"ReopenFails", "fail open zymmenu.cfg 71", "Error Number  71 ", "ON"}),
    [](const ::testing::TestParamInfo<FailCase>& test) { return test.param.name; });

}  // namespace
}  // namespace setup_test
