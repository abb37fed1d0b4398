// The menu's files from its TOML text, checked whole before anything is
// built from it.
#pragma once

#include <string>
#include <vector>

#include "menutext/MenuImage.h"

namespace zym::menutext {

struct ImportResult {
  MenuImage image;
  // "NAME:LINE:COLUMN: what is wrong", in line order.
  std::vector<std::string> errors;
  // Where each password written in clear stands ("NAME:LINE:COLUMN"), in
  // the file's order.
  std::vector<std::string> clearPasswords;
};

// True, with the image, when the whole text is valid. On any error the
// image is empty and nothing has been hashed. Clear passwords are hashed
// here (RunTimeError when the hash has no memory).
bool ImportMenu(const std::string& text, const std::string& sourceName, ImportResult* result);

}  // namespace zym::menutext
