// The host back end's one HostState and its keyboard buffer.
#include "platform/host/HostState.h"

namespace machine::host {

HostState& State() {
  static HostState state;
  return state;
}

void PushKey(const std::string& key) {
  HostState& s = State();
  if (s.keys.size() < kKeyBufferSize) s.keys.push_back(key);
}

}  // namespace machine::host
