#include "maintenance/ProgramRecords.h"

#include <algorithm>

#include "files/MenuFiles.h"
#include "input/Passwords.h"
#include "maintenance/RecordFlags.h"
#include "platform/Machine.h"

namespace zym {
namespace {

inline const std::string kNeverLaunched = "00-00-0000";
inline const std::string kNoLaunches = "00000000";
constexpr int kDeletedThrough = 80;  // stops short of the password's end

struct StoredField {
  int from;
  int to;
};

// The fields maintenance changes one at a time.
constexpr StoredField kTitleAndFlag{kNamePos, kInUsePos};
constexpr StoredField kDriveField{kDrivePos, kDrivePos + kDriveWidth - 1};
constexpr StoredField kDirectoryField{kDirectoryPos, kDirectoryPos + kDirectoryWidth - 1};
constexpr StoredField kCommandField{kProgramPos, kProgramPos + kProgramWidth - 1};
constexpr StoredField kPasswordField{kPasswordPos, kPasswordPos + kPasswordWidth - 1};

constexpr std::size_t Width(StoredField f) { return static_cast<std::size_t>(f.to - f.from + 1); }

StoredField FieldOf(ProgramField field) {
  switch (field) {
    case ProgramField::Title: return kTitleAndFlag;
    case ProgramField::Drive: return kDriveField;
    case ProgramField::Directory: return kDirectoryField;
    case ProgramField::Command: return kCommandField;
    case ProgramField::Password: return kPasswordField;
  }
  return kTitleAndFlag;
}

std::string Tail(const std::string& stored, int fromPos) {
  auto start = static_cast<std::size_t>(fromPos - 1);
  return stored.size() > start ? stored.substr(start) : std::string();
}

}  // namespace

bool IsUsedProgramRecord(const std::string& record) {
  return FlagIs(record, kFlagInUse);
}

std::string NewProgramRecord(const std::string& title, const std::string& drive,
                             const std::string& directory, const std::string& command,
                             const std::string& passwordSlot) {
  return PadRight(title, kNameWidth) + kFlagInUse + PadRight(drive, kDriveWidth) +
         PadRight(directory, kDirectoryWidth) + PadRight(command, kProgramWidth) +
         kNeverLaunched + PadRight(passwordSlot, kPasswordWidth) + " " + kNoLaunches;
}

std::string WithProgramField(const std::string& stored, ProgramField field,
                             const std::string& value) {
  StoredField changed = FieldOf(field);
  std::string replacement = field == ProgramField::Title
                                ? PadRight(value, kNameWidth) + kFlagInUse
                                : value;
  // A damaged record's short fields before the changed one are padded with
  // blanks so that it lands at its own positions; what follows it is kept
  // exactly as stored, so a password slot cut short stays cut short (and
  // guarded) instead of turning into eight blanks.
  auto start = static_cast<std::size_t>(changed.from - 1);
  return PadRight(stored.substr(0, std::min(start, stored.size())), start) +
         PadRight(replacement, Width(changed)) + Tail(stored, changed.to + 1);
}

std::string DeletedProgramRecord(const std::string& stored) {
  // A record shorter than 80 characters is blanked over all 80 so that its
  // flag reads "0".
  std::string cleared = std::string(kNameWidth, ' ') + kFlagFree;
  cleared.resize(kDeletedThrough, ' ');
  return cleared + Tail(stored, kDeletedThrough + 1);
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
  // A slot cut short is guarded: it shows as a whole password.
  if (slot.size() < kPasswordWidth) return std::string(kPasswordWidth, '*');
  std::size_t last = slot.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : std::string(last + 1, '*');
}

}  // namespace zym
