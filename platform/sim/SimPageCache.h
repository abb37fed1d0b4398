// The simulated machine's page cache: what its file layer has handed to
// the disk and what the disk has made durable. Each call that changes a
// file is one step of a trace (a write, a flush of a file, a rename, a
// removal, a flush of a directory); a power cut after any step keeps what was flushed
// and drops, keeps or tears at sector boundaries what was not.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Machine.h"

namespace sim {

enum class CacheStep { Create, Write, FlushFile, Rename, FlushDirectory, Remove };

struct CacheEvent {
  CacheStep step;
  std::string file;  // the file's name in the menu directory (the rename's source)
  std::string to;    // Rename: the new name
  std::uint64_t offset = 0;
  std::string bytes;
};

// What a cut does to the writes and renames that were not flushed.
enum class CutLoss {
  DropAll,    // nothing unflushed reaches the disk
  KeepAll,    // all of it does (what a killed process leaves)
  TornFirst,  // of each write only its first sector's part, renames and removals kept
  TornLast,   // of each write only its last sector's part, renames and removals kept
};

// The files of the menu directory by name, as the disk holds them.
using DiskFiles = std::map<std::string, std::string>;

// The trace of the current scenario's file-changing calls in the menu
// directory, in order; recording is on while `record` is set.
struct PageCacheTrace {
  bool record = false;
  std::string directory;  // host menu directory whose files are traced
  std::vector<CacheEvent> events;
};

PageCacheTrace& PageCache();

// Notes a file-changing call on a host path (ignored outside the traced
// directory). Called by the simulated machine's file layer.
void NoteCacheEvent(CacheStep step, const std::string& hostPath, std::uint64_t offset = 0,
                    const std::string& bytes = "", const std::string& toHostPath = "");

// The disk after a cut that follows the first `steps` events of `trace`,
// starting from `durable` (what the disk held before the first).
DiskFiles DiskAfterCut(const DiskFiles& durable, const std::vector<CacheEvent>& trace,
                       std::size_t steps, CutLoss loss);

}  // namespace sim
