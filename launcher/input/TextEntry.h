// The three fixed-width text entry fields through which all typed input
// passes. Each returns on Enter; there is no way to cancel.
#pragma once

#include <string>

namespace zym {

// What a field stores. A field whose text reaches the launch script (a
// program's directory and command) refuses with the bell the few bytes that
// would change what the script does (BreaksScriptLine): a line feed typed
// there would become a second command of the script.
enum class FieldBytes { Any, ScriptSafe };

// `text` comes back as exactly `length` characters, typed ones first.
void EnterNewText(int length, int row, int column, std::string& text,
                  FieldBytes bytes = FieldBytes::Any);
// Changes `text` in place; its length does not change.
void EditText(int length, int row, int column, std::string& text,
              FieldBytes bytes = FieldBytes::Any);
// Like EnterNewText, every cell shown as "*".
void EnterSecretText(int length, int row, int column, std::string& text);

}  // namespace zym
