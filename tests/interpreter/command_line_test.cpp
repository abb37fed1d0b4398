/*
 * Checks ParseCommandLine against a table of lines, each with the kind, text and argument it must
 * give. One loop parses the rows and quotes the line in each message, so a failing row can be
 * found.
 */
#include "interpreter/CommandLine.h"

#include <gtest/gtest.h>

namespace zym::interpreter {
namespace {

// The text is the line without a leading @ and trailing blanks. The argument is in upper case for
// a drive or mode ("d:" gives "D") but as typed for CD ("games").
struct Case {
  std::string line;
  CommandKind kind;
  std::string text;
  std::string argument;
};

TEST(ParseCommandLine, ReadsEachKindOfLine) {
  const std::string field21 = "WORK" + std::string(17, ' ');
  const Case cases[] = {
      {"", CommandKind::Nothing, "", ""},
      {"     ", CommandKind::Nothing, "", ""},
      {"REM a remark", CommandKind::Nothing, "REM a remark", ""},
      {"C:", CommandKind::SelectDrive, "C:", "C"},
      {"d:  ", CommandKind::SelectDrive, "d:", "D"},
      {"CD\\" + field21, CommandKind::ChangeDirectory, "CD\\WORK", "\\WORK"},
      {"CD\\" + std::string(21, ' '), CommandKind::ChangeDirectory, "CD\\", "\\"},
      {"cd games", CommandKind::ChangeDirectory, "cd games", "games"},
      {"CD..", CommandKind::ChangeDirectory, "CD..", ".."},
      {"CD", CommandKind::ChangeDirectory, "CD", ""},
      {"CD\\ZYM\\MENU", CommandKind::ChangeDirectory, "CD\\ZYM\\MENU", "\\ZYM\\MENU"},
      {"ZYMSHELL", CommandKind::StartLauncher, "ZYMSHELL", ""},
      {"zymshell ", CommandKind::StartLauncher, "zymshell", ""},
      {"ZYMMENU", CommandKind::RestartScript, "ZYMMENU", ""},
      {"MODE CO80", CommandKind::SetMode, "MODE CO80", "CO80"},
      {"mode co80", CommandKind::SetMode, "mode co80", "CO80"},
      {"touch marker.txt     ", CommandKind::Program, "touch marker.txt", ""},
      {"CDPLAYER", CommandKind::Program, "CDPLAYER", ""},
      {"@ECHO hello", CommandKind::Program, "ECHO hello", ""},
      {"@ECHO OFF", CommandKind::Nothing, "ECHO OFF", ""},
      {"echo on  ", CommandKind::Nothing, "echo on", ""},
      {"ECHO OFFICE", CommandKind::Program, "ECHO OFFICE", ""},
      {"ECHOOFF", CommandKind::Program, "ECHOOFF", ""},
      {"ZYMSHELLX", CommandKind::Program, "ZYMSHELLX", ""},
  };
  for (const Case& c : cases) {
    Command parsed = ParseCommandLine(c.line);
    EXPECT_EQ(parsed.kind, c.kind) << "line \"" << c.line << "\"";
    EXPECT_EQ(parsed.text, c.text) << "line \"" << c.line << "\"";
    EXPECT_EQ(parsed.argument, c.argument) << "line \"" << c.line << "\"";
  }
}

}  // namespace
}  // namespace zym::interpreter
