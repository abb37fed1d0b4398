/*
 * Checks that the default data directory lies under XDG_DATA_HOME when that is an absolute path,
 * and otherwise under .local/share in HOME.
 */
#include "interpreter/Drives.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace zym::interpreter {
namespace {

TEST(DefaultDataDirectory, FollowsXdgDataHomeElseHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied before setenv can invalidate them; afterwards the pointers only tell
  // whether each variable was set.
  std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/data/zymmenu");
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/home/u/.local/share/zymmenu");
  if (savedXdg)
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  if (savedHome) setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace zym::interpreter
