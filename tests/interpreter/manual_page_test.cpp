// zymmenu --help names the manual a person can open from where zymmenu
// runs: the troff source of a source tree, or the installed page.
#include "interpreter/ManualPage.h"

#include <gtest/gtest.h>

#include "TempDrives.h"

namespace zym::interpreter {
namespace {

using testing::MakeDirectory;
using testing::TempDrives;
using testing::WriteFile;

TEST(ManualPage, NamesTheSourcePageFromABuildInsideTheTreeAndTheInstalledOneElsewhere) {
  TempDrives scratch;  // only its directory, as a place for trees
  const std::string tree = scratch.root + "/tree";
  const std::string spaced = scratch.root + "/my tree";
  for (const std::string& t : {tree, spaced}) {
    MakeDirectory(t + "/build");
    MakeDirectory(t + "/docs/man");
    WriteFile(t + "/docs/man/zymmenu.1", ".TH ZYMMENU 1\n");
  }
  MakeDirectory(scratch.root + "/usr/bin");
  MakeDirectory(scratch.root + "/elsewhere/build");
  // A directory where the page should be, not a page.
  MakeDirectory(scratch.root + "/odd/build");
  MakeDirectory(scratch.root + "/odd/docs/man/zymmenu.1");
  struct Case {
    std::string executable;
    std::string currentDirectory;
    std::string command;
  };
  const Case cases[] = {
      {tree + "/build/zymmenu", tree, "man -l docs/man/zymmenu.1"},
      {tree + "/build/zymmenu", tree + "/docs", "man -l man/zymmenu.1"},
      {tree + "/build/zymmenu", tree + "/build", "man -l " + tree + "/docs/man/zymmenu.1"},
      {tree + "/build/zymmenu", "/", "man -l " + tree + "/docs/man/zymmenu.1"},
      {tree + "/build/zymmenu", "", "man -l " + tree + "/docs/man/zymmenu.1"},
      {spaced + "/build/zymmenu", spaced, "man -l docs/man/zymmenu.1"},
      {spaced + "/build/zymmenu", "/", "man -l '" + spaced + "/docs/man/zymmenu.1'"},
      {scratch.root + "/usr/bin/zymmenu", scratch.root, "man zymmenu"},
      {scratch.root + "/elsewhere/build/zymmenu", scratch.root, "man zymmenu"},
      {scratch.root + "/odd/build/zymmenu", scratch.root + "/odd", "man zymmenu"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ManualCommand(c.executable, c.currentDirectory), c.command)
        << c.executable << " from " << c.currentDirectory;
  }
}

}  // namespace
}  // namespace zym::interpreter
