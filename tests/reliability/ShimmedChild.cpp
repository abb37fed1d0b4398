/*
 * Starts a program in a child process with the kill shim preloaded and reports how it ended. The
 * parent prepares the arguments and environment, forks, kills the child after a delay if asked to,
 * and then waits for it. If the fork or the wait fails, the result keeps its defaults: not killed,
 * status -1.
 */
#include "tests/reliability/ShimmedChild.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

extern char** environ;

namespace reliability {

Child RunShimmed(std::vector<std::string> args, const std::string& killUnder,
                 const std::vector<std::string>& variables, std::int64_t killAfter_us) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("ASAN_OPTIONS=", 0) != 0)
      env.push_back(entry);
  }
  const char* asan = getenv("ASAN_OPTIONS");
  // The preloaded shim comes before a sanitizer's runtime.
  env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                "verify_asan_link_order=0");
  env.push_back(std::string("LD_PRELOAD=") + KILL_SHIM_PATH);
  env.push_back("ZYM_KILL_UNDER=" + killUnder);
  env.insert(env.end(), variables.begin(), variables.end());

  // These pointers refer into the strings of `args` and `env`, so neither vector may change before
  // execve.
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::cout.flush();
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    // execve returns only on failure; _exit then ends the child without running the parent's exit
    // handlers.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  Child child;
  if (pid > 0 && killAfter_us > 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(killAfter_us));
    // A child that has already exited stays unreaped until waitpid, so its pid cannot belong to
    // another process yet.
    kill(pid, SIGKILL);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return child;
  child.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (WIFEXITED(status)) child.status = WEXITSTATUS(status);
  return child;
}

}  // namespace reliability
