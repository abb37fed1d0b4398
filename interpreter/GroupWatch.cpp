#include "interpreter/GroupWatch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <mutex>
#include <thread>

namespace zym::interpreter {
namespace {

// A spare watcher is made this long after it is asked for: while the menu
// idles, not while it draws its first screen.
constexpr long kSpareDelay_ms = 200;

// The terminal's signals reach the whole foreground group, the watcher
// too: it ignores them, and its own hang-up to the group.
// The watcher reads its socket as its standard input: a redirection in
// the script would have the shell save a descriptor above 9 first, which
// fails under a limit of ten or fewer, and an unread socket reads as
// zymmenu's death. What it could say goes nowhere: it is no program of the
// user's.
// The script comes in its environment, so that ps shows a short command
// line that says what it is.
char kWatcherScript[] =
    "ZYMMENU_WATCH="
    "trap '' HUP INT QUIT TSTP TTIN TTOU\n"
    "read -r _ && exit 0\n"
    "kill -HUP 0; kill -CONT 0; sleep 1; kill -KILL 0\n";
char kWatcherName[] = "zymmenu-watch";
char kRunTheScript[] = "eval \"$ZYMMENU_WATCH\"";
// Its own environment, so that making it never reads ours while the
// display's start changes it.
char kWatcherPath[] = "PATH=/usr/bin:/bin";

std::mutex g_mutex;  // guards the two below
GroupWatch g_spare;  // made ahead, ready to lead the next line's group
bool g_makingSpare = false;

// Runs `work` on a thread of its own, which no signal interrupts.
template <typename Work>
void OnThreadOfItsOwn(Work work) {
  sigset_t all, saved;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &saved);
  std::thread(work).detach();
  pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

// A watcher stood down is reaped on a thread of its own as soon as it has
// gone: the menu's return does not wait for a shell to exit, and no
// defunct one is left between launches.
void ReapWhenGone(pid_t pid) {
  OnThreadOfItsOwn([pid] {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  });
}

void StandDownLocked(GroupWatch* watch) {
  if (watch->pid <= 0) return;
  ssize_t sent;
  do {
    sent = send(watch->standDownFd, "\n", 1, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  // Without the word, the closing would read as zymmenu's death.
  if (sent != 1) kill(watch->pid, SIGKILL);
  close(watch->standDownFd);
  ReapWhenGone(watch->pid);
  *watch = GroupWatch{};
}

bool SpawnWatcher(GroupWatch* watch) {
  // A socket, not a pipe: a word sent to a watcher that is gone must not
  // end zymmenu by SIGPIPE.
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int signo : {SIGTERM, SIGPIPE}) sigaddset(&defaults, signo);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  char dashC[] = "-c";
  char* argv[] = {kWatcherName, dashC, kRunTheScript, nullptr};
  char* envp[] = {kWatcherPath, kWatcherScript, nullptr};
  pid_t pid = -1;
  bool started = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, envp) == 0;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(fds[0]);
  if (!started) {
    close(fds[1]);
    return false;
  }
  watch->pid = pid;
  watch->standDownFd = fds[1];
  return true;
}

void MakeSpare() {
  struct timespec delay {
    0, kSpareDelay_ms * 1000000L
  };
  while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
  }
  GroupWatch made;
  bool ok = SpawnWatcher(&made);
  std::lock_guard<std::mutex> lock(g_mutex);
  g_makingSpare = false;
  if (!ok) return;
  if (g_spare.pid > 0)
    StandDownLocked(&made);
  else
    g_spare = made;
}

}  // namespace

void PrepareGroupWatch() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_spare.pid > 0 || g_makingSpare) return;
  g_makingSpare = true;
  // Signals stay with the threads that handle them.
  OnThreadOfItsOwn(MakeSpare);
}

bool StartGroupWatch(GroupWatch* watch) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_spare.pid > 0) {
      *watch = g_spare;
      g_spare = GroupWatch{};
      // Our own unreaped child: its number cannot have gone to another.
      if (waitpid(watch->pid, nullptr, WNOHANG) == 0) return true;
      close(watch->standDownFd);
      *watch = GroupWatch{};
    }
  }
  return SpawnWatcher(watch);
}

void StandDownGroupWatch(GroupWatch* watch) {
  std::lock_guard<std::mutex> lock(g_mutex);
  StandDownLocked(watch);
}

void StandDownSpareGroupWatch() {
  std::lock_guard<std::mutex> lock(g_mutex);
  StandDownLocked(&g_spare);
}

}  // namespace zym::interpreter
