// Several files of a directory changed as one: the new set whole, the
// machinery's names gone; a set broken off after its intent record was
// committed is finished by the next settle, one broken off before is undone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "dos/DosFileSet.h"
#include "dos/DosPath.h"
#include "platform/Machine.h"
#include "tests/support/ZymTest.h"

namespace {

namespace fs = std::filesystem;

// An intent record as the set's maker commits it, its FNV-1a sum written out.
const std::string kIntent =
    "ZYMSET 1\nwhat import menu.toml\nput ZYMMENU.DAT\nput ZYMMENU.MN2\nremove ZYMMENU.MN3\n"
    "sum dfe21ac335481b05\n";

struct FileSet : ::testing::Test {
  zymtest::TempDrive c;
  machine::DosDriveTable drives;

  void SetUp() override {
    drives.drives[machine::kDriveC].present = true;
    drives.drives[machine::kDriveC].hostRoot = c.root;
    drives.current = machine::kDriveC;
    zymtest::WriteBytes(c.Menu("ZYMMENU.DAT"), "old dat");
    zymtest::WriteBytes(c.Menu("ZYMMENU.MN2"), "old two");
    zymtest::WriteBytes(c.Menu("ZYMMENU.MN3"), "old three");
  }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(c.Menu(""))) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  machine::DosSettled Settle() {
    machine::DosSettled settled;
    EXPECT_EQ(machine::DosSettleFileSet(drives, "C:\\ZYM\\MENU", &settled), machine::kOk);
    return settled;
  }
  void ExpectOld() {
    EXPECT_EQ(Names(), (std::vector<std::string>{"ZYMMENU.DAT", "ZYMMENU.MN2", "ZYMMENU.MN3"}));
    EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.DAT")), "old dat");
    EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.MN3")), "old three");
  }
  void ExpectNew() {
    EXPECT_EQ(Names(), (std::vector<std::string>{"ZYMMENU.DAT", "ZYMMENU.MN2"}));
    EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.DAT")), "new dat");
    EXPECT_EQ(zymtest::ReadBytes(c.Menu("ZYMMENU.MN2")), "new two");
  }
};

TEST_F(FileSet, ReplacesPutsAndRemovesAndLeavesNothingOfItsOwn) {
  std::string failed;
  bool committed = false;
  ASSERT_EQ(machine::DosReplaceFileSet(drives, "C:\\ZYM\\MENU",
                                       {{"zymmenu.dat", std::string("new dat")},
                                        {"ZYMMENU.MN2", std::string("new two")},
                                        {"ZYMMENU.MN3", std::nullopt},
                                        {"ZYMMENU.MN4", std::nullopt}},
                                       "import menu.toml", &failed, &committed),
            machine::kOk);
  EXPECT_TRUE(committed);
  ExpectNew();  // the existing file of any case keeps its host name
  EXPECT_EQ(Settle().outcome, machine::DosSetOutcome::NothingLeft);
}

TEST_F(FileSet, ACommittedSetIsFinishedWhereverItWasBrokenOff) {
  // After the commit: nothing renamed yet; one file renamed; all renamed
  // and removed, only the intent record left.
  for (int renamed = 0; renamed <= 3; ++renamed) {
    SetUp();
    zymtest::WriteBytes(c.Menu(".ZYMMENU.SET"), kIntent);
    zymtest::WriteBytes(c.Menu(renamed >= 1 ? "ZYMMENU.DAT" : ".ZYMMENU.DAT.zymset-new"),
                        "new dat");
    zymtest::WriteBytes(c.Menu(renamed >= 2 ? "ZYMMENU.MN2" : ".ZYMMENU.MN2.zymset-new"),
                        "new two");
    if (renamed == 3) fs::remove(c.Menu("ZYMMENU.MN3"));
    machine::DosSettled settled = Settle();
    EXPECT_EQ(settled.outcome, machine::DosSetOutcome::Finished) << renamed;
    EXPECT_EQ(settled.what, "import menu.toml");
    ExpectNew();
  }
}

TEST_F(FileSet, ASetBrokenOffBeforeItsCommitIsUndone) {
  const std::vector<std::pair<std::string, std::string>> leftovers[] = {
      {{".ZYMMENU.DAT.zymset-new", "new dat"}},
      {{".ZYMMENU.DAT.zymset-new", "new dat"}, {".ZYMMENU.MN2.zymset-new", "new"}},
      {{".ZYMMENU.DAT.zymset-new", "new dat"}, {".ZYMMENU.SET.tmp", kIntent}},
      // An intent record that is not whole was never renamed into place.
      {{".ZYMMENU.DAT.zymset-new", "new dat"}, {".ZYMMENU.SET", kIntent.substr(0, 40)}},
  };
  for (const auto& files : leftovers) {
    SetUp();
    for (const auto& [name, bytes] : files) zymtest::WriteBytes(c.Menu(name), bytes);
    EXPECT_EQ(Settle().outcome, machine::DosSetOutcome::Undone) << files.size();
    ExpectOld();
  }
}

TEST_F(FileSet, AFailedWriteBeforeTheCommitChangesNothing) {
  // A directory where a staging file must go: the set cannot be staged.
  fs::create_directories(c.Menu(".ZYMMENU.MN2.zymset-new/x"));
  std::string failed;
  bool committed = true;
  EXPECT_NE(machine::DosReplaceFileSet(drives, "C:\\ZYM\\MENU",
                                       {{"ZYMMENU.DAT", std::string("new dat")},
                                        {"ZYMMENU.MN2", std::string("new two")},
                                        {"ZYMMENU.MN3", std::nullopt}},
                                       "import menu.toml", &failed, &committed),
            machine::kOk);
  EXPECT_FALSE(committed);
  fs::remove_all(c.Menu(".ZYMMENU.MN2.zymset-new"));
  ExpectOld();
}

}  // namespace
