// The screens maintenance shows besides its menu: the prompt dialogs above
// an entry box, the list screen a group or program is picked on, and the
// "Modifying a Program" dialog. They only draw; the callers run the input.
#pragma once

#include "toolkit/EntryPanel.h"

namespace zym {

enum class PromptDialog {
  NewGroupName,
  RenameGroup,
  ProgramTitle,
  HardDrive,
  Directory,
  Command,
};

// The entry field that follows a prompt dialog, inside its entry box
// (kEntryRow, kEntryColumn).
constexpr int kEntryLength = 21;

// The program-title dialog hides and shows the cursor itself; every other
// one draws with the cursor as the caller left it (hidden).
void DrawPromptDialog(PromptDialog dialog);

// Sixteen buttons with red lamps in two columns, "Cancel" green.
void DrawSelectionScreen();

// Hides the cursor, draws the eight buttons and seven value boxes, shows it.
void DrawModifyProgramDialog();

}  // namespace zym
