#include "platform/sim/SimPageCache.h"

#include <algorithm>
#include <optional>

namespace sim {
namespace {

// One file as the disk and the cache hold it.
struct CachedFile {
  std::optional<std::string> durable;  // absent: not (yet) on the disk
  std::string cached;                  // what a read now would return
  std::vector<CacheEvent> pending;     // writes since the last flush
  bool created = false;                // exists in the cache only
};

void Apply(std::string* content, std::uint64_t offset, const std::string& bytes) {
  // A write past the end first grows the content with zero bytes, so a skipped range reads as
  // zeros.
  if (content->size() < offset + bytes.size()) content->resize(offset + bytes.size(), '\0');
  content->replace(offset, bytes.size(), bytes);
}

// The part of a write that lies in its first (or last) sector.
CacheEvent SectorPart(const CacheEvent& write, bool first) {
  CacheEvent part = write;
  if (write.bytes.empty()) return part;
  std::uint64_t end = write.offset + write.bytes.size();
  if (first) {
    std::uint64_t boundary = (write.offset / machine::kSector_bytes + 1) * machine::kSector_bytes;
    part.bytes = write.bytes.substr(0, std::min(end, boundary) - write.offset);
  } else {
    std::uint64_t boundary = ((end - 1) / machine::kSector_bytes) * machine::kSector_bytes;
    std::uint64_t from = std::max(boundary, write.offset);
    part.offset = from;
    part.bytes = write.bytes.substr(from - write.offset);
  }
  return part;
}

}  // namespace

PageCacheTrace& PageCache() {
  static PageCacheTrace trace;
  return trace;
}

void NoteCacheEvent(CacheStep step, const std::string& hostPath, std::uint64_t offset,
                    const std::string& bytes, const std::string& toHostPath) {
  PageCacheTrace& t = PageCache();
  if (!t.record) return;
  auto nameIn = [&](const std::string& path, std::string* name) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || path.substr(0, slash) != t.directory) return false;
    *name = path.substr(slash + 1);
    return true;
  };
  CacheEvent e{step, "", "", offset, bytes};
  if (step == CacheStep::FlushDirectory) {
    if (hostPath != t.directory) return;
  } else if (!nameIn(hostPath, &e.file)) {
    return;
  }
  if (step == CacheStep::Rename && !nameIn(toHostPath, &e.to)) return;
  t.events.push_back(e);
}

DiskFiles DiskAfterCut(const DiskFiles& durable, const std::vector<CacheEvent>& trace,
                       std::size_t steps, CutLoss loss) {
  std::map<std::string, CachedFile> files;
  for (const auto& [name, bytes] : durable) files[name] = {bytes, bytes, {}, false};
  // Renames and removals, in order, reach the disk with their directory.
  std::vector<CacheEvent> pendingNames;
  auto rename = [&](const CacheEvent& r) {
    auto from = files.find(r.file);
    if (from == files.end()) return;
    if (r.step == CacheStep::Rename) files[r.to] = from->second;
    files.erase(r.file);
  };
  for (std::size_t i = 0; i < steps && i < trace.size(); ++i) {
    const CacheEvent& e = trace[i];
    CachedFile& f = files[e.file];
    switch (e.step) {
      case CacheStep::Create:
        if (!f.durable) f.created = true;
        break;
      case CacheStep::Write:
        Apply(&f.cached, e.offset, e.bytes);
        f.pending.push_back(e);
        break;
      case CacheStep::FlushFile:
        // A flushed new file keeps its name: the file system commits its
        // directory entry with it.
        f.durable = f.cached;
        f.pending.clear();
        f.created = false;
        break;
      case CacheStep::Rename:
      case CacheStep::Remove: pendingNames.push_back(e); break;
      case CacheStep::FlushDirectory:
        for (const CacheEvent& r : pendingNames) rename(r);
        pendingNames.clear();
        break;
    }
  }
  // The cut: what was flushed stays; the rest as `loss` says.
  if (loss != CutLoss::DropAll)
    for (const CacheEvent& r : pendingNames) rename(r);
  DiskFiles disk;
  for (auto& [name, f] : files) {
    std::optional<std::string> content = f.durable;
    if (loss == CutLoss::KeepAll) {
      if (content || f.created) content = f.cached;
    } else if (loss != CutLoss::DropAll) {
      if (!content && f.created) content = std::string();
      for (const CacheEvent& w : f.pending)
        if (content)
          Apply(&*content, SectorPart(w, loss == CutLoss::TornFirst).offset,
                SectorPart(w, loss == CutLoss::TornFirst).bytes);
    }
    if (content) disk[name] = *content;
  }
  return disk;
}

}  // namespace sim
