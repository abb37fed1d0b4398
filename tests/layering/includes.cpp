// Compiled as a file of the launcher's rooms is, with one more header.
#include "platform/Machine.h"
#include "session/SessionState.h"
#include ZYM_PROBE_HEADER
