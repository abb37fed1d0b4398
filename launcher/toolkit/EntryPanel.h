// The panel every typed answer is given in: the work area cleared, a
// message strip above an entry box. The password panel and the
// maintenance prompts share it.
#pragma once

namespace zym {

// The entry field's place inside the entry box.
constexpr int kEntryRow = 27;
constexpr int kEntryColumn = 28;

// Draws the panel without text; the caller writes its message.
void DrawEntryPanel();

}  // namespace zym
