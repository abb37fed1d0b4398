#include "platform/host/DisplayStartEnvironment.h"

#include <sys/stat.h>

#include <cstdlib>

namespace machine::host {
namespace {

// X's own local input method, or one SDL replaces by it (it reaches IBus
// and fcitx over D-Bus instead).
bool LocalInputMethod(const std::string& name) {
  for (const char* local : {"", "none", "local", "ibus", "fcitx"})
    if (name == local) return true;
  return false;
}

// The input method named by "@im=NAME" in XMODIFIERS; empty for none.
std::string InputMethodNamed(const std::string& modifiers) {
  std::string::size_type at = modifiers.find("@im=");
  if (at == std::string::npos) return "";
  std::string::size_type start = at + 4;
  return modifiers.substr(start, modifiers.find('@', start) - start);
}

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

bool Exists(const std::string& path, mode_t type) {
  struct stat s;
  return stat(path.c_str(), &s) == 0 && (s.st_mode & S_IFMT) == type;
}

}  // namespace

std::vector<EnvironmentSetting> DisplayStartSettings(const DisplayStartFacts& facts) {
  std::vector<EnvironmentSetting> settings;
  if (!facts.ownComposeFile && LocalInputMethod(InputMethodNamed(facts.xModifiers)))
    settings.push_back({"LC_ALL", "C"});
  // An address D-Bus cannot reach: it gives up at once, and starts nothing.
  if (!facts.sessionBusNamed && !facts.sessionBusSocket)
    settings.push_back({"DBUS_SESSION_BUS_ADDRESS", "disabled:"});
  return settings;
}

DisplayStartFacts CurrentDisplayStartFacts() {
  DisplayStartFacts facts;
  facts.xModifiers = Variable("XMODIFIERS").value_or("");
  std::optional<std::string> composeFile = Variable("XCOMPOSEFILE");
  std::optional<std::string> home = Variable("HOME");
  facts.ownComposeFile =
      (composeFile && !composeFile->empty()) || (home && Exists(*home + "/.XCompose", S_IFREG));
  // An empty address is no address to D-Bus.
  facts.sessionBusNamed = !Variable("DBUS_SESSION_BUS_ADDRESS").value_or("").empty();
  std::optional<std::string> runtime = Variable("XDG_RUNTIME_DIR");
  facts.sessionBusSocket = runtime && !runtime->empty() && Exists(*runtime + "/bus", S_IFSOCK);
  return facts;
}

ScopedEnvironment::ScopedEnvironment(const std::vector<EnvironmentSetting>& settings) {
  for (const EnvironmentSetting& s : settings) {
    saved_.emplace_back(s.name, Variable(s.name.c_str()));
    setenv(s.name.c_str(), s.value.c_str(), 1);
  }
}

ScopedEnvironment::~ScopedEnvironment() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->second)
      setenv(it->first.c_str(), it->second->c_str(), 1);
    else
      unsetenv(it->first.c_str());
  }
}

}  // namespace machine::host
