// What each fuzz target does with one input. Kept apart from libFuzzer so
// that the test suite can replay the inputs that once crashed (the
// regression cases under fuzz/regressions/) in every build.
//
// Each function runs the code under test on the input and stops the
// process through Broken() when a promise of that code does not hold; a
// crash or a sanitizer report counts the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

// The record layer reading the input as one of the four record files (the
// first byte picks which), every record and one past the end, then
// writing every text back and reading it again.
void RecordFilesOneInput(const std::uint8_t* data, std::size_t size);

// The real launcher on the simulated machine, with group directory, group
// files, settings and last group taken from the input, and clicks and keys
// through the screens taken from the rest of it.
void ScreensOneInput(const std::uint8_t* data, std::size_t size);

// The command interpreter running the input as ZYMMENU.BAT (program lines
// go to a shell that does nothing; the launcher is not started).
void BatchFileOneInput(const std::uint8_t* data, std::size_t size);

// zymsim's script parser and runner with the input as the script, under a
// launcher that returns at once or one that polls briefly (the first byte
// picks which).
void ScenarioScriptOneInput(const std::uint8_t* data, std::size_t size);

// zymmenu --import with the input as the menu's text file, over a scratch
// drive with a first start's menu: a refused text changes no file, a taken
// one leaves the menu it says.
void MenuImportOneInput(const std::uint8_t* data, std::size_t size);

// The names of the targets, as the regression directories are named.
inline const char* const kTargets[] = {"record_files", "screens", "batch_file", "scenario_script",
                                       "menu_import"};
void RunTarget(const std::string& target, const std::uint8_t* data, std::size_t size);

// Reports a broken promise on standard error and aborts.
[[noreturn]] void Broken(const std::string& what);

}  // namespace fuzzing
