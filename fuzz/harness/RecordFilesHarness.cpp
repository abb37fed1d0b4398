// The record layer reading arbitrary bytes as a record file.
#include <cstdlib>
#include <string>

#include "core/Flow.h"
#include "files/MenuFiles.h"
#include "files/RecordFile.h"
#include "fuzz/harness/ByteReader.h"
#include "fuzz/harness/Harness.h"
#include "fuzz/harness/ScratchDrive.h"
#include "platform/Machine.h"
#include "platform/sim/SimMachine.h"

namespace fuzzing {
namespace {

// Lays the input down as one of four record files and checks the record layer against it inside a
// simulated run. RecordFilesOneInput picks the kind, keeps the bytes in g_bytes and writes them to
// the scratch drive before RunScenario gets ReadEveryRecord. That function compares each record
// with what Expected works out from g_bytes alone, then writes the texts back and reads them
// again, and last tries one that is too long.
struct RecordKind {
  const char* name;
  int length;
};
constexpr RecordKind kKinds[] = {{"ZYMMENU.DAT", zym::kGroupDirectoryRecordLength},
                                 {"ZYMMENU.MN7", zym::kGroupFileRecordLength},
                                 {"ZYMMENU.CFG", zym::kSettingsRecordLength},
                                 {"Memory.zym", zym::kLastGroupRecordLength}};
constexpr std::size_t kLengthWord_bytes = 2;

// ReadEveryRecord takes no arguments, so the kind and the bytes reach it through these globals,
// set before each run.
const RecordKind* g_kind = nullptr;
std::string g_bytes;

// Record n as the bytes say it should read: zeros past the end of the
// file, a length word cut at the record's end.
std::string Expected(std::size_t n, std::size_t length) {
  std::string record(length, '\0');
  std::size_t start = (n - 1) * length;
  if (start < g_bytes.size())
    record.replace(0, std::min(length, g_bytes.size() - start), g_bytes, start, length);
  // The low byte comes first: 05 01 is 5 + 256 = 261, which the next line cuts to length - 2.
  std::size_t text = static_cast<unsigned char>(record[0]) |
                     (static_cast<std::size_t>(static_cast<unsigned char>(record[1])) << 8);
  return record.substr(kLengthWord_bytes, std::min(text, length - kLengthWord_bytes));
}

int ReadEveryRecord() {
  const std::size_t length = static_cast<std::size_t>(g_kind->length);
  // Goes past the end on purpose: 25 bytes at length 10 would give 4 records, the third half
  // filled and the fourth all zeros.
  const int records = static_cast<int>(g_bytes.size() / length) + 2;
  try {
    zym::RecordFile file =
        zym::OpenRecordFile(std::string("c:\\zym\\menu\\") + g_kind->name, g_kind->length);
    for (int n = 1; n <= records; ++n) {
      std::string text = zym::ReadRecordText(file, n);
      if (text != Expected(static_cast<std::size_t>(n), length))
        Broken("record " + std::to_string(n) + " reads wrong");
      // What the screens make of the fields of any record.
      zym::ParseNumber(text);
      zym::ParseNumber(zym::FieldText(text, zym::kInUseField));
      zym::LaunchCount(text);
      zym::PaddedField(text, zym::kNameField);
    }
    // A pass of its own, because Expected describes the file only as it was before the first
    // write.
    for (int n = 1; n <= records; ++n) {
      std::string text = zym::ReadRecordText(file, n);
      zym::WriteRecordText(file, n, text);
      if (zym::ReadRecordText(file, n) != text) Broken("record " + std::to_string(n) + " changed");
    }
    try {
      // One byte more than the length - 2 that fit beside the length word.
      zym::WriteRecordText(file, records, std::string(length - 1, 'x'));
      Broken("an overlong text was written");
    } catch (const zym::RunTimeError& e) {
      if (e.code != zym::kErrorBadRecordLength)
        Broken("an overlong text gave " + std::to_string(e.code));
    }
    zym::CloseRecordFile(&file);
  } catch (const zym::RunTimeError& e) {
    Broken("run-time error " + std::to_string(e.code) + " on a readable file");
  }
  machine::DosEndProgram();
  return 0;
}

}  // namespace

void RecordFilesOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchDrive c("C");
  ByteReader in{data, size};
  g_kind = &kKinds[in.Below(4)];
  g_bytes = in.Rest();
  c.FreshMenu();
  c.Write(std::string("ZYM/MENU/") + g_kind->name, g_bytes);
  sim::Options options;
  options.driveC = c.root;
  options.driveD = "none";
  sim::Result r = sim::RunScenario(options, "", &ReadEveryRecord);
  if (r.status != 0) Broken("status " + std::to_string(r.status) + ": " + r.error);
}

}  // namespace fuzzing
