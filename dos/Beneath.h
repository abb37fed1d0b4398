// Opening a host file beneath a directory with the kernel's guarantee that
// the path never leaves it: no "..", absolute symbolic link or relative
// link climbing out is followed, so a drive's files stay on the drive
// whatever links the drive holds. Links that stay beneath still work.
#pragma once

#include <sys/types.h>

#include <string>

namespace machine {

// Opens `relative` (host names joined by '/', "" or "." for the directory
// itself) beneath the directory `rootFd`, with open(2)'s `flags` and
// `mode`. openat2 with RESOLVE_BENEATH where the kernel has it, else
// OpenBeneathByWalk. Returns the descriptor, or -1 with errno: EXDEV when
// the path would leave `rootFd`, as open(2) otherwise.
int OpenBeneath(int rootFd, const std::string& relative, int flags, mode_t mode = 0);

// The same by walking from `rootFd` one component at a time, reading each
// link and refusing any step above `rootFd`; for kernels without openat2.
int OpenBeneathByWalk(int rootFd, const std::string& relative, int flags, mode_t mode = 0);

}  // namespace machine
