// zymmenu --import with arbitrary bytes as the menu's text file.
#include <iostream>
#include <sstream>
#include <string>

#include "core/Flow.h"
#include "fuzz/harness/Harness.h"
#include "fuzz/harness/ScratchDrive.h"
#include "interpreter/Drives.h"
#include "interpreter/InitialFiles.h"
#include "menutext/MenuCommands.h"
#include "menutext/MenuExport.h"
#include "menutext/MenuImage.h"
#include "menutext/MenuImport.h"

namespace fuzzing {
namespace {

using namespace zym::menutext;

// Imports one fuzz input twice and checks that both ways agree: ImportMenu first parses the bytes
// in memory, then ImportCommand takes the same bytes from menu.toml on a scratch drive. The
// verdict and image of the first pass decide what the drive must hold after the second.
// ReadScratch supplies the menu as it stands before and after the command. A valid image must also
// survive an export and another import.
MenuImage ReadScratch(const machine::DosDriveTable& drives) {
  MenuImage image;
  std::string cut;
  if (ReadMenuImage(drives, kMenuDirectoryPath, &image, &cut) != machine::kOk)
    Broken("the scratch menu cannot be read");
  return image;
}

}  // namespace

void MenuImportOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchDrive c("C");
  std::string menu = c.FreshMenu();
  c.Write("ZYM/MENU/ZYMMENU.DAT", zym::interpreter::InitialGroupDirectory());
  c.Write("ZYM/MENU/ZYMMENU.CFG", zym::interpreter::InitialSettings());
  std::string text(reinterpret_cast<const char*>(data), size);
  c.Write("menu.toml", text);
  machine::DosDriveTable drives = zym::interpreter::DriveTableFor({c.root, ""});
  // Taken before the command runs, as the state a refused import has to leave untouched.
  MenuImage installed = ReadScratch(drives);

  ImportResult result;
  bool valid = false;
  try {
    valid = ImportMenu(text, "menu.toml", &result);
  } catch (const zym::RunTimeError& e) {
    Broken("a run-time error " + std::to_string(e.code) + " while importing");
  }
  if (!valid) {
    if (result.errors.empty()) Broken("refused without a message");
    // Each message has to start with the file's name and a colon; only the last, told apart by its
    // address, may be a "... and " line instead.
    for (const std::string& error : result.errors)
      if (error.rfind("menu.toml:", 0) != 0 &&
          !(&error == &result.errors.back() && error.rfind("... and ", 0) == 0))
        Broken("a message without its place: " + error);
  }

  // The command itself: on a refusal nothing of the drive changes; on
  // success the drive holds what the text says.
  std::ostringstream quiet;
  // The old buffers are kept and put back before the function returns, since quiet is a local and
  // the streams would otherwise point at a destroyed buffer.
  std::streambuf* err = std::cerr.rdbuf(quiet.rdbuf());
  std::streambuf* out = std::cout.rdbuf(quiet.rdbuf());
  int status = ImportCommand(drives, c.root + "/menu.toml", 0);
  std::cerr.rdbuf(err);
  std::cout.rdbuf(out);
  MenuImage now = ReadScratch(drives);
  if (!valid) {
    if (status != kInvalidMenuStatus) Broken("an invalid text was taken");
    if (now.files != installed.files) Broken("an invalid text changed the menu");
    return;
  }
  if (status != 0) Broken("a valid text was refused: " + quiet.str());
  if (now.files != result.image.files) Broken("the menu is not what the text says");
  // Whatever an import builds exports to a text that imports again.
  ImportResult again;
  if (!ImportMenu(ExportMenu(result.image), "export.toml", &again))
    Broken("the export of an imported menu is refused: " + again.errors.front());
}

}  // namespace fuzzing
