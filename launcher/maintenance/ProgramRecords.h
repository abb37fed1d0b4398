// The program records maintenance writes: a new program's 93 characters,
// one field changed in place, a deleted slot.
#pragma once

#include <string>

#include "files/MenuFiles.h"

namespace zym {

// Free unless position 22 is "1"; an empty record is free.
bool IsUsedProgramRecord(const std::string& record);

// title + "1" + drive + directory + command + "00-00-0000" + password slot
// + one blank + "00000000"; every field padded to its width.
std::string NewProgramRecord(const std::string& title, const std::string& drive,
                             const std::string& directory, const std::string& command,
                             const std::string& passwordSlot);

enum class ProgramField { Title, Drive, Directory, Command, Password };

// Where each field maintenance changes lies in the record.
FieldSpan SpanOf(ProgramField field);

// The stored record with one field replaced (a title also sets the in-use
// flag to "1"); every other position, 85 onwards included, as stored. In a
// record cut short, the positions before the field are padded with blanks and
// nothing is added after it.
std::string WithProgramField(const std::string& stored, ProgramField field,
                             const std::string& value);

// Positions 1-21 blank, 22 "0", 23-80 blank; 81 onwards as stored.
std::string DeletedProgramRecord(const std::string& stored);

// The password slot for a typed password: eight blanks (no password) when
// nothing was typed, otherwise its stored form.
std::string PasswordSlotFor(const std::string& typed);

// Shows the password panel, takes a password and returns its slot; the
// typed text is wiped.
std::string TypePasswordSlot();

// One "*" for each byte of the slot up to its last non-blank byte, as much
// of the slot as the record holds; nothing for blanks. (A slot cut short is
// still guarded: IsGuardedSlot.)
std::string PasswordAsterisks(const std::string& slot);

}  // namespace zym
