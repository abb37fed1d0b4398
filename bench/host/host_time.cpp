// Host time is machine time: runs the launcher's own alarm (25 sweeps of
// PlayChirp) and the host's waits and deadlines on the real host back end
// (SDL's window, whose event its click is, and SDL's dummy audio driver
// under bench/host/run.sh) and prints how long each took against the
// length the launcher asked for.
//
//   bench_host_time [--quick]   (--quick leaves out the 60 s and 120 s
//                                deadlines)
#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include <time.h>

#include "interpreter/Drives.h"
#include "platform/Machine.h"
#include "platform/host/HostSession.h"
#include "toolkit/Clock.h"

namespace {

std::atomic<double> g_clickedAt_s{0};

double Now_s() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void Report(const char* what, double asked_s, double took_s) {
  std::printf("%-44s asked %9.3f s  took %9.3f s  off by %+7.1f ms\n", what, asked_s, took_s,
              (took_s - asked_s) * 1000.0);
}

// The sweep PlayChirp plays: 600 Hz to 2000 Hz in steps of 40, each tone
// f / 7000 ticks of 1/18.2 s.
double SweepLength_s() {
  double total = 0;
  for (int f = 600; f <= 2000; f += 40) total += f / 7000.0 / machine::kTicksPerSecond;
  return total;
}

// What a screen's waiting loop does until the time of day reaches a whole
// second `deadline_s` away, rounded as the launcher rounds its deadlines.
void DeadlineLoop(const char* what, double period_s) {
  double deadline = std::round(machine::DosTimeOfDay() + period_s);
  double start = Now_s();
  double startOfDay = machine::DosTimeOfDay();
  std::string clock;
  machine::RegisterBlock in, out;
  in.ax = 3;
  for (;;) {
    machine::MouseInterrupt(in, &out);
    zym::KeepClockRunning(clock);
    if (machine::DosTimeOfDay() >= deadline) break;
  }
  Report(what, deadline - startOfDay, Now_s() - start);
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  machine::host::StartHostSession();
  machine::host::OpenDisplay(false, false);
  zym::interpreter::DosDriveTable drives =
      zym::interpreter::DriveTableFor(zym::interpreter::DriveSettingsFromEnvironment());
  if (!machine::host::BeginLauncherRun(&drives)) return 1;
  machine::VideoSetGraphicsMode();
  std::string clock;
  zym::UpdateClock(clock);

  double start = Now_s();
  for (int sweep = 0; sweep < 25; ++sweep) zym::PlayChirp(clock);
  Report("the wrong-password alarm (25 sweeps)", 25 * SweepLength_s(), Now_s() - start);
  // The main screen's polls after the alarm: idling, they sleep until
  // input comes; a click comes half a second in and must be seen at once.
  std::thread clicker([] {
    struct timespec half {
      0, 500000000
    };
    nanosleep(&half, nullptr);
    g_clickedAt_s = Now_s();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = SDL_GetWindowID(SDL_GetMouseFocus());
    SDL_PushEvent(&e);
  });
  machine::RegisterBlock in, out;
  in.ax = 3;
  do {
    machine::MouseInterrupt(in, &out);
    zym::KeepClockRunning(clock);
  } while ((out.bx & 1) == 0);
  double seen = Now_s();
  clicker.join();
  Report("a click after the alarm, from its coming", 0, seen - g_clickedAt_s);

  for (double wait : {1.0, 1.0, 1.0, 15.0}) {
    start = Now_s();
    machine::DosWaitOrKey(wait);
    Report(wait == 1.0 ? "the setup screen's wait after a toggle" : "the error message's wait",
           wait, Now_s() - start);
  }
  DeadlineLoop("a 5 s deadline (to the rounded second)", 5);
  if (!quick) {
    DeadlineLoop("the report's 60 s time-out", 60);
    DeadlineLoop("the saver's 120 s idle deadline", 120);
  }
  machine::DosEndProgram();
  machine::host::EndLauncherRun();
  return 0;
}
