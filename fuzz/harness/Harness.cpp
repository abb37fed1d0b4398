/*
 * Runs a fuzz target chosen by its name and ends the process when a check fails; a name added to
 * kTargets needs its branch in RunTarget too, or it ends in Broken.
 */
#include "fuzz/harness/Harness.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void RunTarget(const std::string& target, const std::uint8_t* data, std::size_t size) {
  if (target == "record_files") return RecordFilesOneInput(data, size);
  if (target == "screens") return ScreensOneInput(data, size);
  if (target == "batch_file") return BatchFileOneInput(data, size);
  if (target == "scenario_script") return ScenarioScriptOneInput(data, size);
  if (target == "menu_import") return MenuImportOneInput(data, size);
  Broken("no fuzz target " + target);
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "broken: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzzing
