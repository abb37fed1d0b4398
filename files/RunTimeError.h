// A run-time error: a file, disk or device failure, with the run-time's
// error number that ErrorRestart shows. The record files raise it, so it
// sits with them, below every screen that lets it pass.
#pragma once

#include "platform/Machine.h"

namespace zym {

struct RunTimeError {
  int code;
};

// A machine service's answer: nothing on success, else its run-time error.
inline void ThrowIfFailed(int code) {
  if (code != machine::kOk) throw RunTimeError{code};
}

constexpr int kErrorBadRecordLength = 59;
constexpr int kErrorBadRecordNumber = 63;

}  // namespace zym
