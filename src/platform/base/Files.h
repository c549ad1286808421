#pragma once
// Whole-file reading and writing. Writing never destroys the previous file: the
// text goes into a temporary file in the same folder, is flushed and then renamed.
#include <cstddef>
#include <string>
#include <string_view>

bool FileExists(const std::string &path); // a regular file (or a link to one)
bool DirectoryExists(const std::string &path);
// An existing file (through a link, the linked one) whose permission bits forbid this
// user to write it; a file with no write bit at all counts even for the superuser.
bool FileIsReadOnly(const std::string &path);

enum class ReadResult { Ok, Missing, Unreadable };
ReadResult ReadWholeFile(const std::string &path, std::string &content);
// At most maxBytes from the start of the file.
ReadResult ReadFileHead(const std::string &path, size_t maxBytes, std::string &content);

// Keeps the mode of an existing file; a new file gets 0666 minus the umask.
// Through a symbolic link the linked file is replaced and the link stays (a link
// that leads nowhere is a failure). On any failure the old file is untouched, the
// temporary file removed, and `error` (when given) says why.
bool WriteFileAtomic(const std::string &path, std::string_view content, std::string *error = nullptr);

// Creates the folder and its parents with the given mode; true when it exists afterwards.
bool MakeFolders(const std::string &path, unsigned mode);
