/*
 * Checks which environment variables are set while the display starts, and that they are put back
 * afterwards. DisplayStartSettings turns facts about the user's session into a list of settings,
 * and ScopedEnvironment applies such a list for the length of a scope.
 */
#include "platform/host/DisplayStartEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace machine::host {
namespace {

// Joins the settings in list order with a blank after each, so the order counts in the comparisons
// and an empty list gives an empty text.
std::string Names(const std::vector<EnvironmentSetting>& settings) {
  std::string names;
  for (const EnvironmentSetting& s : settings) names += s.name + "=" + s.value + " ";
  return names;
}

struct StartCase {
  const char* what;
  DisplayStartFacts facts;
  std::string settings;
};

TEST(DisplayStartSettings, TheLatinOneTableAndNoBusOfItsOwnUnlessTheUsersSayOtherwise) {
  const std::string latin = "LC_ALL=C ";
  const std::string noBus = "DBUS_SESSION_BUS_ADDRESS=disabled: ";
  // The two settings are decided separately. The locale is left alone for an input method server
  // or the user's own compose file; the bus is disabled only when neither a named bus nor a socket
  // exists.
  const StartCase cases[] = {
      {"a bare X session", {}, latin + noBus},
      {"a desktop with its bus named", {"", false, true, false}, latin},
      {"a desktop with the user bus socket", {"", false, false, true}, latin},
      {"IBus, which SDL reaches over D-Bus", {"@im=ibus", false, true, false}, latin},
      {"fcitx", {"@im=fcitx", false, true, false}, latin},
      {"X's local method by name", {"@im=none", false, true, false}, latin},
      {"no method named", {"", false, true, false}, latin},
      {"an input method server", {"@im=uim", false, true, false}, ""},
      {"a server among other modifiers", {"@foo=bar@im=kinput2", false, true, false}, ""},
      {"a compose file of the user's own", {"", true, false, false}, noBus},
  };
  for (const StartCase& c : cases)
    EXPECT_EQ(Names(DisplayStartSettings(c.facts)), c.settings) << c.what;
}

TEST(ScopedEnvironment, PutsBackWhatWasSetAndUnsetsWhatWasNot) {
  setenv("ZYM_TEST_SET", "theirs", 1);
  // Removed first, so that the null result after the scope proves the variable was unset again and
  // not just left empty.
  unsetenv("ZYM_TEST_UNSET");
  {
    ScopedEnvironment scoped({{"ZYM_TEST_SET", "ours"}, {"ZYM_TEST_UNSET", ""}});
    EXPECT_STREQ(std::getenv("ZYM_TEST_SET"), "ours");
    EXPECT_STREQ(std::getenv("ZYM_TEST_UNSET"), "");
  }
  EXPECT_STREQ(std::getenv("ZYM_TEST_SET"), "theirs");
  EXPECT_EQ(std::getenv("ZYM_TEST_UNSET"), nullptr);
  unsetenv("ZYM_TEST_SET");
}

}  // namespace
}  // namespace machine::host
