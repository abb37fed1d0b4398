#include "hardware/ReportTexts.h"

#include "files/MenuFiles.h"
#include "hardware/Probes.h"

namespace zym {

namespace {

constexpr const char* kUnknownText = "Unknow";

}  // namespace

std::string ProcessorText(int code) {
  switch (code) {
    case kCpu8088: return "8088";
    case kCpu80186: return "80186";
    case kCpu80286: return "80286";
    case kCpu80386: return "80386";
    case kCpu80486: return "80486";
    default: return kUnknownText;
  }
}

// A 387-class unit beside an 80486 answers the processor class 4, which
// has no text of its own.
std::string CoprocessorText(int code) {
  switch (code) {
    case kFpuNone: return "Absent";
    case kFpu8087: return "8087";
    case kFpu80287: return "80287";
    case kFpu80387: return "80387";
    default: return kUnknownText;
  }
}

// Codes without a text of their own (no adapter, the Hercules family)
// show their number.
std::string VideoText(int code) {
  switch (code) {
    case kVideoMonochrome:
    case kVideoEga: return "EGA";
    case kVideoMcga: return "MCGA";
    case kVideoVga: return "VGA";
    default: return FormatNumber(code);
  }
}

// 0xAC and 0xAB are the one-quarter and one-half signs of code page 437.
std::string FloppyTypeText(int code) {
  switch (code) {
    case kFloppyNone: return "Not Installed";
    case kFloppy360: return "(5\xAC) 360  Kbytes";
    case kFloppy1200: return "(5\xAC) 1.2  Mbytes";
    case kFloppy720: return "(3\xAB) 720  Kbytes";
    case kFloppy1440: return "(3\xAB) 1.44 Kbytes";
    default: return FormatNumber(code);
  }
}

std::string FloppyStatusText(int code) {
  switch (code) {
    case kDiskReady: return "Drive Ready";
    case kDiskBadCommand: return "Not Disponible";
    case kDiskAddressMarkNotFound: return "Not Formated";
    case kDiskWriteProtected: return "Write Protect";
    case kDiskTimeOut: return "Not Disk in Drive";
    default: return FormatNumber(code);
  }
}

}  // namespace zym
