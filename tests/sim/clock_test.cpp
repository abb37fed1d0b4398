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

// Runs a small lambda in place of the menu, so that each test decides exactly which machine calls
// are made and what the virtual clock should read afterwards. Time passes only through those
// calls: a poll costs one millisecond, while tones and waits cost their length. The script
// advances along with the clock, and once it is used up the launcher is stopped. Many scripts
// therefore end in a long wait that outlasts the lambda.
sim::Result RunSim(const std::string& script, const std::function<int()>& launcher,
                   const std::string& clock = "01-01-2000 08:00:00") {
  sim::Options options;
  options.clock = clock;
  return sim::RunScenario(options, script, launcher);
}

// Whole milliseconds can be compared exactly, while the seconds carry rounding errors and
// fractions: 1/18.2 of a second is 54.945 ms and becomes 55.
double Ms(double seconds) { return std::round(seconds * 1000.0); }

TEST(VirtualClock, EveryPollMovesOneMillisecond) {
  std::vector<double> times;
  sim::Result r = RunSim("wait 60\n", [&] {
    times.push_back(machine::DosTimeOfDay());
    machine::RegisterBlock in, out;
    in.ax = 3;
    machine::MouseInterrupt(in, &out);
    machine::DosReadKey();
    machine::DosTimeText();
    machine::DosDateText();
    times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(times.size(), 2u);
  // The clock moves before it is read, so even the first reading is one millisecond past the
  // start.
  EXPECT_EQ(Ms(times[0]), 8 * 3600 * 1000.0 + 1);
  // Four polls lie between the two readings, and the second reading is itself the fifth.
  EXPECT_EQ(Ms(times[1] - times[0]), 5);
}

TEST(VirtualClock, CallsThatAreNotPollsLeaveItAlone) {
  std::vector<double> times;
  RunSim("wait 60\n", [&] {
    times.push_back(machine::DosTimeOfDay());
    machine::VideoSetGraphicsMode();
    machine::VideoFilledBox(0, 0, 639, 349, 1);
    machine::VideoPrint("x");
    machine::DosBell();
    machine::RegisterBlock in, out;
    // Mouse function 2 hides the pointer and is no poll, unlike function 3 in the test above,
    // which asks for position and buttons.
    in.ax = 2;
    machine::MouseInterrupt(in, &out);
    times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(Ms(times[1] - times[0]), 1);
}

// Polls the keyboard until a key comes; the time it came goes into `times`.
int PollUntilKey(std::vector<double>* times) {
  // The empty body is enough, since each read is a poll and moves the clock towards the key.
  while (machine::DosReadKey().empty()) {
  }
  times->push_back(machine::DosTimeOfDay());
  return 0;
}

TEST(VirtualClock, AKeyArrivesWhenTheWaitBeforeItHasPassed) {
  std::vector<double> times;
  sim::Result r = RunSim("wait 2.5\nkey Enter\nwait 1\n", [&] { return PollUntilKey(&times); });
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(times.size(), 1u);
  // The key is there at exactly 2500 ms, and the extra millisecond is the cost of reading the
  // time.
  EXPECT_EQ(Ms(times[0]), 8 * 3600 * 1000.0 + 2500 + 1);
}

TEST(VirtualClock, ToneLetsItsLengthPass) {
  std::vector<double> times;
  sim::Result r = RunSim("wait 60\n", [&] {
    times.push_back(machine::DosTimeOfDay());
    // Lengths are in timer ticks, 18.2 to the second.
    machine::SpeakerTone(1000, 18.2);  // one second
    machine::SpeakerTone(440, 1);      // 1/18.2 s
    times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(Ms(times[1] - times[0]), 1000 + 55 + 1);
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0], "08:00:00.001 tone 1000 1000");
  // Events carry their starting time, so the second tone is stamped one full tone length after the
  // first.
  EXPECT_EQ(r.events[1], "08:00:01.001 tone 440 55");
}

TEST(VirtualClock, WaitOrKeyRunsItsFullLengthWithoutAKey) {
  std::vector<double> times;
  RunSim("wait 60\n", [&] {
    machine::DosWaitOrKey(15);
    times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(times.size(), 1u);
  EXPECT_EQ(Ms(times[0]), 8 * 3600 * 1000.0 + 15000 + 1);
}

TEST(VirtualClock, WaitOrKeyEndsAtTheKeyAndTakesIt) {
  std::vector<double> times;
  std::vector<std::string> texts;
  // Enter follows Esc without a wait, so both are in the buffer when the wait ends. The wait takes
  // only Esc, the first read returns Enter and the second finds nothing.
  RunSim("wait 3\nkey Esc\nkey Enter\nwait 60\n", [&] {
    machine::DosWaitOrKey(15);
    times.push_back(machine::DosTimeOfDay());
    texts.push_back(machine::DosReadKey());
    texts.push_back(machine::DosReadKey());
    return 0;
  });
  ASSERT_EQ(times.size(), 1u);
  EXPECT_EQ(Ms(times[0]), 8 * 3600 * 1000.0 + 3000 + 1);
  EXPECT_EQ(texts, (std::vector<std::string>{"\r", ""}));
}

TEST(VirtualClock, WaitOrKeyEndsAtOnceOnABufferedKey) {
  std::vector<double> times;
  RunSim("key Enter\nwait 60\n", [&] {
    machine::DosWaitOrKey(15);
    times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  ASSERT_EQ(times.size(), 1u);
  EXPECT_EQ(Ms(times[0]), 8 * 3600 * 1000.0 + 1);
}

TEST(VirtualClock, DateRollsOverAtMidnight) {
  std::vector<std::string> texts;
  RunSim(
      "wait 3\n",
      [&] {
        texts.push_back(machine::DosDateText() + " " + machine::DosTimeText());
        // The time of day is near 86,399 before midnight and falls to almost 0 after it, which
        // ends the loop.
        while (machine::DosTimeOfDay() > 1) {
        }
        texts.push_back(machine::DosDateText() + " " + machine::DosTimeText());
        return 0;
      },
      "12-31-1999 23:59:59");
  EXPECT_EQ(texts, (std::vector<std::string>{"12-31-1999 23:59:59", "01-01-2000 00:00:00"}));
}

TEST(VirtualClock, LeapDayFollowsFebruary28OfALeapYear) {
  std::vector<std::string> texts;
  RunSim(
      "wait 2\n",
      [&] {
        // From 23:59:59 this goes half a second into the next day.
        machine::DosWaitOrKey(1.5);
        texts.push_back(machine::DosDateText());
        return 0;
      },
      "02-28-2024 23:59:59");
  EXPECT_EQ(texts, (std::vector<std::string>{"02-29-2024"}));
}

TEST(VirtualClock, ClockCommandSetsDateAndTime) {
  std::vector<std::string> texts;
  RunSim("wait 1\nclock 07-04-2031 13:45:10\nwait 1\n", [&] {
    // Polling is what lets the script reach its clock command. The loop sees the new date within a
    // few milliseconds, while the seconds still read 10.
    for (;;) {
      std::string date = machine::DosDateText();
      if (date != "01-01-2000") {
        texts.push_back(date + " " + machine::DosTimeText());
        return 0;
      }
    }
  });
  EXPECT_EQ(texts, (std::vector<std::string>{"07-04-2031 13:45:10"}));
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
  std::vector<double> times;
  sim::Result r = RunSim("wait 2\n", [&] {
    // The loop has no exit of its own, so only the simulator can end this run. The poll that would
    // reach 2000 ms does not return, which leaves 1999 as the last time recorded.
    for (;;) times.push_back(machine::DosTimeOfDay());
    return 0;
  });
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  ASSERT_FALSE(times.empty());
  EXPECT_EQ(Ms(times.back()), 8 * 3600 * 1000.0 + 1999);
  EXPECT_NE(r.Find("final"), nullptr);
}

TEST(VirtualClock, ClockOptionIsChecked) {
  // In order: month 13, February 30, a year before the DOS calendar begins in 1980, hour 24,
  // missing leading zeros and a missing time. The launcher would return 0, so status 2 can only
  // come from the check of the option.
  for (const char* bad : {"13-01-2000 08:00:00", "02-30-2000 08:00:00", "01-01-1979 08:00:00",
                          "01-01-2000 24:00:00", "1-1-2000 8:00:00", "01-01-2000"}) {
    sim::Result r = RunSim(
        "", [] { return 0; }, bad);
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.error.find("clock"), std::string::npos) << bad;
  }
}

}  // namespace
