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

// What a path names, through links: a regular file, something else that no project
// can be (a folder, a named pipe, a socket, a device), nothing, a symbolic link that
// leads nowhere (or in a circle), or a path that a folder's permissions keep this user from.
enum class PathKind { File, Folder, Fifo, Socket, Device, Missing, DanglingLink, Unreachable };
PathKind KindOfPath(const std::string &path);
// The text a symbolic link holds ("" for anything else).
std::string LinkText(const std::string &path);

// The size of a regular file (through a link, the linked one), -1 for anything else.
long long FileSizeOf(const std::string &path);
// The names (hard links) a file has, 0 when it does not exist.
int HardLinkCount(const std::string &path);

// Anything but a regular file (a folder, a FIFO, a device) is Unreadable, found so
// before it is opened, so that no reader waits for a writer that never comes.
enum class ReadResult { Ok, Missing, Unreadable };
ReadResult ReadWholeFile(const std::string &path, std::string &content);
// At most maxBytes from the start of the file.
ReadResult ReadFileHead(const std::string &path, size_t maxBytes, std::string &content);

// Replacing the file by rename would change more than its text: HardLinked, it has
// further names (hard links) that would keep the old text; Refused, this process may
// not give the new file its owner and group. NotAFile: the path names something other
// than a regular file (KindOfPath says what), which is never replaced; DanglingLink: a
// symbolic link that leads nowhere; FolderNotWritable: the folder's permissions forbid
// this user to make a file in it.
enum class WriteFailure { None, Failed, Refused, HardLinked, NotAFile, DanglingLink, FolderNotWritable };

// Durable: the file is synced before the rename and its folder after it, so that the
// new file survives a power loss. Replaced: the file is only ever replaced whole, for a
// file that is made again when it is lost (a report in the temporary folder).
enum class WriteDurability { Durable, Replaced };

// Keeps the mode, owner and group of an existing file; a new file gets 0666 minus the
// umask. Through a symbolic link the linked file is replaced and the link stays (a
// link that leads nowhere is a failure). On any failure the old file is untouched, the
// temporary file removed, `error` (when given) says why and `failure` what kind;
// after a Failed write errno holds the cause, for a message in the user's language.
// The temporary file "<name>.tmpXXXXXX" (the name cut where that would pass the
// folder's name limit) is locked while it is written, so that another writer's
// clean-up leaves it alone.
bool WriteFileAtomic(const std::string &path, std::string_view content, std::string *error = nullptr,
                     WriteFailure *failure = nullptr, WriteDurability durability = WriteDurability::Durable);

// Removes the temporary files that interrupted writes of path left beside it (beside
// the linked file, for a link): regular files of exactly the pattern above that no
// live writer holds and that are older than any write takes, nothing else.
void RemoveLeftoverTemporaryFiles(const std::string &path);
// How old a temporary file must be before the clean-up takes it for a leftover.
inline constexpr int kLeftoverAgeSeconds = 600;

// What a file was when it was read or written: enough to tell later whether
// someone else has replaced or changed it since.
struct TFileStamp {
    bool Exists = false;
    long long Size = 0;
    unsigned long long Hash = 0; // of the bytes read or written
};
// The stamp of the file at path whose bytes (as read or just written) are content.
TFileStamp FileStampOf(const std::string &path, std::string_view content);
// Whether the file at path still holds what the stamp was taken of: a file of the same
// size is read and its bytes compared by hash, since a replacement may keep size and
// time; a touched file with the same bytes is unchanged. A file that has gone, or a
// stamp of no file, counts as unchanged: writing it loses nothing.
bool FileChangedSince(const std::string &path, const TFileStamp &stamp);
// The hash the stamps use (64-bit FNV-1a).
unsigned long long ContentHash(std::string_view content);

// Test seam: WriteFileAtomic asks the hook before each of its system calls. A
// non-zero answer is an errno value the call then fails with, without running (a
// close still releases the descriptor). For Write, lowering `bytes` makes that call
// write only so many bytes. An empty hook removes it.
enum class FileWriteStep { Create, Write, Chown, Chmod, Sync, Close, Rename, SyncFolder };
using FileWriteHook = std::function<int(FileWriteStep step, std::size_t &bytes)>;
void SetFileWriteHook(FileWriteHook hook);

// Creates the folder and its parents with the given mode; true when it exists afterwards.
bool MakeFolders(const std::string &path, unsigned mode);
