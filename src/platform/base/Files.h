#pragma once
// Whole-file reading and writing. Writing never destroys the previous file: the
// text goes into a temporary file in the same folder, is flushed and then renamed.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

bool FileExists(const std::string &path); // a regular file (or a link to one)
bool DirectoryExists(const std::string &path);
// An existing file (through a link, the linked one) whose permission bits forbid this
// user to write it; a file with no write bit at all counts even for the superuser.
bool FileIsReadOnly(const std::string &path);

// Anything but a regular file (a folder, a FIFO, a device) is Unreadable, found so
// before it is opened, so that no reader waits for a writer that never comes.
enum class ReadResult { Ok, Missing, Unreadable };
ReadResult ReadWholeFile(const std::string &path, std::string &content);
// At most maxBytes from the start of the file.
ReadResult ReadFileHead(const std::string &path, size_t maxBytes, std::string &content);

// Refused: replacing the file by rename would change more than its text, because it
// has other hard links or because this process may not give the new file its owner
// and group.
enum class WriteFailure { None, Failed, Refused };

// Keeps the mode, owner and group of an existing file; a new file gets 0666 minus the
// umask. Through a symbolic link the linked file is replaced and the link stays (a
// link that leads nowhere is a failure). The folder is synced after the rename, so
// the new file survives a power loss. On any failure the old file is untouched, the
// temporary file removed, `error` (when given) says why and `failure` what kind.
bool WriteFileAtomic(const std::string &path, std::string_view content, std::string *error = nullptr,
                     WriteFailure *failure = nullptr);

// Removes the temporary files "<name>.tmpXXXXXX" that interrupted writes of path left
// beside it (beside the linked file, for a link): regular files of exactly that
// pattern, nothing else.
void RemoveLeftoverTemporaryFiles(const std::string &path);

// Test seam: WriteFileAtomic asks the hook before each of its system calls. A
// non-zero answer is an errno value the call then fails with, without running (a
// close still releases the descriptor). For Write, lowering `bytes` makes that call
// write only so many bytes. An empty hook removes it.
enum class FileWriteStep { Create, Write, Chown, Chmod, Sync, Close, Rename, SyncFolder };
using FileWriteHook = std::function<int(FileWriteStep step, std::size_t &bytes)>;
void SetFileWriteHook(FileWriteHook hook);

// Creates the folder and its parents with the given mode; true when it exists afterwards.
bool MakeFolders(const std::string &path, unsigned mode);
