// Several files of one DOS directory changed as one: after a kill or a
// power cut at any moment the directory holds the whole old set or the
// whole new one, once the next user of the set has settled it.
//
// The new files are written whole under staging names
// (".NAME.zymset-new"), flushed; an intent record (".ZYMMENU.SET") naming
// every file to put and to remove is written under a temporary name,
// flushed and renamed into place: that rename is the commit. The staging
// files are then renamed over their names, the removed files removed, the
// directory flushed and the intent record removed. DosSettleFileSet
// finishes a set whose intent record is on the disk, and undoes (removes
// the staging files of) one that never got that far.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dos/DosPath.h"

namespace machine {

struct DosSetFile {
  std::string name;                  // a DOS name in the set's directory
  std::optional<std::string> bytes;  // absent: the file is removed
};

enum class DosSetOutcome { NothingLeft, Finished, Undone };

struct DosSettled {
  DosSetOutcome outcome = DosSetOutcome::NothingLeft;
  std::string what;  // what the finished set was, as its maker said
};

// Replaces the files of `dosDirectory` (a directory that exists) with
// `files`; `what` says what made the change ("import menu.toml"). kOk, or
// the run-time error with the file in *failed and *committed telling
// whether the change had already taken effect (the next settle finishes it).
int DosReplaceFileSet(const DosDriveTable& drives, const std::string& dosDirectory,
                      const std::vector<DosSetFile>& files, const std::string& what,
                      std::string* failed, bool* committed);

// Finishes or undoes a set a kill or a power cut left in `dosDirectory`
// (a missing directory holds none). kOk or the run-time error that keeps
// it for the next try.
int DosSettleFileSet(const DosDriveTable& drives, const std::string& dosDirectory,
                     DosSettled* settled);

// The host names the set's machinery uses, for the tests that look at a
// directory: the intent record and the staging suffix.
extern const char kDosSetIntentName[];
extern const char kDosSetStagingSuffix[];

}  // namespace machine
