// The simulated machine's virtual clock and DOS's clock calls on it:
// calendar arithmetic, the clock texts DOS gives, and the running of script
// commands as time passes.
#include "platform/sim/SimClock.h"

#include <cstdio>

#include "platform/Machine.h"
#include "platform/sim/SimScript.h"

namespace sim {
namespace {

// Keeps virtual time as milliseconds since 01-01-1970 and converts it to and from DOS dates and
// times. Each machine call lets one poll pass before it reads the clock, so script commands due at
// that moment run first and may end the scenario by throwing. The clock texts are cached in the
// shared clock state and rebuilt through the calendar functions when their second or day changes.
constexpr int kFirstDosYear = 1980;
constexpr int kLastDosYear = 2099;

// Days since 01-01-1970 of a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years start in March here, so a leap day comes last and shifts no month's offset. 01-01-1980
  // counts as month 10 of 1979: era 4, yoe 379, doy 306, doe 138732, and the result is 584388 +
  // 138732 - 719468 = 3652.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = static_cast<int>(y - era * 400);
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = static_cast<int>(z - era * 146097);
  // Leap days are taken out before dividing: doe 138732 gives (138732 - 95 + 3 - 0) / 365 = 379.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  *d = doy - (153 * mp + 2) / 5 + 1;
  *m = mp < 10 ? mp + 3 : mp - 9;
  *y = static_cast<int>(yoe + era * 400) + (*m <= 2);
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

bool ReadDigits(const std::string& text, std::size_t pos, std::size_t count, int* value) {
  *value = 0;
  // There is no bounds check here; the caller must have checked the text's length.
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    *value = *value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

void AdvanceClock(std::int64_t ms) {
  ScriptRun& script = Sim().script;
  if (!script.active) {
    Sim().clock.now_ms += ms;
    return;
  }
  for (;;) {
    // Each step stops where the script's wait ends, so commands see the clock at their due moment:
    // 10 ms with 4 left to wait moves 4, runs the commands, then spends 6 on what follows.
    std::int64_t step = ms < script.waitRemaining_ms ? ms : script.waitRemaining_ms;
    Sim().clock.now_ms += step;
    script.waitRemaining_ms -= step;
    ms -= step;
    if (script.waitRemaining_ms == 0) {
      RunDueCommands();
      if (script.usedUp) throw StopScenario{};
    }
    // Tested after the commands, so those due exactly at the end of the time still run.
    if (ms == 0) return;
  }
}

bool ParseClockText(const std::string& text, std::int64_t* ms) {
  // MM-DD-YYYY HH:MM:SS
  if (text.size() != 19 || text[2] != '-' || text[5] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return false;
  int month, day, year, hour, minute, second;
  if (!ReadDigits(text, 0, 2, &month) || !ReadDigits(text, 3, 2, &day) ||
      !ReadDigits(text, 6, 4, &year) || !ReadDigits(text, 11, 2, &hour) ||
      !ReadDigits(text, 14, 2, &minute) || !ReadDigits(text, 17, 2, &second))
    return false;
  // The month's range is tested before DaysInMonth, which uses it as a table index.
  if (year < kFirstDosYear || year > kLastDosYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
    return false;
  *ms = DaysFromCivil(year, month, day) * kMsPerDay +
        ((hour * 60 + minute) * 60 + second) * kMsPerSecond;
  return true;
}

const std::string& ClockTimeText() {
  VirtualClock& clock = Sim().clock;
  std::int64_t second = clock.now_ms / kMsPerSecond;
  // Testing for any difference, not just a later second, also refreshes the text when the clock is
  // set back.
  if (second != clock.textSecond) {
    clock.textSecond = second;
    int s = static_cast<int>(second % 86400);
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    clock.timeText.assign(text);
  }
  return clock.timeText;
}

const std::string& ClockDateText() {
  VirtualClock& clock = Sim().clock;
  std::int64_t day = clock.now_ms / kMsPerDay;
  if (day != clock.textDay) {
    clock.textDay = day;
    int y, m, d;
    CivilFromDays(day, &y, &m, &d);
    char text[48];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", m, d, y);
    clock.dateText.assign(text);
  }
  return clock.dateText;
}

}  // namespace sim

namespace machine {

std::string DosDateText() {
  sim::PollTick();
  return sim::ClockDateText();
}

std::string DosTimeText() {
  sim::PollTick();
  return sim::ClockTimeText();
}

double DosTimeOfDay() {
  sim::PollTick();
  // The fraction is kept: 3725250 ms into the day gives 3725.25.
  return static_cast<double>(sim::Sim().clock.now_ms % sim::kMsPerDay) /
         static_cast<double>(sim::kMsPerSecond);
}

}  // namespace machine
