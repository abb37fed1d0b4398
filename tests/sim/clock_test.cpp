// The virtual clock: what moves it, by how much, and when script commands
// take effect.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Machine.h"
#include "platform/sim/SimMachine.h"

namespace {

// What the small launchers below saw; reset by each test.
std::vector<double> g_times;
std::vector<std::string> g_texts;

sim::Result RunSim(const std::string& script, const std::function<int()>& launcher,
                const std::string& clock = "01-01-2000 08:00:00") {
  g_times.clear();
  g_texts.clear();
  sim::Options options;
  options.clock = clock;
  return sim::RunScenario(options, script, launcher);
}

double Ms(double seconds) { return std::round(seconds * 1000.0); }

TEST(VirtualClock, EveryPollMovesOneMillisecond) {
  sim::Result r = RunSim("wait 60\n", [] {
    g_times.push_back(machine::DosTimeOfDay());
    machine::RegisterBlock in, out;
    in.ax = 3;
    machine::MouseInterrupt(in, &out);
    machine::DosReadKey();
    machine::DosTimeText();
    machine::DosDateText();
    g_times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(g_times.size(), 2u);
  EXPECT_EQ(Ms(g_times[0]), 8 * 3600 * 1000.0 + 1);
  EXPECT_EQ(Ms(g_times[1] - g_times[0]), 5);
}

TEST(VirtualClock, CallsThatAreNotPollsLeaveItAlone) {
  RunSim("wait 60\n", [] {
    g_times.push_back(machine::DosTimeOfDay());
    machine::VideoSetGraphicsMode();
    machine::VideoFilledBox(0, 0, 639, 349, 1);
    machine::VideoPrint("x");
    machine::DosBell();
    machine::RegisterBlock in, out;
    in.ax = 2;
    machine::MouseInterrupt(in, &out);
    g_times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(g_times.size(), 2u);
  EXPECT_EQ(Ms(g_times[1] - g_times[0]), 1);
}

int PollUntilKey() {
  while (machine::DosReadKey().empty()) {
  }
  g_times.push_back(machine::DosTimeOfDay());
  return 0;
}

TEST(VirtualClock, AKeyArrivesWhenTheWaitBeforeItHasPassed) {
  sim::Result r = RunSim("wait 2.5\nkey Enter\nwait 1\n", PollUntilKey);
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(g_times.size(), 1u);
  EXPECT_EQ(Ms(g_times[0]), 8 * 3600 * 1000.0 + 2500 + 1);
}

TEST(VirtualClock, ToneLetsItsLengthPass) {
  sim::Result r = RunSim("wait 60\n", [] {
    g_times.push_back(machine::DosTimeOfDay());
    machine::SpeakerTone(1000, 18.2);  // one second
    machine::SpeakerTone(440, 1);      // 1/18.2 s
    g_times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(g_times.size(), 2u);
  EXPECT_EQ(Ms(g_times[1] - g_times[0]), 1000 + 55 + 1);
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0], "08:00:00.001 tone 1000 1000");
  EXPECT_EQ(r.events[1], "08:00:01.001 tone 440 55");
}

TEST(VirtualClock, WaitOrKeyRunsItsFullLengthWithoutAKey) {
  RunSim("wait 60\n", [] {
    machine::DosWaitOrKey(15);
    g_times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(g_times.size(), 1u);
  EXPECT_EQ(Ms(g_times[0]), 8 * 3600 * 1000.0 + 15000 + 1);
}

TEST(VirtualClock, WaitOrKeyEndsAtTheKeyAndTakesIt) {
  RunSim("wait 3\nkey Esc\nkey Enter\nwait 60\n", [] {
    machine::DosWaitOrKey(15);
    g_times.push_back(machine::DosTimeOfDay());
    g_texts.push_back(machine::DosReadKey());
    g_texts.push_back(machine::DosReadKey());
    return 0;
  });
  ASSERT_EQ(g_times.size(), 1u);
  EXPECT_EQ(Ms(g_times[0]), 8 * 3600 * 1000.0 + 3000 + 1);
  EXPECT_EQ(g_texts, (std::vector<std::string>{"\r", ""}));
}

TEST(VirtualClock, WaitOrKeyEndsAtOnceOnABufferedKey) {
  RunSim("key Enter\nwait 60\n", [] {
    machine::DosWaitOrKey(15);
    g_times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(g_times.size(), 1u);
  EXPECT_EQ(Ms(g_times[0]), 8 * 3600 * 1000.0 + 1);
}

TEST(VirtualClock, DateRollsOverAtMidnight) {
  RunSim("wait 3\n", [] {
    g_texts.push_back(machine::DosDateText() + " " + machine::DosTimeText());
    while (machine::DosTimeOfDay() > 1) {
    }
    g_texts.push_back(machine::DosDateText() + " " + machine::DosTimeText());
    return 0;
  }, "12-31-1999 23:59:59");
  EXPECT_EQ(g_texts, (std::vector<std::string>{"12-31-1999 23:59:59",
                                               "01-01-2000 00:00:00"}));
}

TEST(VirtualClock, LeapDayFollowsFebruary28OfALeapYear) {
  RunSim("wait 2\n", [] {
    machine::DosWaitOrKey(1.5);
    g_texts.push_back(machine::DosDateText());
    return 0;
  }, "02-28-2024 23:59:59");
  EXPECT_EQ(g_texts, (std::vector<std::string>{"02-29-2024"}));
}

TEST(VirtualClock, ClockCommandSetsDateAndTime) {
  RunSim("wait 1\nclock 07-04-2031 13:45:10\nwait 1\n", [] {
    for (;;) {
      std::string date = machine::DosDateText();
      if (date != "01-01-2000") {
        g_texts.push_back(date + " " + machine::DosTimeText());
        return 0;
      }
    }
  });
  EXPECT_EQ(g_texts, (std::vector<std::string>{"07-04-2031 13:45:10"}));
}

TEST(VirtualClock, ScriptWaitsOnlyWhileTheLauncherPolls) {
  // The launcher polls for 10 virtual seconds and ends; the script's wait
  // of 20 seconds is still running then.
  sim::Result r = RunSim("wait 20\n", [] {
    while (machine::DosTimeOfDay() < 8 * 3600 + 10) {
    }
    return 0;
  });
  EXPECT_EQ(r.status, 0);
}

TEST(VirtualClock, UsedUpScriptStopsTheLauncherAtItsEnd) {
  sim::Result r = RunSim("wait 2\n", [] {
    for (;;) g_times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  EXPECT_EQ(r.status, 3);
  ASSERT_FALSE(g_times.empty());
  EXPECT_EQ(Ms(g_times.back()), 8 * 3600 * 1000.0 + 1999);
  EXPECT_NE(r.Find("final"), nullptr);
}

TEST(VirtualClock, ClockOptionIsChecked) {
  for (const char* bad : {"13-01-2000 08:00:00", "02-30-2000 08:00:00",
                          "01-01-1979 08:00:00", "01-01-2000 24:00:00",
                          "1-1-2000 8:00:00", "01-01-2000"}) {
    sim::Result r = RunSim("", [] { return 0; }, bad);
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.error.find("clock"), std::string::npos) << bad;
  }
}

}  // namespace
