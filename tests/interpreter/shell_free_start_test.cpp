// A plain program line started without the shell gets what the shell would
// have given it: the same program, arguments, environment, directory,
// status, signal and messages. Each run here is compared with the same
// line run through the real shell.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "interpreter/PlainCommand.h"
#include "interpreter/Processes.h"
#include "interpreter/ShellFreeStart.h"

namespace zym::interpreter {
namespace {

using testing::MakeDirectory;
using testing::ReadFile;
using testing::ScopedEnvironment;
using testing::TempDrives;
using testing::WriteFile;

// The expectations below take /bin/sh to be dash; its messages and its handling of signals are
// checked as dash's.
const char* const kShells[] = {"/bin/sh", "/bin/bash"};

// Makes two outputs comparable when only the order of their lines differs, as the variables
// printed by env may. Each line gets a newline, so a missing one at the end makes no difference.
std::string Sorted(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// What `run` writes to standard output and error, together.
std::string OutputOf(const std::string& file, const std::function<ProcessEnd()>& run,
                     ProcessEnd* end) {
  // Text still buffered by the test itself has to go out first, or it could end up in the captured
  // file.
  std::fflush(stdout);
  std::fflush(stderr);
  int out = dup(STDOUT_FILENO);
  int err = dup(STDERR_FILENO);
  // Truncating drops the previous run's output, as callers reuse the file. Both streams are
  // duplicates of one descriptor and share its offset, so output and error text follow each other
  // instead of overwriting.
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, STDOUT_FILENO);
  dup2(fd, STDERR_FILENO);
  close(fd);
  *end = run();
  // Puts the saved streams back before the file is read, so that test messages reach the real
  // output again.
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  close(out);
  close(err);
  return ReadFile(file);
}

// When planned is false nothing was run and the other fields keep their empty defaults, so callers
// check planned before they compare.
struct BothWays {
  bool planned = false;
  std::string direct, shell;
  ProcessEnd directEnd, shellEnd;
};

BothWays RunBothWays(const std::string& shell, const std::string& line, int directory,
                     const std::string& scratch) {
  BothWays both;
  ShellFreeStart plan;
  // The plan is made from the split words, but the run also gets the shell and the original line,
  // which it needs when exec fails and the shell has to take over.
  both.planned = PlanShellFreeStart(shell, PlainCommandWords(line), directory, &plan);
  if (!both.planned) return both;
  both.direct = OutputOf(
      scratch, [&] { return RunWithoutShell(plan, shell, line, directory); }, &both.directEnd);
  both.shell = OutputOf(
      scratch, [&] { return RunThroughShell(shell, line, directory); }, &both.shellEnd);
  return both;
}

// A working directory with one program for each way a start can turn out. The members are
// initialized in order of declaration, so temp must stay ahead of dir and scratch, which are built
// from its paths.
struct Fixture {
  TempDrives temp;
  std::string dir = temp.c + "/WORK";
  std::string scratch = temp.root + "/output";
  int fd = -1;  // the directory, held as a program line holds it
  Fixture() {
    MakeDirectory(dir + "/bin");
    // A directory named prog, which a search along PATH has to pass over.
    MakeDirectory(dir + "/skip/prog");
    MakeDirectory(dir + "/plain");
    // A second name for the working directory, used for a PWD that is correct but goes through a
    // symbolic link.
    EXPECT_EQ(symlink(dir.c_str(), (temp.root + "/link").c_str()), 0);
    Program("bin/prog", "#!/bin/sh\necho prog \"$@\"\n");
    Program("prog", "#!/bin/sh\necho here\n");
    Program("exits", "#!/bin/sh\nexit 3\n");
    Program("killed", "#!/bin/sh\nkill -TERM $$\n");
    Program("noline", "echo run by \"$0\"\n");
    Program("badline", "#!/nonexistent/interpreter\n");
    // Written directly and not through Program, so it does not get the execute permission.
    WriteFile(dir + "/plain/prog", "#!/bin/sh\necho not executable\n");
    fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  // The descriptor belongs to this object; a copy would close it a second time, hence the deleted
  // copy operations.
  ~Fixture() { close(fd); }
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;
  void Program(const std::string& name, const std::string& text) const {
    WriteFile(dir + "/" + name, text);
    chmod((dir + "/" + name).c_str(), 0755);
  }
  // PWD=/ is deliberately not the directory the lines run in, so passing it on unchanged would
  // show up as a difference from the shell.
  std::vector<std::string> Base() const {
    return {"PATH=/usr/bin:/bin", "HOME=" + temp.root, "TERM=dumb", "PWD=/"};
  }
};

TEST(ShellFreeStart, GivesTheProgramTheShellsEnvironmentArgumentsAndDirectory) {
  Fixture f;
  const std::vector<std::string> added[] = {
      {},
      {"SHLVL=5"},
      {"SHLVL=0", "OLDPWD=" + f.temp.root},
      {"PWD=" + f.temp.root + "/link"},
      {"_=/somewhere/else"},
      {"LANG=C.UTF-8", "LC_ALL=C"},
      {"PATH=/usr/bin:/bin:"},
      // Set by some systems' profiles; both shells pass them on as they are.
      {"HOSTNAME=box", "HOSTTYPE=x86_64", "OSTYPE=linux-gnu", "MACHTYPE=x86_64-pc-linux-gnu"},
  };
  for (const char* shell : kShells) {
    for (const std::vector<std::string>& extra : added) {
      std::vector<std::string> entries = f.Base();
      for (const std::string& e : extra) {
        // The name keeps its equals sign so that only the very same variable matches. For PWD=/x
        // the prefix is "PWD=", which removes the base entry PWD=/ and leaves a single PWD, now
        // last in the list.
        std::string name = e.substr(0, e.find('=') + 1);
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const std::string& x) { return x.rfind(name, 0) == 0; }),
                      entries.end());
        entries.push_back(e);
      }
      ScopedEnvironment environment(entries);
      // The four lines show the environment, the arguments, the directory and a script found by
      // relative path. The printf line has two blanks before c and must still print a:b:c:, with
      // no empty argument.
      for (const char* line : {"env", "/usr/bin/printf %s: a b  c", "/bin/pwd -L", "./prog x"}) {
        BothWays both = RunBothWays(shell, line, f.fd, f.scratch);
        // Without a plan both outputs would be empty and compare equal, so the test has to stop
        // here.
        ASSERT_TRUE(both.planned) << shell << " " << line << " " << entries.back();
        EXPECT_EQ(Sorted(both.direct), Sorted(both.shell))
            << shell << " " << line << " " << entries.back();
        EXPECT_EQ(both.directEnd.status, 0) << shell << " " << line;
      }
    }
  }
}

TEST(ShellFreeStart, KeepsTheShellsStatusSignalAndMessages) {
  Fixture f;
  ScopedEnvironment environment(f.Base());
  for (const char* shell : kShells) {
    struct Case {
      const char* line;
      int status;
      bool signalled;
    };
    // The same killed program ends differently: under bash the signal itself is seen, under dash
    // an ordinary exit with status 128 + 15 = 143.
    bool bash = std::strcmp(shell, "/bin/bash") == 0;
    const Case cases[] = {
        {"./exits", 3, false},
        // bash becomes the program; dash waits for it and reports it.
        {"./killed", 128 + SIGTERM, bash},
        // No #! line: the shell runs it as a script of its own.
        {"./noline a", 0, false},
        // Exec fails after all: the shell says why, as it would have.
        {"./badline", 127, false},
    };
    for (const Case& c : cases) {
      BothWays both = RunBothWays(shell, c.line, f.fd, f.scratch);
      ASSERT_TRUE(both.planned) << shell << " " << c.line;
      EXPECT_EQ(both.direct, both.shell) << shell << " " << c.line;
      EXPECT_EQ(both.directEnd.status, c.status) << shell << " " << c.line;
      EXPECT_EQ(both.directEnd.signalled, c.signalled) << shell << " " << c.line;
      EXPECT_EQ(both.shellEnd.status, c.status) << shell << " " << c.line;
      EXPECT_EQ(both.shellEnd.signalled, c.signalled) << shell << " " << c.line;
      EXPECT_TRUE(both.directEnd.started) << shell << " " << c.line;
    }
  }
  // What the shells say, word for word.
  EXPECT_EQ(RunBothWays("/bin/sh", "./badline", f.fd, f.scratch).direct,
            "/bin/sh: 1: ./badline: not found\n");
  // Under dash it is the waiting shell that prints this line, not the program, so the direct run
  // has to supply it too.
  EXPECT_EQ(RunBothWays("/bin/sh", "./killed", f.fd, f.scratch).direct, "Terminated\n");
}

TEST(ShellFreeStart, FindsTheProgramAlongPathAsTheShellWould) {
  Fixture f;
  struct Case {
    const char* path;
    const char* word;
    const char* execPath;  // "": no plan
  };
  // Order decides: with ":bin" the empty first entry finds ./prog, with "bin:" the copy in bin
  // comes first. A directory called prog does not stop the search, but a file without execute
  // permission does: "plain:bin" gives no plan although bin/prog could run.
  const Case cases[] = {
      {"/usr/bin:/bin", "env", "/usr/bin/env"},
      {"/usr/bin/:/bin", "env", "/usr/bin/env"},
      // Relative entries are the line's directory's; an empty one is it.
      {"bin:/usr/bin", "prog", "bin/prog"},
      {":bin", "prog", "./prog"},
      {"bin:", "prog", "bin/prog"},
      // A directory of the name is passed over.
      {"skip:bin", "prog", "bin/prog"},
      // A file that may not be run is the shell's to report.
      {"plain:bin", "prog", ""},
      {"/usr/bin:/bin", "nosuchprogram_zym", ""},
      {"/usr/bin:/bin", "./nosuch", ""},
      {"/usr/bin:/bin", "./skip", ""},
      {"/usr/bin:/bin", "./plain/prog", ""},
      {"/usr/bin:/bin", "bin/prog", "bin/prog"},
  };
  for (const char* shell : kShells) {
    for (const Case& c : cases) {
      ScopedEnvironment environment({std::string("PATH=") + c.path});
      ShellFreeStart plan;
      bool planned = PlanShellFreeStart(shell, {c.word, "x"}, f.fd, &plan);
      EXPECT_EQ(planned ? plan.execPath : "", c.execPath) << shell << " " << c.path;
      if (planned) {
        // The program still sees its name as it was typed: for bin/prog found along PATH, argv[0]
        // stays prog.
        EXPECT_EQ(plan.argv, (std::vector<std::string>{c.word, "x"}));
      }
    }
  }
}

TEST(ShellFreeStart, LeavesToTheShellWhatItWouldReadResetOrWarnAbout) {
  Fixture f;
  struct Case {
    const char* entry;
    bool dash, bash;  // planned under each
  };
  // bash raises SHLVL by one, so 998 becomes 999 and can be planned, while 999 would reach 1000
  // and is left to bash. The rows that differ between the shells are those where bash reads or
  // checks a variable that dash merely passes on.
  const Case cases[] = {
      {"IFS=x", false, false},
      {"PS4=q", false, false},
      {"OPTIND=3", false, false},
      {"PPID=1", false, false},
      {"BASH_ENV=/x", false, false},
      {"BASH_FUNC_f%%=() { :; }", false, false},
      {"SHELLOPTS=xtrace", false, false},
      {"a-b=1", false, false},
      {"NOVALUE", false, false},
      {"SHLVL=abc", true, false},
      {"SHLVL=999", true, false},
      {"SHLVL=07", true, false},
      {"SHLVL=998", true, true},
      {"OLDPWD=/nonexistent/dir", true, false},
      {"LANG=xx_XX.UTF-8", true, false},
      {"HISTFILE=/x", true, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> entries = f.Base();
    entries.push_back(c.entry);
    ScopedEnvironment environment(entries);
    ShellFreeStart plan;
    EXPECT_EQ(PlanShellFreeStart("/bin/sh", {"env"}, f.fd, &plan), c.dash) << c.entry;
    EXPECT_EQ(PlanShellFreeStart("/bin/bash", {"env"}, f.fd, &plan), c.bash) << c.entry;
  }
  // With no PATH there is no plan even for a program given by its full path.
  ScopedEnvironment withoutPath({"HOME=/"});
  ShellFreeStart plan;
  for (const char* shell : kShells)
    EXPECT_FALSE(PlanShellFreeStart(shell, {"/usr/bin/env"}, f.fd, &plan)) << shell;
  // Only the shells whose ways are known here, under their own names:
  // bash run as rbash is restricted, which only it can enforce.
  ScopedEnvironment base(f.Base());
  // The first path has a known name but does not exist, and the second exists but is no shell.
  EXPECT_FALSE(PlanShellFreeStart("/nonexistent/bash", {"env"}, f.fd, &plan));
  EXPECT_FALSE(PlanShellFreeStart("/usr/bin/env", {"env"}, f.fd, &plan));
  std::string rbash = f.temp.root + "/rbash";
  ASSERT_EQ(symlink("/bin/bash", rbash.c_str()), 0);
  EXPECT_FALSE(PlanShellFreeStart(rbash, {"env"}, f.fd, &plan));
  // The same words and environment are planned for /bin/bash itself, so the refusals just before
  // come from the shell's path alone.
  EXPECT_TRUE(PlanShellFreeStart("/bin/bash", {"env"}, f.fd, &plan));
}

}  // namespace
}  // namespace zym::interpreter
