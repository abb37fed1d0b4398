// The terminal the interpreter runs on.
#pragma once

namespace zym::interpreter {

// MODE CO80: the 80-column colour text screen, cleared, default colours.
void ResetTerminal();

}  // namespace zym::interpreter
