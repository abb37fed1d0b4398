#include "interpreter/CaseTwins.h"

#include <dirent.h>

#include <algorithm>
#include <map>

#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

struct Place {
  const char* dosDirectory;
  const char* onlyName;  // nullptr: every entry
};

// The directories on the way to the menu's files, and what of each the
// menu opens.
constexpr Place kPlaces[] = {
    {"C:\\", "ZYM"},
    {"C:\\ZYM", "MENU"},
    {kMenuDirectory, nullptr},
};

// The host directory a DOS directory leads to, or "" when there is none.
std::string HostDirectoryOf(const DosDriveTable& drives, const std::string& dosDirectory) {
  if (dosDirectory == "C:\\") return drives.Drive(kDriveC).hostRoot;
  DosResolvedPath path;
  if (DosResolveFile(drives, dosDirectory, &path) != machine::kOk || !path.exists) return "";
  return path.hostPath;
}

// The host names of a directory grouped by the DOS name they are.
std::map<std::string, std::vector<std::string>> NamesByDosName(const std::string& directory) {
  std::map<std::string, std::vector<std::string>> names;
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return names;
  while (const dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names[machine::DosNameInCapitals(name)].push_back(name);
  }
  closedir(dir);
  return names;
}

std::string Note(const std::string& dosDirectory, std::vector<std::string> twins) {
  std::sort(twins.begin(), twins.end());
  std::string all = twins.front();
  for (std::size_t i = 1; i < twins.size(); ++i)
    all += (i + 1 == twins.size() ? " and " : ", ") + twins[i];
  return dosDirectory + " holds " + all + ", one DOS name: the menu uses " + twins.front() +
         " only";
}

}  // namespace

std::vector<std::string> CaseTwinNotes(const DosDriveTable& drives) {
  std::vector<std::string> notes;
  for (const Place& place : kPlaces) {
    std::string host = HostDirectoryOf(drives, place.dosDirectory);
    if (host.empty()) continue;
    for (const auto& [dosName, twins] : NamesByDosName(host)) {
      if (twins.size() < 2 || (place.onlyName && dosName != place.onlyName)) continue;
      notes.push_back(Note(place.dosDirectory, twins));
    }
  }
  return notes;
}

}  // namespace zym::interpreter
