// A run-time error: a file, disk or device failure, with the run-time's
// error number that ErrorRestart shows. The record files raise it, so it
// sits with them, below every screen that lets it pass.
#pragma once

#include <string>

#include "platform/Machine.h"

namespace zym {

struct RunTimeError {
  int code;
  std::string file = {};  // the DOS path of the file it met, when it met one
};

// A machine service's answer: nothing on success, else its run-time error,
// met on `file` when one is named.
inline void ThrowIfFailed(int code, const std::string& file = {}) {
  if (code != machine::kOk) throw RunTimeError{code, file};
}

constexpr int kErrorBadRecordLength = 59;
constexpr int kErrorBadRecordNumber = 63;

}  // namespace zym
