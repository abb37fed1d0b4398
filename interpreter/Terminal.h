// The terminal the interpreter runs on.
#pragma once

namespace zym::interpreter {

// MODE CO80: the 80-column colour text screen, cleared, default colours.
void ResetTerminal();

// How long the user has to read what a failing program line said.
constexpr int kReadFailureWait_s = 30;

// When standard input is a terminal: asks for a key and waits for one, at
// most kReadFailureWait_s. Otherwise returns at once.
void WaitForKeyAfterFailure();

}  // namespace zym::interpreter
