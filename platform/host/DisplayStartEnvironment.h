// What SDL's display start-up reads from the environment, set for that
// start-up alone so that it does not pay for what the menu never uses;
// the environment the user's programs inherit is put back as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace machine::host {

// What the environment and the user's files say before the display opens.
struct DisplayStartFacts {
  std::string xModifiers;         // XMODIFIERS (unset is empty)
  bool ownComposeFile = false;    // XCOMPOSEFILE set, or ~/.XCompose there
  bool sessionBusNamed = false;   // DBUS_SESSION_BUS_ADDRESS set, not empty
  bool sessionBusSocket = false;  // $XDG_RUNTIME_DIR/bus there
};

struct EnvironmentSetting {
  std::string name;
  std::string value;
};

// The settings for the display's start-up:
// - the C locale while the input method opens: X's local input method
//   then reads the Latin-1 compose table (474 lines) rather than the
//   UTF-8 one (5,700 lines, most of the start-up's time). Every accented
//   letter of code page 437, the only ones the menu takes, is Latin-1 and
//   composes the same. A compose file of the user's own, or an input
//   method server named in XMODIFIERS (other than those SDL sets aside),
//   keeps the user's locale: they are written for it.
// - no session bus started for the menu: without a bus of the user's,
//   D-Bus would run dbus-launch to start one; the menu needs none.
std::vector<EnvironmentSetting> DisplayStartSettings(const DisplayStartFacts& facts);

// The facts of this process's environment and files.
DisplayStartFacts CurrentDisplayStartFacts();

// Sets `settings` for its lifetime and then puts each variable back as it
// was (set to its old value, or unset). Only while no other thread runs.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::vector<EnvironmentSetting>& settings);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace machine::host
