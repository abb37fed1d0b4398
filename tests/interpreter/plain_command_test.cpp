// Which program lines can start without a shell: only those that mean the
// same to every shell.
#include <gtest/gtest.h>

#include "interpreter/PlainCommand.h"

namespace zym::interpreter {
namespace {

using Words = std::vector<std::string>;

// Blanks and tabs separate words, and runs of them, also at the ends, produce no empty words. The
// rows true-color and echoes show that a builtin's name matters only as a whole word, and the
// bytes above 0x7f show that UTF-8 names are ordinary text.
TEST(PlainCommand, SplitsALineOfOrdinaryWordsAtBlanks) {
  struct Case {
    const char* line;
    Words words;
  };
  const Case cases[] = {
      {"doom", {"doom"}},
      {"  mc   -b\t/home/ann  ", {"mc", "-b", "/home/ann"}},
      {"./play.sh --level=3 -f", {"./play.sh", "--level=3", "-f"}},
      {"/usr/games/nethack -u ann,bob 100% +x @y ^z",
       {"/usr/games/nethack", "-u", "ann,bob", "100%", "+x", "@y", "^z"}},
      {"gimp bild-\xc3\xa4.png", {"gimp", "bild-\xc3\xa4.png"}},
      {"true-color", {"true-color"}},
      {"echoes", {"echoes"}},
      {"", {}},
      {"   \t ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainCommandWords(c.line), c.words) << c.line;
}

// An empty list means the line is left to the shell, the same answer a blank line gets. Position
// matters for a percent sign: 100% is accepted as a word above, while %1 and fg%1 are refused
// here.
TEST(PlainCommand, LeavesEveryLineWithSomethingOfTheShellsToTheShell) {
  const char* lines[] = {
      "echo 'a'", "echo \"a\"", "echo `date`", "echo $HOME", "a; b",  "a | b",    "a & b",
      "a && b",   "a < in",     "a > out",     "a 2>err",    "(a)",   "ls *.txt", "ls ?.txt",
      "ls [ab]",  "ls a]",      "cd ~",        "ls ~/x",     "a\\ b", "a # note", "ls {a,b}",
      "ls }",     "ls !x",      "a\nb",        "a\rb",       "a\x01", "a\x7f",    "NAME=value prog",
      "A=1",      "%1",         "fg%1",
  };
  for (const char* line : lines) EXPECT_EQ(PlainCommandWords(line), Words{}) << line;
  // The length is given because a string built from the bare literal would end at the NUL and
  // become the plain word "a".
  EXPECT_EQ(PlainCommandWords(std::string("a\0b", 3)), Words{});
}

// Names such as true, printf and pwd are refused although programs of the same name commonly
// exist, since the shell would run its builtin.
TEST(PlainCommand, LeavesKeywordsAndBuiltinsFirstToTheShell) {
  const char* lines[] = {
      "echo hello", "cd /tmp",   "exit 3",   "exec prog",  "test -f x",  "[ -f x ]",
      ". ./env",    ": nothing", "source x", "kill 12",    "printf x",   "pwd",
      "true",       "false",     "if",       "time prog",  "ulimit -n",  "umask 022",
      "read x",     "wait",      "type ls",  "command ls", "builtin cd", "export X",
      "readonly",   "set -e",    "trap x",   "while",      "for",        "hash",
  };
  for (const char* line : lines) EXPECT_EQ(PlainCommandWords(line), Words{}) << line;
  // Only the first word is the command.
  EXPECT_EQ(PlainCommandWords("xterm echo exit"), (Words{"xterm", "echo", "exit"}));
}

}  // namespace
}  // namespace zym::interpreter
