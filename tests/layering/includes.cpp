// Compiled as a file of one of the launcher's rooms or of a back end is,
// with one header.
#include "platform/Machine.h"
#include ZYM_PROBE_HEADER
