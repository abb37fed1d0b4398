// The watcher of a program line's process group: when zymmenu is gone,
// however it went (SIGKILL too, which no handler of ours sees), the whole
// group goes with it, not only the shell that the kernel tells of its
// parent's death (`a; b` and pipelines leave other processes).
//
// The watcher is a small /bin/sh, the first member and leader of the
// line's group, reading a socket whose other end only zymmenu holds. A
// word on it stands the watcher down; its end without one means
// zymmenu died, and the group gets a hang-up, then a kill a second later.
// Being in the group, it keeps the group's number from being reused while
// it watches, so the kill never reaches anyone else.
#pragma once

#include <sys/types.h>

namespace zym::interpreter {

struct GroupWatch {
  pid_t pid = -1;        // the watcher, and so the group's number
  int standDownFd = -1;  // zymmenu's end of the socket
};

// Makes a spare watcher ready, a moment later on a thread of its own, so
// that a launch does not wait for a shell to start; the interpreter asks
// for one whenever it starts the menu. Nothing when one is ready.
void PrepareGroupWatch();

// A watcher in a new process group of its own, the spare when one is
// ready; the line's processes join that group. False (and nothing
// started) when it cannot start.
bool StartGroupWatch(GroupWatch* watch);

// The line has ended: the watcher leaves without touching the group.
void StandDownGroupWatch(GroupWatch* watch);

// The script has ended: the spare leaves too.
void StandDownSpareGroupWatch();

}  // namespace zym::interpreter
