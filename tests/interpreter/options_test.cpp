#include "interpreter/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace zym::interpreter {
namespace {

// The options of `args` with each variable of `environment` set to its
// value (nullptr: unset).
Options ParseWith(const std::vector<std::pair<const char*, const char*>>& environment,
                  const std::vector<const char*>& args) {
  for (auto [name, value] : environment) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  std::vector<char*> argv{const_cast<char*>("zymmenu")};
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

struct DisplayCase {
  const char* aspectVariable;      // nullptr: unset
  const char* fullScreenVariable;  // nullptr: unset
  std::vector<const char*> args;
  bool fourByThree;
  bool fullScreen;
  const char* error;  // "" when the line is good
};

// The window's choices from the environment and the command line, the
// option winning.
TEST(ParseOptions, TakesTheDisplayChoicesFromOptionsOverTheEnvironment) {
  const DisplayCase cases[] = {
      {nullptr, nullptr, {}, false, false, ""},
      {nullptr, nullptr, {"--aspect", "4:3"}, true, false, ""},
      {nullptr, nullptr, {"--aspect=4:3", "--full-screen"}, true, true, ""},
      {"4:3", "1", {}, true, true, ""},
      {"4:3", "1", {"--aspect", "1:1", "--windowed"}, false, false, ""},
      {"", "", {}, false, false, ""},
      {nullptr, "0", {"--full-screen"}, false, true, ""},
      {nullptr, "yes", {}, false, false, "ZYM_FULL_SCREEN takes 1 or 0, not \"yes\""},
      {"16:9", nullptr, {}, false, false, "ZYM_ASPECT takes 4:3 or 1:1, not \"16:9\""},
      {nullptr, nullptr, {"--aspect"}, false, false, "--aspect takes 4:3 or 1:1, not \"\""},
  };
  for (const DisplayCase& c : cases) {
    Options o = ParseWith({{kAspectVariable, c.aspectVariable},
                           {kFullScreenVariable, c.fullScreenVariable}},
                          c.args);
    std::string what = std::string("aspect ") + (c.aspectVariable ? c.aspectVariable : "unset") +
                       ", full screen " + (c.fullScreenVariable ? c.fullScreenVariable : "unset") +
                       ", " + std::to_string(c.args.size()) + " arguments";
    EXPECT_EQ(o.error, c.error) << what;
    if (*c.error) continue;
    EXPECT_EQ(o.fourByThree, c.fourByThree) << what;
    EXPECT_EQ(o.fullScreen, c.fullScreen) << what;
  }
  unsetenv(kAspectVariable);
  unsetenv(kFullScreenVariable);
}

struct DosCase {
  const char* dosboxVariable;  // nullptr: unset, for all three
  const char* pathVariable;
  const char* shellVariable;
  std::vector<const char*> args;
  std::string dosbox;
  std::vector<std::string> searchPath;
  bool shellInDosBox;
  const char* error;  // "" when the line is good
};

// The DOS machine's settings, the option winning over the environment.
TEST(ParseOptions, TakesTheDosSettingsFromOptionsOverTheEnvironment) {
  using Path = std::vector<std::string>;
  const DosCase cases[] = {
      {nullptr, nullptr, nullptr, {}, "dosbox", {}, false, ""},
      {nullptr, nullptr, nullptr,
       {"--dosbox", "/opt/dosbox-x", "--dos-path", "C:\\DOS;C:\\UTIL", "--dos-shell", "dosbox"},
       "/opt/dosbox-x", Path{"C:\\DOS", "C:\\UTIL"}, true, ""},
      {"dosbox-staging", "D:\\BIN", "dosbox", {}, "dosbox-staging", Path{"D:\\BIN"}, true, ""},
      {"dosbox-staging", "D:\\BIN", "dosbox", {"--dosbox=dosbox", "--dos-path=", "--dos-shell=host"},
       "dosbox", {}, false, ""},
      {nullptr, "/usr/bin", nullptr, {}, "", {}, false,
       "ZYM_DOS_PATH takes DOS directories such as C:\\DOS;C:\\UTIL, not \"/usr/bin\""},
      {nullptr, nullptr, "dos", {}, "", {}, false, "ZYM_DOS_SHELL takes dosbox or host, not \"dos\""},
      {nullptr, nullptr, nullptr, {"--dosbox"}, "", {}, false, "--dosbox needs a command"},
      {nullptr, nullptr, nullptr, {"--dos-shell", "yes"}, "", {}, false,
       "--dos-shell takes dosbox or host, not \"yes\""},
  };
  for (const DosCase& c : cases) {
    Options o = ParseWith({{kDosBoxVariable, c.dosboxVariable},
                           {kDosPathVariable, c.pathVariable},
                           {kDosShellVariable, c.shellVariable}},
                          c.args);
    std::string what = std::to_string(c.args.size()) + " arguments, ZYM_DOSBOX " +
                       (c.dosboxVariable ? c.dosboxVariable : "unset");
    EXPECT_EQ(o.error, c.error) << what;
    if (*c.error) continue;
    EXPECT_EQ(o.dos.dosboxCommand, c.dosbox) << what;
    EXPECT_EQ(o.dos.searchPath, c.searchPath) << what;
    EXPECT_EQ(o.dos.shellInDosBox, c.shellInDosBox) << what;
  }
  for (const char* name : {kDosBoxVariable, kDosPathVariable, kDosShellVariable}) unsetenv(name);
}

}  // namespace
}  // namespace zym::interpreter
