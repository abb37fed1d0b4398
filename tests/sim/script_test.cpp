// Scenario scripts: what each command line means, which lines are refused,
// and the exit statuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Machine.h"
#include "platform/sim/SimKeys.h"
#include "platform/sim/SimMachine.h"
#include "platform/sim/SimScript.h"

namespace {

// Takes any callable as the launcher, so a test can put a few lines in place of the real one and
// see what the script alone does.
sim::Result RunSim(const std::string& script, const std::function<int()>& launcher) {
  return sim::RunScenario(sim::Options{}, script, launcher);
}

int Ends() { return 0; }

// Polls until the simulated clock reads 08:01:00, a minute after the start. A script must last
// longer than that, hence the "wait 70" lines, or the run stops before this function can return
// its 0.
int ReadsKeysForAMinute(std::vector<std::string>* keys) {
  while (machine::DosTimeOfDay() < 8 * 3600 + 60) {
    std::string key = machine::DosReadKey();
    if (!key.empty()) keys->push_back(key);
  }
  return 0;
}

std::string MouseState() {
  machine::RegisterBlock in, out;
  // Function 3 of the mouse driver returns the button bits in BX (1 left, 2 right), the column in
  // CX and the row in DX, so "1 100 200" is the left button down at 100,200.
  in.ax = 3;
  machine::MouseInterrupt(in, &out);
  return std::to_string(out.bx) + " " + std::to_string(out.cx) + " " + std::to_string(out.dx);
}

// Records every change of the mouse state with its time.
int WatchesTheMouse(std::vector<std::string>* changes) {
  machine::RegisterBlock in, out;
  in.ax = 0;
  machine::MouseInterrupt(in, &out);
  std::string last;
  // No exit from this loop: the run ends when the script is used up, which is why its callers
  // expect kStatusScriptUsedUp and not 0.
  for (;;) {
    std::string now = MouseState();
    if (now != last) {
      // The read happened one poll before this one.
      double t = machine::DosTimeOfDay() - 8 * 3600 - 0.001;
      // Adding 0.5 rounds to the nearest millisecond; a plain cast would turn 999.9999 into 999.
      changes->push_back(now + " @" + std::to_string(static_cast<int>(t * 1000 + 0.5)));
      last = now;
    }
  }
}

struct KeyCase {
  const char* name;
  std::string code;
};

TEST(ScriptKeys, NamesGiveDosKeyCodes) {
  // Built by count, because a "\0" literal would give an empty string. Extended keys are this zero
  // byte followed by a scan code, so F1 is the two bytes 00 3b.
  const std::string x = std::string(1, '\0');
  const KeyCase cases[] = {
      {"Enter", "\r"},       {"Backspace", "\b"},  {"Tab", "\t"},        {"Esc", "\x1b"},
      {"Del", x + "\x53"},   {"Ins", x + "\x52"},  {"Home", x + "\x47"}, {"End", x + "\x4f"},
      {"PgUp", x + "\x49"},  {"PgDn", x + "\x51"}, {"Left", x + "\x4b"}, {"Right", x + "\x4d"},
      {"Up", x + "\x48"},    {"Down", x + "\x50"}, {"F1", x + "\x3b"},   {"F10", x + "\x44"},
      {"0x41", "A"},         {"0xff", "\xff"},     {"0x00", x},          {"0,59", x + "\x3b"},
      {"0,132", x + "\x84"}, {"enter", "\r"},      {"f5", x + "\x3f"},
  };
  for (const KeyCase& c : cases) {
    std::string code;
    ASSERT_TRUE(sim::KeyCodeFromName(c.name, &code)) << c.name;
    EXPECT_EQ(code, c.code) << c.name;
  }
}

TEST(ScriptKeys, UnknownNamesAreRefused) {
  // 0x100 and 0,256 lie one past what a byte holds; 1,59 fails because a two-part code must begin
  // with 0.
  for (const char* name :
       {"F11", "0x", "0x100", "0xG1", "0,", "0,256", "0,-1", "0,5a", "Space", "", "1,59"}) {
    std::string code;
    EXPECT_FALSE(sim::KeyCodeFromName(name, &code)) << name;
  }
}

// The line number counts from 1 and includes comments and blank lines; the message is a fragment,
// searched for within the whole error text.
struct BadLine {
  const char* script;
  int line;
  const char* says;
};

TEST(ScriptParsing, BadLinesNameTheirLineNumber) {
  const BadLine cases[] = {
      {"dance\n", 1, "unknown command 'dance'"},
      {"# note\n\nwait\n", 3, "usage: wait"},
      {"wait -1\n", 1, "bad number of seconds"},
      {"wait 1e3\n", 1, "bad number of seconds"},
      {"wait 1.2.3\n", 1, "bad number of seconds"},
      {"move 10\n", 1, "usage: move X Y"},
      {"move 10 y\n", 1, "bad coordinates"},
      {"click 1 2 3\n", 1, "usage: click X Y"},
      {"press middle\n", 1, "unknown button 'middle'"},
      {"release now\n", 1, "usage: release"},
      {"key\n", 1, "usage: key NAME"},
      {"key Space\n", 1, "unknown key 'Space'"},
      {"type\n", 1, "usage: type TEXT"},
      {"type \xe2\x82\xac\n", 1, "code page 437 lacks"},
      {"type \xc3\n", 1, "broken UTF-8"},
      {"clock 01-01-2000\n", 1, "usage: clock"},
      {"clock 02-30-2000 08:00:00\n", 1, "bad date and time"},
      {"fail delete X 5\n", 1, "unknown file operation"},
      {"fail open X 0\n", 1, "bad error code"},
      {"fail open X\n", 1, "usage: fail"},
      {"shot ../x\n", 1, "bad shot name"},
      {"shot .hidden\n", 1, "bad shot name"},
      {"shot Console\n", 1, "would overwrite console.txt"},
      {"wait 1\nshot a b\n", 2, "usage: shot NAME"},
  };
  for (const BadLine& c : cases) {
    // Ends would give status 0, so a 2 can only come from the script being refused.
    sim::Result r = RunSim(c.script, Ends);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.error.find("line " + std::to_string(c.line) + ": "), std::string::npos)
        << c.script << " -> " << r.error;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << c.script << " -> " << r.error;
    // A refused script leaves not even the "final" shot that a launcher's normal end produces.
    EXPECT_TRUE(r.shots.empty());
  }
}

TEST(ScriptParsing, CommentsBlankLinesAndCarriageReturnsAreIgnored) {
  std::vector<sim::ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(sim::ParseScript("# start\r\n\r\n   \n  # indented\nwait 0.5\r\n", &commands, &error))
      << error;
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, sim::CommandKind::Wait);
  // Seconds are stored as whole milliseconds: 0.5 becomes 500.
  EXPECT_EQ(commands[0].a, 500);
  EXPECT_EQ(commands[0].line, 5);
}

TEST(ScriptInput, KeysWaitInTheBufferUntilRead) {
  std::vector<std::string> keys;
  // The two bytes of the UTF-8 é arrive as one key, 0x82 in code page 437. The keys typed before
  // and after the one-second wait come out in script order.
  sim::Result r = RunSim("key F1\nkey 0x41\nwait 1\ntype h\xc3\xa9 !\nwait 70\n",
                         [&] { return ReadsKeysForAMinute(&keys); });
  EXPECT_EQ(r.status, 0);
  const std::string x(1, '\0');
  EXPECT_EQ(keys, (std::vector<std::string>{x + "\x3b", "A", "h", "\x82", " ", "!"}));
}

TEST(ScriptInput, TypeKeepsTheRestOfTheLineWithItsBlanks) {
  std::vector<std::string> keys;
  // One blank ends the command word; the second blank and the one before the line end belong to
  // the text, which makes three keys.
  RunSim("type  a \nwait 70\n", [&] { return ReadsKeysForAMinute(&keys); });
  EXPECT_EQ(keys, (std::vector<std::string>{" ", "a", " "}));
}

TEST(ScriptInput, ClickIsMovePressWaitReleaseWait) {
  std::vector<std::string> changes;
  sim::Result r =
      RunSim("wait 1\nclick 100 200\nwait 1\n", [&] { return WatchesTheMouse(&changes); });
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  // Move and press show as one change at 1000 ms, with no "0 100 200" between them, so no poll
  // falls between the two. The release follows 50 ms later.
  EXPECT_EQ(changes,
            (std::vector<std::string>{"0 320 175 @1", "1 100 200 @1000", "0 100 200 @1050"}));
}

TEST(ScriptInput, PressButtonsAndClampedPositions) {
  std::vector<std::string> changes;
  sim::Result r = RunSim(
      "move 700 -5\npress right\nwait 1\npress both\nwait 1\n"
      "release\nwait 1\n",
      [&] { return WatchesTheMouse(&changes); });
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  // 700 is held to 639 and -5 to 0. The move and the right button come before the first wait, so
  // the first state recorded already has them; both buttons give 1 + 2 = 3.
  EXPECT_EQ(changes, (std::vector<std::string>{"2 639 0 @1", "3 639 0 @1000", "0 639 0 @2000"}));
}

TEST(ScriptStatus, LauncherThatEndsGivesZeroAndAFinalShot) {
  // The launcher returns without polling, so the five seconds never pass and the shot after them
  // is not taken.
  sim::Result r = RunSim("wait 5\nshot never\n", Ends);
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.shots.size(), 1u);
  EXPECT_EQ(r.shots[0].name, "final");
}

TEST(ScriptStatus, ScriptThatRunsOutGivesThree) {
  std::vector<std::string> keys;
  // The script covers two seconds and the reader wants sixty, so the script runs out first; the
  // final shot is still added after the script's own.
  sim::Result r = RunSim("wait 1\nshot one\nwait 1\n", [&] { return ReadsKeysForAMinute(&keys); });
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  ASSERT_EQ(r.shots.size(), 2u);
  EXPECT_EQ(r.shots[0].name, "one");
  EXPECT_EQ(r.shots[1].name, "final");
}

TEST(ScriptStatus, EmptyScriptStopsTheLauncherAtItsFirstPoll) {
  int polls = 0;
  sim::Result r = RunSim("", [&] {
    machine::VideoSetGraphicsMode();
    for (;;) {
      machine::DosReadKey();
      // Not reached: the run is stopped inside the first DosReadKey, which leaves the count at 0.
      ++polls;
    }
    // Unreachable too, but it gives the lambda the int result that std::function<int()> requires.
    return 0;
  });
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  EXPECT_EQ(polls, 0);
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0], "08:00:00.000 graphics");
}

TEST(ScriptStatus, EachRunStartsOnAFreshMachine) {
  // Each command here would show in the second run if it carried over: keys in the buffer, a moved
  // mouse with its button down, a failing open of X.
  RunSim("key Enter\nkey Enter\nmove 5 5\npress\nfail open X 71\nwait 1\n", Ends);
  std::vector<std::string> seen;
  sim::Result r = RunSim("wait 1\n", [&] {
    seen.push_back(machine::DosReadKey());
    seen.push_back(MouseState());
    seen.push_back(machine::DosTimeText());
    machine::FileHandle h;
    // 76 is what opening X gives on this machine without help; 71 would be the first script's
    // injected error.
    seen.push_back(std::to_string(machine::DosOpenRecordFile("X", &h)));
    return 0;
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"", "0 320 175", "08:00:00", "76"}));
}

}  // namespace
