#include "interpreter/GroupWatch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

extern char** environ;

namespace zym::interpreter {
namespace {

// The descriptor the watcher reads its socket on.
constexpr int kWatchFd = 3;

// The terminal's signals reach the whole foreground group, the watcher
// too: it ignores them, and its own hang-up to the group.
constexpr char kWatcherScript[] =
    "trap '' HUP INT QUIT TSTP TTIN TTOU\n"
    "read -r _ <&3 && exit 0\n"
    "kill -HUP 0; kill -CONT 0; sleep 1; kill -KILL 0\n";

// A watcher stood down is reaped at the next start, long gone by then, so
// that the menu's return does not wait for a shell to exit.
pid_t g_unreaped = -1;

void ReapStoodDown() {
  if (g_unreaped > 0) waitpid(g_unreaped, nullptr, 0);
  g_unreaped = -1;
}

}  // namespace

bool StartGroupWatch(GroupWatch* watch) {
  ReapStoodDown();
  // A socket, not a pipe: a word sent to a watcher that is gone must not
  // end zymmenu by SIGPIPE.
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return false;
  if (fds[0] == kWatchFd) {
    // dup2 onto itself would keep close-on-exec set.
    int moved = fcntl(fds[0], F_DUPFD_CLOEXEC, kWatchFd + 1);
    close(fds[0]);
    fds[0] = moved;
  }
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], kWatchFd);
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
  char name[] = "zymmenu-watch", dashC[] = "-c";
  char* argv[] = {name, dashC, const_cast<char*>(kWatcherScript), nullptr};
  pid_t pid = -1;
  bool started = fds[0] >= 0 &&
                 posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (fds[0] >= 0) close(fds[0]);
  if (!started) {
    close(fds[1]);
    return false;
  }
  watch->pid = pid;
  watch->standDownFd = fds[1];
  return true;
}

void StandDownGroupWatch(GroupWatch* watch) {
  if (watch->pid <= 0) return;
  ssize_t sent;
  do {
    sent = send(watch->standDownFd, "\n", 1, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  // Without the word, the closing would read as zymmenu's death.
  if (sent != 1) kill(watch->pid, SIGKILL);
  close(watch->standDownFd);
  if (waitpid(watch->pid, nullptr, WNOHANG) == 0) g_unreaped = watch->pid;
  *watch = GroupWatch{};
}

}  // namespace zym::interpreter
