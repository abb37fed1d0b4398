/*
 * Draws the date and time in the title strip and computes deadlines from the time of day. Waiting
 * loops call KeepClockRunning, which compares the system time text with the one the caller holds
 * and redraws only when they differ; UpdateClock then stores the new text there.
 */
#include "toolkit/Clock.h"

#include <array>

#include "platform/Machine.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

constexpr int kClockRow = 2;
constexpr int kTimeColumn = 37;
constexpr int kMonthColumn = 60;
constexpr int kYearColumn = 75;

// Each text is 11 characters wide with the name right-aligned, so a short month fully overwrites a
// longer one.
constexpr std::array<const char*, 12> kMonthTexts = {
    "   January ", "  February ", "     March ", "     April ", "       May ", "      June ",
    "      July ", "    August ", " September ", "   October ", "  November ", "  December "};

constexpr int kChirpFirst_hz = 600;
constexpr int kChirpLast_hz = 2000;
constexpr int kChirpStep_hz = 40;
constexpr double kChirpHzPerTick = 7000.0;

// The month text of "01" .. "12", or nullptr for anything else.
const char* MonthText(const std::string& month) {
  if (month.size() != 2 || month[0] < '0' || month[0] > '1' || month[1] < '0' || month[1] > '9')
    return nullptr;
  int m = (month[0] - '0') * 10 + (month[1] - '0');
  if (m < 1 || m > 12) return nullptr;
  return kMonthTexts[static_cast<std::size_t>(m - 1)];
}

}  // namespace

// At 100.5 seconds a period of 60 gives 161, at 100.4 it gives 160. Nothing wraps at midnight, so
// the result can exceed 86400.
std::int32_t DeadlineAfter(int period_s) {
  // Rounded half up, as lround does for a time of day, which is never
  // negative (and without libm, which a start then does not map).
  return static_cast<std::int32_t>(machine::DosTimeOfDay() + period_s + 0.5);
}

void UpdateClock(std::string& clockText) {
  std::string date = machine::DosDateText();
  machine::VideoSetTextColour(kAttrBlack, -1);
  machine::VideoLocate(kClockRow, kYearColumn);
  machine::VideoPrint(date.size() >= 4 ? date.substr(date.size() - 4) : date);
  // The month is read from the first two characters and the day from the fourth and fifth:
  // "03-14-2024" prints "     March 14," here. An unknown month leaves this part of the line
  // untouched.
  if (const char* month = MonthText(date.substr(0, 2))) {
    machine::VideoLocate(kClockRow, kMonthColumn);
    machine::VideoPrint(std::string(month) + date.substr(3, 2) + ",");
  }
  machine::VideoLocate(kClockRow, kTimeColumn);
  machine::VideoPrint(machine::DosTimeText());
  machine::VideoNewLine();
  clockText = machine::DosTimeText();
}

void KeepClockRunning(std::string& clockText) {
  if (machine::DosTimeText() != clockText) UpdateClock(clockText);
}

void PlayChirp(std::string& clockText) {
  for (int f = kChirpFirst_hz; f <= kChirpLast_hz; f += kChirpStep_hz) {
    KeepClockRunning(clockText);
    // Higher tones last longer: the length passed grows from about 0.086 at 600 Hz to 0.286 at
    // 2000 Hz.
    machine::SpeakerTone(f, f / kChirpHzPerTick);
  }
}

}  // namespace zym
