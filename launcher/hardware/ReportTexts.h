// What the hardware report shows for each probe's result code.
#pragma once

#include <string>

namespace zym {

inline const char* const kMenuVersionText = "2.60f";
inline const char* const kNotInstalledText = "Not Installed";
inline const char* const kNotDefinedText = "N/D";

std::string ProcessorText(int code);
std::string CoprocessorText(int code);
std::string VideoText(int code);
std::string FloppyTypeText(int code);  // 16 characters, code page 437
std::string FloppyStatusText(int code);

}  // namespace zym
