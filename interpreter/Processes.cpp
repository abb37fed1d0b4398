#include "interpreter/Processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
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
volatile sig_atomic_t g_terminalHandedOver = 0;
struct termios g_terminalBeforeChild {};
volatile sig_atomic_t g_haveTerminal = 0;

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(path.c_str(), X_OK) == 0;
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

[[noreturn]] void ExecChild(const std::vector<std::string>& argv,
                            const std::string& hostDirectory,
                            const std::vector<std::string>& environment, pid_t parent,
                            bool foreground, int startUpFd) {
  // Its own process group, in the terminal's foreground, so that the
  // terminal's keys reach it alone and the whole group can be ended.
  setpgid(0, 0);
  if (foreground) HandTerminalTo(getpid());
  // When zymmenu dies without a word (SIGKILL), the child hears of it.
  prctl(PR_SET_PDEATHSIG, SIGHUP);
  if (getppid() != parent) _exit(kCannotExecute);
  for (int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) signal(signo, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (startUpFd >= 0) {
    if (startUpFd != kStartUpFd) {
      dup2(startUpFd, kStartUpFd);
      close(startUpFd);
    }
  }
  if (!hostDirectory.empty() && chdir(hostDirectory.c_str()) != 0) _exit(kCannotExecute);
  for (const std::string& entry : environment) putenv(strdup(entry.c_str()));
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(kCannotExecute);
}

// Waits for the child; a child stopped from the terminal (Ctrl+Z) is let
// go on, since nothing here could bring it back later.
int WaitForChild(pid_t pid) {
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid, &status, WUNTRACED);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return 0;
    if (!WIFSTOPPED(status)) return status;
    if (g_terminalHandedOver) HandTerminalTo(pid);
    kill(-pid, SIGCONT);
  }
}

// Starts `argv` in `hostDirectory` (empty: where we are) with `environment`
// added, and waits for it. The terminal is handed to the child and taken
// back, with its modes as they were, however the child ends.
ProcessEnd Spawn(const std::vector<std::string>& argv,
                 const std::string& hostDirectory,
                 const std::vector<std::string>& environment, int startUpFd = -1) {
  std::fflush(stdout);
  std::fflush(stderr);
  struct termios terminal {};
  bool haveTerminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &terminal) == 0;
  bool foreground = haveTerminal && tcgetpgrp(STDIN_FILENO) == getpgrp();
  ProcessEnd end;
  sigset_t session = SessionSignals(), saved;
  sigprocmask(SIG_BLOCK, &session, &saved);
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid == 0) ExecChild(argv, hostDirectory, environment, parent, foreground, startUpFd);
  if (pid < 0) {
    sigprocmask(SIG_SETMASK, &saved, nullptr);
    end.started = false;
    end.status = kCannotExecute;
    return end;
  }
  setpgid(pid, pid);
  if (foreground) HandTerminalTo(pid);
  g_terminalBeforeChild = terminal;
  g_haveTerminal = haveTerminal;
  g_terminalHandedOver = foreground;
  g_childPid = pid;
  sigprocmask(SIG_SETMASK, &saved, nullptr);

  int status = WaitForChild(pid);

  sigprocmask(SIG_BLOCK, &session, &saved);
  g_childPid = 0;
  g_terminalHandedOver = 0;
  if (foreground) HandTerminalTo(getpgrp());
  if (haveTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &terminal);
  sigprocmask(SIG_SETMASK, &saved, nullptr);
  if (WIFSIGNALED(status)) {
    end.signalled = true;
    end.signal = WTERMSIG(status);
    end.status = 128 + end.signal;
  } else {
    end.status = WEXITSTATUS(status);
    if (end.status == kCannotExecute && !IsExecutableFile(argv[0])) end.started = false;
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
  if (!userStartUp.empty())
    text += "[ -f \"" + userStartUp + "\" ] && . \"" + userStartUp + "\"\n";
  text += "alias EXIT=exit\n";
  text += "exec " + std::to_string(kStartUpFd) + "<&-\n";
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    close(fd);
    return -1;
  }
  return fd;
}

void SleepMilliseconds(long ms) {
  struct timespec t{ms / 1000, (ms % 1000) * 1000000};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

}  // namespace

std::string UserShell() {
  const char* shell = std::getenv("SHELL");
  if (shell && shell[0] == '/' && IsExecutableFile(shell)) return shell;
  return "/bin/sh";
}

ProcessEnd RunThroughShell(const std::string& shell, const std::string& command,
                           const std::string& hostDirectory) {
  return Spawn({shell, "-c", command}, hostDirectory, {});
}

ProcessEnd RunInteractiveShell(const std::string& shell,
                               const std::string& hostDirectory) {
  bool bash = Basename(shell) == "bash";
  const char* home = std::getenv("HOME");
  const char* env = std::getenv("ENV");
  std::string userStartUp = bash ? (home ? std::string(home) + "/.bashrc" : "")
                                 : (env ? env : "");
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
  ProcessEnd end = Spawn(argv, hostDirectory, environment, startUp);
  if (startUp >= 0) close(startUp);
  return end;
}

void EndChildOnSignal() {
  pid_t pid = g_childPid;
  if (pid > 0) {
    // A hang-up, as when the terminal goes: an interactive shell passes it
    // on to its jobs; then a kill for whatever is left of the group.
    kill(-pid, SIGHUP);
    kill(-pid, SIGCONT);
    int status = 0;
    for (long waited = 0; waited < kHangUpGrace_ms; waited += kHangUpPoll_ms) {
      if (waitpid(pid, &status, WNOHANG) == pid) break;
      SleepMilliseconds(kHangUpPoll_ms);
    }
    kill(-pid, SIGKILL);
    g_childPid = 0;
  }
  if (g_terminalHandedOver) HandTerminalTo(getpgrp());
  if (g_haveTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &g_terminalBeforeChild);
}

std::string FindExecutableIgnoringCase(const std::string& hostDirectory,
                                       const std::string& word) {
  if (word.empty() || word.find('/') != std::string::npos) return "";
  DIR* dir = opendir(hostDirectory.c_str());
  if (!dir) return "";
  std::string found;
  while (struct dirent* e = readdir(dir)) {
    if (strcasecmp(e->d_name, word.c_str()) != 0) continue;
    if (IsExecutableFile(hostDirectory + "/" + e->d_name)) {
      found = e->d_name;
      if (found == word) break;  // the exact spelling wins
    }
  }
  closedir(dir);
  return found;
}

}  // namespace zym::interpreter
