// The three fixed-width text entry fields through which all typed input
// passes. Each returns on Enter; there is no way to cancel.
#pragma once

#include <string>

namespace zym {

// `text` comes back as exactly `length` characters, typed ones first.
void EnterNewText(int length, int row, int column, std::string& text);
// Changes `text` in place; its length does not change.
void EditText(int length, int row, int column, std::string& text);
// Like EnterNewText, every cell shown as "*".
void EnterSecretText(int length, int row, int column, std::string& text);

}  // namespace zym
