// A program line that means the same to every shell: words of ordinary
// characters parted by blanks, the first of them naming a program. Such a
// line can be started without a shell in between.
#pragma once

#include <string>
#include <vector>

namespace zym::interpreter {

// The words of `commandLine` (UTF-8) when nothing in it is the shell's own:
// no quoting, expansion, redirection, list or pipeline, no glob, comment,
// brace, history or job character, no leading assignment, and a first word
// that is no keyword or built-in of sh, dash or bash. Empty otherwise (and
// for a line of blanks).
std::vector<std::string> PlainCommandWords(const std::string& commandLine);

}  // namespace zym::interpreter
