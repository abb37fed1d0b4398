// The session's signal handling in a child process of its own: what an
// ending signal removes, which thread ends the session, and that the
// session's handlers are gone before the process ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "platform/host/HostSession.h"
#include "platform/host/HostTemporaries.h"
#include "platform/host/SessionAbove.h"

namespace machine::host {
namespace {

// From a signal handler: one write.
void Say(const char* text) {
  ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

class SessionSignals : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zymsignals-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
  }
  void TearDown() override {
    for (const char* name : {"/noted", "/forgotten", "/other"}) unlink((directory_ + name).c_str());
    rmdir(directory_.c_str());
  }

  std::string Made(const char* name) {
    std::string path = directory_ + name;
    std::ofstream(path) << "partial";
    return path;
  }
  bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

  // Runs `body` in a child with its standard error in a pipe; returns its
  // wait status, and what it said in `said`.
  int InChild(void (*body)(const std::string& directory), std::string* said) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
      dup2(fds[1], STDERR_FILENO);
      close(fds[0]);
      body(directory_);
      _exit(0);
    }
    close(fds[1]);
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
      said->append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }

  std::string directory_;
};

TEST_F(SessionSignals, AnEndingSignalRemovesTheNotedTemporariesAndEndsByThatSignal) {
  std::string noted = Made("/noted"), forgotten = Made("/forgotten");
  std::string said;
  int status = InChild(
      [](const std::string& directory) {
        StartHostSession();
        NoteTemporary(3, (directory + "/noted").c_str());
        NoteTemporary(4, (directory + "/forgotten").c_str());
        ForgetTemporary(4);
        // Outside the table: no entry, no harm.
        NoteTemporary(-1, (directory + "/forgotten").c_str());
        NoteTemporary(15, (directory + "/forgotten").c_str());
        raise(SIGTERM);
      },
      &said);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_FALSE(Exists(noted));
  EXPECT_TRUE(Exists(forgotten));
  EXPECT_EQ(said, "zymmenu: ended by signal 15; the rest of ZYMMENU.BAT is not run\n");
}

// The session above runs the child (a program, the DOS shell): its group
// goes before the line that says the session has ended.
TEST_F(SessionSignals, AnEndingSignalEndsTheChildOfTheSessionAbove) {
  std::string said;
  int status = InChild(
      [](const std::string&) {
        SessionAbove above;
        above.endChildOnSignal = [] { Say("the child has gone\n"); };
        UseSessionAbove(above);
        StartHostSession();
        raise(SIGTERM);
      },
      &said);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(said,
            "the child has gone\n"
            "zymmenu: ended by signal 15; the rest of ZYMMENU.BAT is not run\n");
}

TEST_F(SessionSignals, ASignalThatReachesAnotherThreadEndsTheSessionOnItsOwnThread) {
  std::string noted = Made("/noted");
  std::string said;
  int status = InChild(
      [](const std::string& directory) {
        StartHostSession();
        std::string path = directory + "/noted";
        NoteTemporary(0, path.c_str());
        sigset_t saved;
        BlockEndingSignals(&saved);
        std::thread([] {
          sigset_t hangUp;
          sigemptyset(&hangUp);
          sigaddset(&hangUp, SIGHUP);
          pthread_sigmask(SIG_UNBLOCK, &hangUp, nullptr);  // the thread's own
          pthread_kill(pthread_self(), SIGHUP);
        }).join();
        // Held off here, not handled there: the file is still noted.
        if (access(path.c_str(), F_OK) != 0) _exit(3);
        pthread_sigmask(SIG_SETMASK, &saved, nullptr);
        _exit(4);
      },
      &said);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGHUP);
  EXPECT_FALSE(Exists(noted));
  EXPECT_EQ(said, "zymmenu: ended by signal 1; the rest of ZYMMENU.BAT is not run\n");
}

TEST_F(SessionSignals, AfterTheSessionASignalSimplyEndsTheProcess) {
  std::string noted = Made("/noted");
  std::string said;
  int status = InChild(
      [](const std::string& directory) {
        // What they were: the default, or a sanitizer's report for a crash.
        const int signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT};
        struct sigaction before[6]{};
        for (int i = 0; i < 6; ++i) sigaction(signals[i], nullptr, &before[i]);
        StartHostSession();
        NoteTemporary(0, (directory + "/noted").c_str());
        EndHostSession();
        for (int i = 0; i < 6; ++i) {
          struct sigaction now {};
          sigaction(signals[i], nullptr, &now);
          if (now.sa_handler != before[i].sa_handler) _exit(3);
        }
        raise(SIGTERM);
      },
      &said);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(Exists(noted));
  EXPECT_EQ(said, "");
}

// What exit() runs after the session's own exit handler: the destructors
// of what was made before the session, the sanitizers' leak check.
TEST_F(SessionSignals, AnExitElsewhereTakesTheSessionsHandlersDownBeforeItsLastSteps) {
  std::string said;
  int status = InChild(
      [](const std::string&) {
        std::atexit([] {
          struct sigaction now {};
          sigaction(SIGTERM, nullptr, &now);
          if (now.sa_handler != SIG_DFL) _exit(3);
          raise(SIGTERM);
        });
        StartHostSession();
        std::exit(0);
      },
      &said);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace machine::host
