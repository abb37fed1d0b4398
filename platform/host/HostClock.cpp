// The local wall clock as DOS gives it.
#include <time.h>

#include <cstdio>
#include <string>

#include "platform/Machine.h"
#include "platform/host/HostEvents.h"

namespace machine {
namespace {

struct LocalNow {
  struct tm fields;
  long nanoseconds;
};

// Both parts come from one clock reading, so the fraction belongs to the second in `fields`.
LocalNow Now() {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  LocalNow now{};
  localtime_r(&ts.tv_sec, &now.fields);
  now.nanoseconds = ts.tv_nsec;
  return now;
}

// Month first; tm_mon counts from 0 and tm_year from 1900, so 2 and 124 on the 5th give
// "03-05-2024".
std::string DateText() {
  LocalNow now = Now();
  char text[48];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.fields.tm_mon + 1, now.fields.tm_mday,
                now.fields.tm_year + 1900);
  return text;
}

std::string TimeText() {
  LocalNow now = Now();
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.fields.tm_hour, now.fields.tm_min,
                now.fields.tm_sec);
  return text;
}

}  // namespace

std::string DosDateText() { return host::Poll(host::PollKind::DateText, DateText); }

std::string DosTimeText() { return host::Poll(host::PollKind::TimeText, TimeText); }

double DosTimeOfDay() {
  // Whole seconds decide whether anything changed since the previous poll.
  host::Poll(host::PollKind::TimeOfDay, TimeText);
  // Read afresh, since the poll may have slept into the next second and its text carries no
  // fraction.
  LocalNow now = Now();
  // Seconds since local midnight: 13:30:15.25 gives 46800 + 1800 + 15 + 0.25 = 48615.25.
  return now.fields.tm_hour * 3600.0 + now.fields.tm_min * 60.0 + now.fields.tm_sec +
         static_cast<double>(now.nanoseconds) / 1e9;
}

}  // namespace machine
