#include "interpreter/Processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dos/DosPath.h"
#include "interpreter/GroupWatch.h"

extern char** environ;

namespace zym::interpreter {
namespace {

// What exec failing in the child reports, as a shell does.
constexpr int kCannotExecute = 127;
// The descriptor the interactive shell reads its start-up text from.
constexpr int kStartUpFd = 9;
// How long a child's group has to go after a hang-up before it is killed.
constexpr long kHangUpGrace_ms = 1000;
constexpr long kHangUpPoll_ms = 10;

// The running child, for the signal handlers: written only with every
// signal that ends the session blocked, so a handler sees either no child
// or all of these.
volatile sig_atomic_t g_childPid = 0;
volatile sig_atomic_t g_childGroup = 0;
volatile sig_atomic_t g_terminalHandedOver = 0;
struct termios g_terminalBeforeChild {};
volatile sig_atomic_t g_haveTerminal = 0;

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool IsExecutableFileIn(int directoryFd, const char* name) {
  struct stat st;
  return fstatat(directoryFd, name, &st, 0) == 0 && S_ISREG(st.st_mode) &&
         faccessat(directoryFd, name, X_OK, 0) == 0;
}

std::string Basename(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

sigset_t SessionSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, signo);
  return set;
}

// Gives the terminal's foreground to `group`; the caller may be in the
// background by then, which would stop it without SIGTTOU held off.
void HandTerminalTo(pid_t group) {
  sigset_t ttou, saved;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &saved);
  tcsetpgrp(STDIN_FILENO, group);
  sigprocmask(SIG_SETMASK, &saved, nullptr);
}

// Everything the child needs, made before it starts: it runs in our memory
// until it execs (vfork: no copy of a big process's page tables in the
// launch's path), so it only makes system calls.
struct ChildPlan {
  std::vector<char*> argv;
  std::vector<char*> envp;
  int directoryFd = -1;  // -1: where we are
  pid_t parent = 0;
  pid_t group = 0;  // the process group to join; 0: one of its own
  bool foreground = false;
  int startUpFd = -1;
  int outputFd = -1;               // -1: standard output and error stay ours
  const char* execPath = nullptr;  // nullptr: argv[0]
  // When exec fails: the shell that reports it, with our own environment.
  std::vector<char*> fallbackArgv;
};

// Our environment with `added` ("NAME=value") in place of the same names.
std::vector<char*> EnvironmentWith(const std::vector<std::string>& added) {
  std::vector<char*> envp;
  for (char** e = environ; *e != nullptr; ++e) {
    bool replaced = false;
    for (const std::string& entry : added) {
      std::size_t nameLength = entry.find('=') + 1;
      if (std::strncmp(*e, entry.c_str(), nameLength) == 0) replaced = true;
    }
    if (!replaced) envp.push_back(*e);
  }
  for (const std::string& entry : added) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  return envp;
}

[[noreturn]] void ExecChild(const ChildPlan& plan) {
  // In the line's process group, in the terminal's foreground, so that the
  // terminal's keys reach it alone and the whole group can be ended.
  setpgid(0, plan.group);
  if (plan.foreground) HandTerminalTo(plan.group != 0 ? plan.group : getpid());
  // When zymmenu dies without a word (SIGKILL), the child hears of it.
  prctl(PR_SET_PDEATHSIG, SIGHUP);
  if (getppid() != plan.parent) _exit(kCannotExecute);
  // Every signal is held off here: no handler of ours may run in the
  // memory we share, so each goes back to its default before any arrives.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  for (int signo = 1; signo < NSIG; ++signo) {
    struct sigaction now {};
    if (sigaction(signo, nullptr, &now) == 0 && now.sa_handler != SIG_DFL &&
        now.sa_handler != SIG_IGN)
      sigaction(signo, &byDefault, nullptr);
  }
  for (int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
    sigaction(signo, &byDefault, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (plan.startUpFd >= 0 && plan.startUpFd != kStartUpFd) {
    dup2(plan.startUpFd, kStartUpFd);
    close(plan.startUpFd);
  }
  if (plan.outputFd >= 0) {
    dup2(plan.outputFd, STDOUT_FILENO);
    dup2(plan.outputFd, STDERR_FILENO);
  }
  if (plan.directoryFd >= 0 && fchdir(plan.directoryFd) != 0) _exit(kCannotExecute);
  execve(plan.execPath != nullptr ? plan.execPath : plan.argv[0], plan.argv.data(),
         plan.envp.data());
  if (!plan.fallbackArgv.empty()) execve(plan.fallbackArgv[0], plan.fallbackArgv.data(), environ);
  _exit(kCannotExecute);
}

// Waits for the child; a child stopped from the terminal (Ctrl+Z) is let
// go on, since nothing here could bring it back later.
int WaitForChild(pid_t pid, pid_t group) {
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid, &status, WUNTRACED);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return 0;
    if (!WIFSTOPPED(status)) return status;
    if (g_terminalHandedOver) HandTerminalTo(group);
    kill(-group, SIGCONT);
  }
}

// Starts `argv` in `directoryFd` (-1: where we are) with `environment`
// added, and waits for it. The terminal is handed to the child and taken
// back, with its modes as they were, however the child ends. `watched`:
// its process group goes when zymmenu goes, however (GroupWatch.h).
ProcessEnd Spawn(const std::vector<std::string>& argv, int directoryFd,
                 const std::vector<std::string>& environment, bool watched, int startUpFd = -1,
                 const std::function<void()>& started = {}, int outputFd = -1,
                 const std::string& execPath = {}, const std::vector<std::string>& fallback = {}) {
  std::fflush(stdout);
  std::fflush(stderr);
  struct termios terminal {};
  bool haveTerminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &terminal) == 0;
  // Keys typed at the terminal while the menu showed were meant for the
  // menu, not for the program about to start.
  if (haveTerminal) tcflush(STDIN_FILENO, TCIFLUSH);
  ChildPlan plan;
  for (const std::string& a : argv) plan.argv.push_back(const_cast<char*>(a.c_str()));
  plan.argv.push_back(nullptr);
  plan.envp = EnvironmentWith(environment);
  plan.directoryFd = directoryFd;
  plan.parent = getpid();
  plan.foreground = haveTerminal && tcgetpgrp(STDIN_FILENO) == getpgrp();
  plan.startUpFd = startUpFd;
  plan.outputFd = outputFd;
  if (!execPath.empty()) plan.execPath = execPath.c_str();
  for (const std::string& a : fallback) plan.fallbackArgv.push_back(const_cast<char*>(a.c_str()));
  if (!fallback.empty()) plan.fallbackArgv.push_back(nullptr);
  GroupWatch watch;
  if (watched && StartGroupWatch(&watch)) plan.group = watch.pid;
  ProcessEnd end;
  sigset_t all, session = SessionSignals(), saved;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &saved);
  pid_t pid = vfork();
  if (pid == 0) ExecChild(plan);
  if (pid < 0) {
    sigprocmask(SIG_SETMASK, &saved, nullptr);
    StandDownGroupWatch(&watch);
    if (started) started();
    end.started = false;
    end.status = kCannotExecute;
    return end;
  }
  pid_t group = plan.group != 0 ? plan.group : pid;
  setpgid(pid, group);
  if (plan.foreground) HandTerminalTo(group);
  g_terminalBeforeChild = terminal;
  g_haveTerminal = haveTerminal;
  g_terminalHandedOver = plan.foreground;
  g_childGroup = group;
  g_childPid = pid;
  sigprocmask(SIG_SETMASK, &saved, nullptr);
  if (started) started();

  int status = WaitForChild(pid, group);

  sigprocmask(SIG_BLOCK, &session, nullptr);
  g_childPid = 0;
  g_childGroup = 0;
  g_terminalHandedOver = 0;
  if (plan.foreground) HandTerminalTo(getpgrp());
  if (haveTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &terminal);
  sigprocmask(SIG_SETMASK, &saved, nullptr);
  StandDownGroupWatch(&watch);
  if (WIFSIGNALED(status)) {
    end.signalled = true;
    end.signal = WTERMSIG(status);
    end.status = 128 + end.signal;
    end.coreDumped = WCOREDUMP(status);
  } else {
    end.status = WEXITSTATUS(status);
    const std::string& program = fallback.empty() ? argv[0] : fallback[0];
    if (end.status == kCannotExecute && !IsExecutableFile(program)) end.started = false;
  }
  return end;
}

// The interactive shell's start-up text, in memory so that nothing is left
// in the temporary folder however the session ends: the user's own start-up
// file, EXIT as a way out, and the descriptor closed again.
int ShellStartUp(const std::string& userStartUp) {
  int fd = memfd_create("zymmenu-shell", 0);
  if (fd < 0) return -1;
  std::string text;
  if (!userStartUp.empty()) text += "[ -f \"" + userStartUp + "\" ] && . \"" + userStartUp + "\"\n";
  text += "alias EXIT=exit\n";
  text += "exec " + std::to_string(kStartUpFd) + "<&-\n";
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    close(fd);
    return -1;
  }
  return fd;
}

void SleepMilliseconds(long ms) {
  struct timespec t {
    ms / 1000, (ms % 1000) * 1000000
  };
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

}  // namespace

std::string UserShell() {
  const char* shell = std::getenv("SHELL");
  if (shell && shell[0] == '/' && IsExecutableFile(shell)) return shell;
  return "/bin/sh";
}

ProcessEnd RunThroughShell(const std::string& shell, const std::string& command, int directoryFd,
                           const std::function<void()>& started) {
  return Spawn({shell, "-c", command}, directoryFd, {}, true, -1, started);
}

ProcessEnd RunWithoutShell(const ShellFreeStart& plan, const std::string& shell,
                           const std::string& commandLine, int directoryFd,
                           const std::function<void()>& started) {
  ProcessEnd end = Spawn(plan.argv, directoryFd, plan.environment, true, -1, started, -1,
                         plan.execPath, {shell, "-c", commandLine});
  // The keyboard's interrupt and quit reach a waiting shell too, which
  // they end the same way; any other signal it reports and ends with.
  if (plan.shellWaits && end.signalled && end.signal != SIGINT && end.signal != SIGQUIT) {
    if (end.signal != SIGPIPE)
      std::fprintf(stderr, "%s%s\n", strsignal(end.signal), end.coreDumped ? " (core dumped)" : "");
    end.signalled = false;
    end.signal = 0;
    end.coreDumped = false;
  }
  return end;
}

ProcessEnd RunProgram(const std::vector<std::string>& argv, int directoryFd,
                      const std::vector<std::string>& environment, int outputFd,
                      const std::function<void()>& started) {
  return Spawn(argv, directoryFd, environment, true, -1, started, outputFd);
}

ProcessEnd RunInteractiveShell(const std::string& shell, int directoryFd) {
  bool bash = Basename(shell) == "bash";
  const char* home = std::getenv("HOME");
  const char* env = std::getenv("ENV");
  std::string userStartUp = bash ? (home ? std::string(home) + "/.bashrc" : "") : (env ? env : "");
  int startUp = ShellStartUp(userStartUp);
  std::vector<std::string> argv{shell};
  std::vector<std::string> environment;
  std::string startUpPath = "/dev/fd/" + std::to_string(kStartUpFd);
  if (startUp >= 0) {
    if (bash) {
      argv.push_back("--rcfile");
      argv.push_back(startUpPath);
    } else {
      environment.push_back("ENV=" + startUpPath);
    }
  }
  argv.push_back("-i");
  // An interactive shell with job control makes a group of its own
  // whatever it is given, and hangs its jobs up itself when its parent
  // dies: no watcher for it.
  ProcessEnd end = Spawn(argv, directoryFd, environment, false, startUp);
  if (startUp >= 0) close(startUp);
  return end;
}

void EndChildOnSignal() {
  pid_t pid = g_childPid;
  pid_t group = g_childGroup;
  if (pid > 0) {
    // A hang-up, as when the terminal goes: an interactive shell passes it
    // on to its jobs; then a kill for whatever is left of the group.
    kill(-group, SIGHUP);
    kill(-group, SIGCONT);
    int status = 0;
    for (long waited = 0; waited < kHangUpGrace_ms; waited += kHangUpPoll_ms) {
      if (waitpid(pid, &status, WNOHANG) == pid) break;
      SleepMilliseconds(kHangUpPoll_ms);
    }
    kill(-group, SIGKILL);
    g_childPid = 0;
  }
  if (g_terminalHandedOver) HandTerminalTo(getpgrp());
  if (g_haveTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &g_terminalBeforeChild);
}

std::string FindCommand(const std::string& command) {
  if (command.empty()) return "";
  if (command.find('/') != std::string::npos) return IsExecutableFile(command) ? command : "";
  const char* path = std::getenv("PATH");
  std::string directories = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= directories.size()) {
    std::size_t end = directories.find(':', start);
    if (end == std::string::npos) end = directories.size();
    std::string directory = directories.substr(start, end - start);
    // An empty entry is the current directory, which a command of the
    // user's configuration must not depend on.
    if (!directory.empty() && IsExecutableFile(directory + "/" + command))
      return directory + "/" + command;
    start = end + 1;
  }
  return "";
}

std::string FindExecutableIgnoringCase(int directoryFd, const std::string& word) {
  if (directoryFd < 0 || word.empty() || word.find('/') != std::string::npos) return "";
  // One DOS name, one program, whichever spelling the line used: the first
  // in byte order of the executables it names, as the drive finds files.
  int listing = openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return "";
  DIR* dir = fdopendir(listing);
  if (!dir) {
    close(listing);
    return "";
  }
  std::string found;
  while (struct dirent* e = readdir(dir)) {
    if (!machine::SameDosName(e->d_name, word) || (!found.empty() && e->d_name >= found)) continue;
    if (IsExecutableFileIn(directoryFd, e->d_name)) found = e->d_name;
  }
  closedir(dir);
  return found;
}

}  // namespace zym::interpreter
