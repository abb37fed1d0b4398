/*
 * Checks ParseOptions by giving it made-up command lines and environments and comparing the
 * Options that come back. Most tests walk a table of rows: ParseWith puts a row's variables into
 * the process environment, builds an argv and parses it, and the loop compares the error text
 * first and the parsed settings when the row is meant to succeed. The environment is the state the
 * tests share, since ParseWith does not restore it. Tests that set variables therefore unset them
 * at the end, and a row names the variables it depends on, with nullptr for the absent ones.
 */
#include "interpreter/Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zym::interpreter {
namespace {

// The options of `args` with each variable of `environment` set to its
// value (nullptr: unset).
Options ParseWith(const std::vector<std::pair<const char*, const char*>>& environment,
                  const std::vector<const char*>& args) {
  // Only the variables listed are touched, so an empty list parses under whatever the process
  // already has. The third argument of setenv lets a row replace the value an earlier row left.
  for (auto [name, value] : environment) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // The first element stands for the program name, so argc is one more than the number of args:
  // {"--aspect", "4:3"} gives 3. The casts only fit the char* type of argv; the strings are
  // literals and must not be written to.
  std::vector<char*> argv{const_cast<char*>("zymmenu")};
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

// One row of the display table. A row with an error still has to fill in the two flags, but they
// are not compared.
struct DisplayCase {
  const char* aspectVariable;      // nullptr: unset
  const char* fullScreenVariable;  // nullptr: unset
  std::vector<const char*> args;
  bool fourByThree;
  bool fullScreen;
  const char* error;  // "" when the line is good
};

// The window's choices from the environment and the command line, the
// option winning.
TEST(ParseOptions, TakesTheDisplayChoicesFromOptionsOverTheEnvironment) {
  // The fifth row is the one that proves the order: the environment asks for 4:3 and full screen,
  // and --aspect 1:1 with --windowed turns both off again. A variable set to the empty string
  // counts as unset, while any other value outside the accepted ones is an error that names the
  // variable.
  const DisplayCase cases[] = {
      {nullptr, nullptr, {}, false, false, ""},
      {nullptr, nullptr, {"--aspect", "4:3"}, true, false, ""},
      {nullptr, nullptr, {"--aspect=4:3", "--full-screen"}, true, true, ""},
      {"4:3", "1", {}, true, true, ""},
      {"4:3", "1", {"--aspect", "1:1", "--windowed"}, false, false, ""},
      {"", "", {}, false, false, ""},
      {nullptr, "0", {"--full-screen"}, false, true, ""},
      {nullptr, "yes", {}, false, false, "ZYM_FULL_SCREEN takes 1 or 0, not \"yes\""},
      {"16:9", nullptr, {}, false, false, "ZYM_ASPECT takes 4:3 or 1:1, not \"16:9\""},
      {nullptr, nullptr, {"--aspect"}, false, false, "--aspect needs 4:3 or 1:1"},
  };
  for (const DisplayCase& c : cases) {
    Options o = ParseWith(
        {{kAspectVariable, c.aspectVariable}, {kFullScreenVariable, c.fullScreenVariable}}, c.args);
    // The variables are tested for nullptr because building a string from a null pointer is
    // undefined. The text identifies the row when a check fails.
    std::string what = std::string("aspect ") + (c.aspectVariable ? c.aspectVariable : "unset") +
                       ", full screen " + (c.fullScreenVariable ? c.fullScreenVariable : "unset") +
                       ", " + std::to_string(c.args.size()) + " arguments";
    EXPECT_EQ(o.error, c.error) << what;
    // After an error only the message is specified, so the remaining fields are left unchecked.
    if (*c.error) continue;
    EXPECT_EQ(o.fourByThree, c.fourByThree) << what;
    EXPECT_EQ(o.fullScreen, c.fullScreen) << what;
  }
  // ParseWith leaves the last row's environment behind. Unsetting here keeps later tests
  // independent of which row comes last.
  unsetenv(kAspectVariable);
  unsetenv(kFullScreenVariable);
}

struct DosCase {
  const char* dosboxVariable;  // nullptr: unset, for all three
  const char* pathVariable;
  const char* shellVariable;
  std::vector<const char*> args;
  std::string dosbox;
  std::vector<std::string> searchPath;
  bool shellInDosBox;
  const char* error;  // "" when the line is good
};

// The DOS machine's settings, the option winning over the environment.
TEST(ParseOptions, TakesTheDosSettingsFromOptionsOverTheEnvironment) {
  using Path = std::vector<std::string>;
  // The first row fixes the defaults: command dosbox, no search path, shell on the host. The
  // option "--dos-path=" with an empty value is not the same as leaving it out: it clears the
  // D:\BIN that the environment gave. A path splits at semicolons, so C:\DOS;C:\UTIL becomes two
  // entries in that order.
  const DosCase cases[] = {
      {nullptr, nullptr, nullptr, {}, "dosbox", {}, false, ""},
      {nullptr,
       nullptr,
       nullptr,
       {"--dosbox", "/opt/dosbox-x", "--dos-path", "C:\\DOS;C:\\UTIL", "--dos-shell", "dosbox"},
       "/opt/dosbox-x",
       Path{"C:\\DOS", "C:\\UTIL"},
       true,
       ""},
      {"dosbox-staging", "D:\\BIN", "dosbox", {}, "dosbox-staging", Path{"D:\\BIN"}, true, ""},
      {"dosbox-staging",
       "D:\\BIN",
       "dosbox",
       {"--dosbox=dosbox", "--dos-path=", "--dos-shell=host"},
       "dosbox",
       {},
       false,
       ""},
      {nullptr,
       "/usr/bin",
       nullptr,
       {},
       "",
       {},
       false,
       "ZYM_DOS_PATH takes DOS directories such as C:\\DOS;C:\\UTIL, not \"/usr/bin\""},
      {nullptr,
       nullptr,
       "dos",
       {},
       "",
       {},
       false,
       "ZYM_DOS_SHELL takes dosbox or host, not \"dos\""},
      {nullptr, nullptr, nullptr, {"--dosbox"}, "", {}, false, "--dosbox needs a command"},
      {nullptr,
       nullptr,
       nullptr,
       {"--dos-shell", "yes"},
       "",
       {},
       false,
       "--dos-shell takes dosbox or host, not \"yes\""},
  };
  for (const DosCase& c : cases) {
    // All three variables are passed for each row, so one that is nullptr is really removed and
    // cannot leak in from the row before.
    Options o = ParseWith({{kDosBoxVariable, c.dosboxVariable},
                           {kDosPathVariable, c.pathVariable},
                           {kDosShellVariable, c.shellVariable}},
                          c.args);
    std::string what = std::to_string(c.args.size()) + " arguments, ZYM_DOSBOX " +
                       (c.dosboxVariable ? c.dosboxVariable : "unset");
    EXPECT_EQ(o.error, c.error) << what;
    // Error rows hold an empty dosbox field, which is a filler and not the default, so they must
    // stop here.
    if (*c.error) continue;
    EXPECT_EQ(o.dos.dosboxCommand, c.dosbox) << what;
    EXPECT_EQ(o.dos.searchPath, c.searchPath) << what;
    EXPECT_EQ(o.dos.shellInDosBox, c.shellInDosBox) << what;
  }
  for (const char* name : {kDosBoxVariable, kDosPathVariable, kDosShellVariable}) unsetenv(name);
}

struct GnuCase {
  std::vector<const char*> args;
  MenuCommand command;
  std::string argument;
  const char* error;  // "" when the line is good
};

// Options as GNU tools take them: --name=value, unique beginnings, "--"
// ending the options, a word that is no option named as an argument.
TEST(ParseOptions, TakesOptionsAsGnuToolsDo) {
  // An option whose value is optional does not swallow a following option: --export --no-stats
  // leaves the argument empty. One that needs a value takes the next word even with a dash, so
  // --import -odd.toml reads that file name, while --export needs "--" before it. An exact name
  // beats a longer one that begins with it: --list is accepted although --list-backups exists, but
  // --li fits both and is refused with the candidates listed.
  const GnuCase cases[] = {
      {{"--export=menu.toml"}, MenuCommand::Export, "menu.toml", ""},
      {{"--export", "menu.toml"}, MenuCommand::Export, "menu.toml", ""},
      {{"--export", "-"}, MenuCommand::Export, "-", ""},
      {{"--export", "--no-stats"}, MenuCommand::Export, "", ""},
      {{"--export", "--", "-odd.toml"}, MenuCommand::Export, "-odd.toml", ""},
      {{"--exp"}, MenuCommand::Export, "", ""},
      {{"--import=-"}, MenuCommand::Import, "-", ""},
      {{"--import", "-odd.toml"}, MenuCommand::Import, "-odd.toml", ""},
      {{"--imp", "m.toml", "--keep-s"}, MenuCommand::Import, "m.toml", ""},
      {{"--check=m.toml"}, MenuCommand::Check, "m.toml", ""},
      {{"--list", "--by=count"}, MenuCommand::List, "", ""},
      {{"--list", "--by", "count", "--format=json", "--gr"}, MenuCommand::List, "", ""},
      {{"--li"}, MenuCommand::None, "", "option --li is ambiguous (--list, --list-backups)"},
      {{"--restore=20260101-120000"}, MenuCommand::Restore, "20260101-120000", ""},
      {{"--list", "extra"}, MenuCommand::List, "", "unexpected argument extra"},
      {{"--list", "--", "--export"}, MenuCommand::List, "", "unexpected argument --export"},
      {{"--e"}, MenuCommand::Export, "", ""},
      {{"--colour=red"}, MenuCommand::None, "", "unknown option --colour"},
      {{"--d"},
       MenuCommand::None,
       "",
       "option --d is ambiguous (--drive-c, --drive-d, --dosbox, --dos-path, --dos-shell)"},
      {{"--no"}, MenuCommand::None, "", "option --no is ambiguous (--no-drive-d, --no-stats)"},
      {{"--list=x"}, MenuCommand::List, "", "--list takes no value"},
      {{"--import"}, MenuCommand::None, "", "--import needs a FILE (or - for standard input)"},
      {{"--by=size", "--list"},
       MenuCommand::None,
       "",
       "--by takes only \"count\" (zymmenu --list --by=count)"},
      {{"--format=xml", "--list"},
       MenuCommand::None,
       "",
       "--format takes text, tsv or json, not \"xml\""},
      {{"--export", "--keep-stats"}, MenuCommand::Export, "", "--keep-stats goes with --import"},
      {{"--import=m", "--no-stats"}, MenuCommand::Import, "m", "--no-stats goes with --export"},
      {{"--groups"}, MenuCommand::None, "", "--groups goes with --list"},
      {{"-x"}, MenuCommand::None, "", "unknown option -x"},
      {{"--list", "--check=a"},
       MenuCommand::Check,
       "a",
       "give only one of --export, --import, --check, --list, --list-backups, --restore and "
       "--guard-maintenance"},
      {{"--guard=on"}, MenuCommand::GuardMaintenance, "on", ""},
  };
  for (const GnuCase& c : cases) {
    Options o = ParseWith({}, c.args);
    // Reads the first argument unconditionally, so a row in this table must have at least one;
    // with none, args[0] would be out of bounds.
    std::string what =
        std::string(c.args[0]) + " and " + std::to_string(c.args.size() - 1) + " more";
    EXPECT_EQ(o.error, c.error) << what;
    if (*c.error) continue;
    EXPECT_EQ(o.menuCommand, c.command) << what;
    EXPECT_EQ(o.menuArgument, c.argument) << what;
  }
}

// The display and DOS settings of the environment are the session's: a
// bad one stops a session, never a menu command.
TEST(ParseOptions, MenuCommandsIgnoreTheSessionsEnvironment) {
  // Both variables hold values that a session would refuse, yet --list parses without an error.
  Options list = ParseWith({{kAspectVariable, "bogus"}, {kDosShellVariable, "dos"}}, {"--list"});
  EXPECT_EQ(list.error, "");
  // The call before left ZYM_DOS_SHELL at "dos". It is removed here so that the aspect is the only
  // bad setting and the expected message does not depend on which variable is looked at first.
  Options session = ParseWith({{kAspectVariable, "bogus"}, {kDosShellVariable, nullptr}}, {});
  EXPECT_EQ(session.error, "ZYM_ASPECT takes 4:3 or 1:1, not \"bogus\"");
  unsetenv(kAspectVariable);
  unsetenv(kDosShellVariable);
}

// The short help fits a 25-line, 80-column console.
TEST(ParseOptions, ShortHelpFitsAConsole) {
  Options o = ParseWith({}, {"--help"});
  std::string help = HelpText(o);
  std::size_t lines = 0, widest = 0, start = 0;
  // Measures each line as the distance from its start to the next newline: "ab\nc\n" gives widths
  // 2 and 1 and a count of 2. Text after the last newline would not be counted, and widths are in
  // bytes.
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    ++lines;
    widest = std::max(widest, end - start);
  }
  EXPECT_LE(lines, 24u) << help;  // and the prompt after it
  EXPECT_LE(widest, 80u) << help;
  EXPECT_NE(help.find("--help-all"), std::string::npos);
  EXPECT_TRUE(ParseWith({}, {"--help-all"}).helpAll);
}

}  // namespace
}  // namespace zym::interpreter

namespace zym::interpreter {
namespace {

struct KeepCase {
  const char* variable;  // ZYM_KEEP_BACKUPS; nullptr: unset
  std::vector<const char*> args;
  int keep;
  const char* error;  // "" when the line is good
};

// How many backups import and restore keep: the option over the
// environment over 20.
TEST(ParseOptions, TakesTheBackupsKeptFromTheOptionOverTheEnvironment) {
  // The limits themselves, 1 and 9999, are accepted and 0 is refused. In the third row the
  // option's 7 beats the 5 of the environment, and the option may stand before the command it
  // belongs to. The last row has no arguments at all, so there the variable alone causes the
  // error.
  const KeepCase cases[] = {
      {nullptr, {"--import", "m.toml"}, 20, ""},
      {"5", {"--import", "m.toml"}, 5, ""},
      {"5", {"--keep-backups", "7", "--restore"}, 7, ""},
      {nullptr, {"--restore", "--keep-backups=1"}, 1, ""},
      {nullptr, {"--keep-backups", "9999", "--import", "m.toml"}, 9999, ""},
      {nullptr,
       {"--keep-backups", "0"},
       20,
       "--keep-backups takes a number of backups from 1 to 9999, not \"0\""},
      {nullptr,
       {"--keep-backups", "many"},
       20,
       "--keep-backups takes a number of backups from 1 to 9999, not \"many\""},
      {nullptr, {"--keep-backups"}, 20, "--keep-backups needs a number"},
      {"-3", {}, 20, "ZYM_KEEP_BACKUPS takes a number of backups from 1 to 9999, not \"-3\""},
  };
  for (const KeepCase& k : cases) {
    Options o = ParseWith({{kKeepBackupsVariable, k.variable}}, k.args);
    // The last row has an empty args, where args[0] would be out of bounds.
    const char* first = k.args.empty() ? "" : k.args[0];
    EXPECT_EQ(o.error, k.error) << first;
    if (o.error.empty()) {
      EXPECT_EQ(o.keepBackups, k.keep) << first;
    }
  }
  // Needed here, because the last row leaves -3 in the environment and a later ParseWith with an
  // empty list would not remove it.
  unsetenv(kKeepBackupsVariable);
}

// The name contains that of --list, so this checks that the two are told apart and that giving
// both counts as two commands.
TEST(ParseOptions, ListBackupsIsAMenuCommandOfItsOwn) {
  Options o = ParseWith({}, {"--list-backups"});
  EXPECT_EQ(o.error, "");
  EXPECT_EQ(o.menuCommand, MenuCommand::ListBackups);
  EXPECT_EQ(ParseWith({}, {"--list-backups", "--list"}).error,
            "give only one of --export, --import, --check, --list, --list-backups, --restore and "
            "--guard-maintenance");
}

}  // namespace
}  // namespace zym::interpreter
