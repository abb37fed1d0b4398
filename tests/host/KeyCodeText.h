// A DOS key code as the X11 keyboard's test programs print it: its bytes
// in hex, joined by "." (Alt+X is "00.2d").
#pragma once

#include <cstdio>
#include <string>

namespace machine::host {

inline std::string KeyCodeText(const std::string& key) {
  std::string text;
  char byte[4];
  for (char c : key) {
    std::snprintf(byte, sizeof byte, text.empty() ? "%02x" : ".%02x",
                  static_cast<unsigned char>(c));
    text += byte;
  }
  return text;
}

}  // namespace machine::host
