#include "maintenance/ProgramRecords.h"

#include "files/MenuFiles.h"
#include "input/Passwords.h"
#include "maintenance/RecordFlags.h"
#include "platform/Machine.h"

namespace zym {
namespace {

inline const std::string kNeverLaunched = "00-00-0000";
inline const std::string kNoLaunches = "00000000";
// A deletion blanks positions 1 to 80, stopping short of the password's end.
constexpr FieldSpan kBlankedByDelete{1, 80};

}  // namespace

FieldSpan SpanOf(ProgramField field) {
  switch (field) {
    case ProgramField::Title: return kNameField;
    case ProgramField::Drive: return kDriveField;
    case ProgramField::Directory: return kDirectoryField;
    case ProgramField::Command: return kCommandField;
    case ProgramField::Password: return kPasswordField;
  }
  return kNameField;
}

bool IsUsedProgramRecord(const std::string& record) { return FlagIs(record, kFlagInUse); }

std::string NewProgramRecord(const std::string& title, const std::string& drive,
                             const std::string& directory, const std::string& command,
                             const std::string& passwordSlot) {
  return PadRight(title, kNameField.width) + kFlagInUse + PadRight(drive, kDriveField.width) +
         PadRight(directory, kDirectoryField.width) + PadRight(command, kCommandField.width) +
         kNeverLaunched + PadRight(passwordSlot, kPasswordField.width) + " " + kNoLaunches;
}

std::string WithProgramField(const std::string& stored, ProgramField field,
                             const std::string& value) {
  // What follows the field is kept exactly as stored, so a password slot cut
  // short stays cut short (and guarded) instead of turning into eight blanks.
  std::string changed = WithField(stored, SpanOf(field), value);
  if (field != ProgramField::Title) return changed;
  return WithField(changed, kInUseField, kFlagInUse);
}

std::string DeletedProgramRecord(const std::string& stored) {
  // A record shorter than 80 characters is blanked over all 80 so that its
  // flag reads "0".
  return WithField(WithField(stored, kBlankedByDelete, ""), kInUseField, kFlagFree);
}

std::string PasswordSlotFor(const std::string& typed) {
  if (typed == kNoPassword) return kNoPassword;
  return PasswordDigest(typed);
}

std::string TypePasswordSlot() {
  ShowPasswordPanel();
  std::string typed = TypePassword();
  std::string slot = PasswordSlotFor(typed);
  machine::WipeSecret(&typed);
  return slot;
}

std::string PasswordAsterisks(const std::string& slot) {
  std::size_t last = slot.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : std::string(last + 1, '*');
}

}  // namespace zym
