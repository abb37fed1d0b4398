// Menus for the text-form tests: records as the launcher's writers leave
// them, and a drive to read and write them on.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "dos/DosPath.h"
#include "menutext/MenuImage.h"
#include "tests/support/MenuRecords.h"
#include "tests/support/ZymTest.h"

namespace menutext_test {

using zym::menutext::MenuImage;

std::string Record(int recordLength, const std::string& text);
// The file with the bytes `record` put at record n (from 1), grown as needed.
std::string SetRecord(std::string file, int recordLength, int n, const std::string& record);
// A program record after a launch on `date` (count = old count + 1).
std::string Launched(const std::string& text, const std::string& date);
// As "Delete a program" leaves it.
std::string Deleted(const std::string& text);

// The files of a first start: the built-in group, the six settings.
MenuImage InstalledMenu();

// A menu built by a random run of the launcher's writers, with an
// occasional damaged record among them when `damage`.
MenuImage RandomMenu(std::mt19937* random, bool damage);

// Export, then import: the files that come back.
MenuImage RoundTrip(const MenuImage& image);

machine::DosDriveTable DrivesOf(const zymtest::TempDrive& c);
MenuImage ReadDrive(const zymtest::TempDrive& c);

}  // namespace menutext_test
