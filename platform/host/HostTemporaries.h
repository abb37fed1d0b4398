// The temporary files of the text files being written, by host path, kept
// where a signal handler may read them at any moment: fixed arrays that no
// destructor frees, each entry marked in use only once its path is whole.
// Only the thread that runs the launcher writes them.
#pragma once

namespace machine::host {

// Entry `handle` (a file handle, 0 .. kMaxOpenFiles - 1) names `path`. A
// path too long for an entry is not noted; none the kernel takes is.
void NoteTemporary(int handle, const char* path);
void ForgetTemporary(int handle);
void ForgetAllTemporaries();

// Unlinks every temporary noted. Async-signal-safe; a name noted whose
// file is already renamed or gone is no harm (each name is the process's
// own and never used twice).
void RemoveNotedTemporaries();

}  // namespace machine::host
