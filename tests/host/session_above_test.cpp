// The host machine asks the session above it for what only the session
// knows: the DOS shell's command lines and its shell go up, the launcher's
// drives are the session's own table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Machine.h"
#include "platform/host/HostDrives.h"
#include "platform/host/HostState.h"
#include "platform/host/SessionAbove.h"

namespace machine::host {
namespace {

constexpr int kDriveD = kDriveC + 1;

TEST(SessionAbove, TheDosShellsLinesAndItsShellGoUpToTheSession) {
  std::vector<std::string> asked;
  SessionAbove above;
  above.runCommand = [&](const std::string& line) { asked.push_back("run " + line); };
  above.startShell = [&](const ShellBanner& banner) {
    asked.push_back("shell " + banner.text + " in " + std::to_string(banner.ansiColour));
  };
  UseSessionAbove(above);
  // Light red on the PC is the ANSI bright red.
  State().lastTextLine = {"Enter EXIT to return", 12};
  ::testing::internal::CaptureStdout();
  DosRunCommand("MODE CO80");
  DosStartShell();
  DosRunCommand("CD\\ZYM\\MENU");
  ::testing::internal::GetCapturedStdout();
  UseSessionAbove({});
  EXPECT_EQ(asked, (std::vector<std::string>{"run MODE CO80", "shell Enter EXIT to return in 9",
                                             "run CD\\ZYM\\MENU"}));
}

TEST(SessionAbove, TheLaunchersDriveChangeIsMadeInTheSessionsTable) {
  DosDriveTable session;
  session.Drive(kDriveC).present = true;
  session.Drive(kDriveD).present = true;
  UseDrives(&session);
  DosSetDefaultDrive(kDriveD);
  UseDrives(nullptr);
  EXPECT_EQ(session.current, kDriveD);
  EXPECT_NE(&Drives(), &session);
}

}  // namespace
}  // namespace machine::host
