// PLACEHOLDER: replaced when this screen is built.
#include "input/TextEntry.h"
namespace zym {
void EnterNewText(int length, int, int, std::string& text) { text.assign(length, ' '); }
void EditText(int, int, int, std::string&) {}
void EnterSecretText(int length, int, int, std::string& text) { text.assign(length, ' '); }
}  // namespace zym
