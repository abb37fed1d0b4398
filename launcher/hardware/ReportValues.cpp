#include "hardware/ReportValues.h"

#include "files/MenuFiles.h"
#include "hardware/NumberTemplate.h"
#include "hardware/Probes.h"
#include "hardware/ReportLayout.h"
#include "hardware/ReportTexts.h"
#include "platform/BiosServices.h"
#include "toolkit/Draw.h"

namespace zym {

namespace {

inline const char* const kDiskTemplate = "#,###,###,###";
inline const char* const kDosMemoryTemplate = "###,###";
inline const char* const kExtraMemoryTemplate = "##,###,###";
inline const char* const kDosVersionTemplate = "#.##";
constexpr std::uint64_t kBytesPerKilobyte = 1024;
constexpr int kFloppyA = 0;
constexpr int kFloppyB = 1;

// A formatted figure, then its caption right behind it.
void PutFigure(int row, int column, const std::string& figure, const char* caption) {
  PutText(kAttrBlue, row, column, figure);
  PutText(kAttrBlack, row, column + static_cast<int>(figure.size()), caption);
}

void WriteFloppy(ProbeCache& probes, int row, int drive) {
  PutText(kAttrBlue, row, kLeftValueColumn, FloppyTypeText(ProbeFloppyType(drive)));
  PutText(kAttrBlue, row, kRightValueColumn, FloppyStatusText(ProbeDriveStatus(probes, drive)));
}

void WriteHardDrive(int row, const std::string& letter) {
  if (ProbeDriveExists(letter) == kProbeNo) {
    PutText(kAttrBlue, row, kLeftValueColumn, kNotInstalledText);
    return;
  }
  std::uint64_t total_bytes = 0, free_bytes = 0;
  int error = kProbeNo;
  ProbeFreeSpace(letter, total_bytes, free_bytes, error);
  PutFigure(row, kLeftValueColumn, FormatSizeInField(kDiskTemplate, total_bytes), " Bytes total");
  PutFigure(row, kDriveFreeColumn, FormatSizeInField(kDiskTemplate, free_bytes), " Bytes free");
}

void WriteExtendedMemory(const ProbeCache& probes, bool present) {
  if (!present) {
    PutText(kAttrBlack, kXmsRow, kLeftLabelColumn, kXmsLabel);
    PutText(kAttrBlue, kXmsRow, kLeftValueColumn, kNotInstalledText);
    return;
  }
  PutText(kAttrBlack, kXmsRow, kLeftLabelColumn, kXmsPresentLabel);
  std::uint32_t largest_kb = 0, total_kb = 0;
  ProbeXmsFree(probes, largest_kb, total_kb);
  PutText(kAttrBlue, kXmsRow, kLeftValueColumn,
          FormatSizeInField(kExtraMemoryTemplate, largest_kb * kBytesPerKilobyte));
  PutText(kAttrBlue, kXmsRow, kExtraMemoryFreeColumn,
          FormatSizeInField(kExtraMemoryTemplate, total_kb * kBytesPerKilobyte));
}

void WriteExpandedMemory(bool present) {
  if (!present) {
    PutText(kAttrBlack, kEmsRow, kLeftLabelColumn, kEmsLabel);
    PutText(kAttrBlue, kEmsRow, kLeftValueColumn, kNotInstalledText);
    return;
  }
  PutText(kAttrBlack, kEmsRow, kLeftLabelColumn, kEmsPresentLabel);
  PutText(kAttrBlue, kEmsRow, kLeftValueColumn,
          FormatSizeInField(kExtraMemoryTemplate, ProbeEmsTotal()));
  PutText(kAttrBlue, kEmsRow, kExtraMemoryFreeColumn,
          FormatSizeInField(kExtraMemoryTemplate, ProbeEmsFree()));
}

}  // namespace

void WriteHardwareValues(ProbeCache& probes) {
  PutText(kAttrBlue, kProcessorRow, kLeftValueColumn, ProcessorText(ProbeCpu()));
  PutText(kAttrBlue, kProcessorRow, kRightValueColumn, CoprocessorText(ProbeFpu()));

  PutText(kAttrBlue, kVideoRow, kLeftValueColumn, VideoText(ProbeVideo(probes)));
  PutText(kAttrRed, kVideoRow, kRightValueColumn, kNotDefinedText);

  int parallel = 0, serial = 0, gamePort = 0;
  ProbeEquipment(parallel, serial, gamePort);
  PutText(kAttrBlue, kPortsRow, kLeftValueColumn, FormatNumber(parallel));
  PutText(kAttrBlue, kPortsRow, kRightValueColumn, FormatNumber(serial));

  WriteFloppy(probes, kFloppyARow, kFloppyA);
  WriteFloppy(probes, kFloppyBRow, kFloppyB);

  WriteHardDrive(kDriveCRow, "c");
  WriteHardDrive(kDriveDRow, "d");

  const std::uint64_t base_bytes = std::uint64_t(ProbeBaseMemory()) * kBytesPerKilobyte;
  PutText(kAttrBlue, kDosMemoryRow, kDosMemoryTotalColumn,
          FormatSizeInField(kDosMemoryTemplate, base_bytes));
  PutText(kAttrBlue, kDosMemoryRow, kDosMemoryFreeColumn,
          FormatSizeInField(kDosMemoryTemplate, machine::DosLargestFreeBlock()));

  const bool xms = ProbeXmsPresent(probes) == kProbeYes;
  const bool ems = ProbeEmsPresent() == kProbeYes;
  WriteExtendedMemory(probes, xms);
  WriteExpandedMemory(ems);

  int major = 0, minor = 0;
  ProbeDosVersion(major, minor);
  // 5.00 is 500; both parts are bytes of the answer, never negative.
  const auto version = static_cast<std::uint64_t>(major * 100 + minor);
  PutText(kAttrBlue, kVersionRow, kLeftValueColumn,
          FormatWithTemplate(kDosVersionTemplate, version));
  PutText(kAttrBlue, kVersionRow, kRightValueColumn, kMenuVersionText);
}

}  // namespace zym
