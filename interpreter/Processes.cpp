#include "interpreter/Processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zym::interpreter {
namespace {

// What exec failing in the child reports, as a shell does.
constexpr int kCannotExecute = 127;

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

std::string Basename(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Starts `argv` in `hostDirectory` (empty: where we are) with `environment`
// added, and waits for it. The terminal's interrupt and quit keys reach
// only the child meanwhile, as with system().
ProcessEnd Spawn(const std::vector<std::string>& argv,
                 const std::string& hostDirectory,
                 const std::vector<std::string>& environment,
                 bool quietStdout = false) {
  struct sigaction ignore {}, savedInt {}, savedQuit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &savedInt);
  sigaction(SIGQUIT, &ignore, &savedQuit);

  std::fflush(stdout);
  std::fflush(stderr);
  // A child that dies with the terminal in raw mode (or in colours) must
  // not leave it so.
  struct termios terminal {};
  bool haveTerminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &terminal) == 0;
  ProcessEnd end;
  pid_t pid = fork();
  if (pid == 0) {
    sigaction(SIGINT, &savedInt, nullptr);
    sigaction(SIGQUIT, &savedQuit, nullptr);
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    if (!hostDirectory.empty() && chdir(hostDirectory.c_str()) != 0) _exit(kCannotExecute);
    for (const std::string& entry : environment) putenv(strdup(entry.c_str()));
    if (quietStdout) {
      int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(kCannotExecute);
  }
  if (pid < 0) {
    end.started = false;
    end.status = kCannotExecute;
  } else {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
      end.signalled = true;
      end.signal = WTERMSIG(status);
      end.status = 128 + end.signal;
    } else {
      end.status = WEXITSTATUS(status);
    }
  }
  if (haveTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &terminal);
  sigaction(SIGINT, &savedInt, nullptr);
  sigaction(SIGQUIT, &savedQuit, nullptr);
  return end;
}

// A start-up file for the interactive shell that keeps the user's own and
// lets EXIT leave it; removed when the shell ends.
std::string WriteShellStartUp(const std::string& userStartUp) {
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/zymmenu-shell-XXXXXX";
  int fd = mkstemp(path.data());
  if (fd < 0) return "";
  std::string text;
  if (!userStartUp.empty())
    text += "[ -f \"" + userStartUp + "\" ] && . \"" + userStartUp + "\"\n";
  text += "alias EXIT=exit\n";
  bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  if (!written) {
    unlink(path.c_str());
    return "";
  }
  return path;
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
  std::string startUp = WriteShellStartUp(userStartUp);
  std::vector<std::string> argv{shell};
  std::vector<std::string> environment;
  if (!startUp.empty()) {
    if (bash) {
      argv.push_back("--rcfile");
      argv.push_back(startUp);
    } else {
      environment.push_back("ENV=" + startUp);
    }
  }
  argv.push_back("-i");
  ProcessEnd end = Spawn(argv, hostDirectory, environment);
  if (!startUp.empty()) unlink(startUp.c_str());
  return end;
}

ProcessEnd RunProgram(const std::string& program,
                      const std::vector<std::string>& environment) {
  if (!IsExecutableFile(program)) {
    ProcessEnd end;
    end.started = false;
    end.status = kCannotExecute;
    return end;
  }
  return Spawn({program}, "", environment);
}

bool ShellKnowsCommand(const std::string& shell, const std::string& word,
                       const std::string& hostDirectory) {
  ProcessEnd end = Spawn({shell, "-c", "command -v -- \"$1\"", "sh", word},
                         hostDirectory, {}, true);
  return end.started && !end.signalled && end.status == 0;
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
