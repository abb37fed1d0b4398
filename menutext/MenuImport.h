// The menu's files from its TOML text, checked whole before anything is
// built from it.
#pragma once

#include <string>
#include <vector>

#include "menutext/MenuImage.h"

namespace zym::menutext {

struct ImportResult {
  MenuImage image;
  // "NAME:LINE:COLUMN: what is wrong", in the order found.
  std::vector<std::string> errors;
  // Where the first password written in clear stands ("NAME:LINE:COLUMN"),
  // or "" when the text holds none.
  std::string clearPassword;
};

// True, with the image, when the whole text is valid. On any error the
// image is empty and nothing has been hashed. Clear passwords are hashed
// here (RunTimeError when the hash has no memory).
bool ImportMenu(const std::string& text, const std::string& sourceName, ImportResult* result);

}  // namespace zym::menutext
