/*
 * Turns an errno value into a message by scanning a small table of language keys, where several
 * values may share one key. A value outside the table falls back to a general text with its
 * number.
 */
#include "SrcBA/SystemErrors.h"

#include "SrcBA/LanguageTable.h"

#include <cerrno>
#include <cstring>

namespace {

struct TErrorKey {
    int Errno;
    const char *Key;
};

const TErrorKey kErrorKeys[] = {
    {EACCES, "SysErr_Access"},       {EPERM, "SysErr_Access"},        {EROFS, "SysErr_ReadOnlyDisk"},
    {ENOSPC, "SysErr_DiskFull"},     {EDQUOT, "SysErr_DiskFull"},     {ENOENT, "SysErr_NoFolder"},
    {ENOTDIR, "SysErr_NoFolder"},    {EISDIR, "SysErr_IsFolder"},     {ENAMETOOLONG, "SysErr_NameTooLong"},
    {EIO, "SysErr_InputOutput"},     {EBUSY, "SysErr_Busy"},          {ETXTBSY, "SysErr_Busy"},
    {EMFILE, "SysErr_TooManyFiles"}, {ENFILE, "SysErr_TooManyFiles"}, {EFBIG, "SysErr_FileTooLarge"},
    {ENOMEM, "SysErr_NoMemory"},     {ELOOP, "SysErr_LinkLoop"},      {ESTALE, "SysErr_Stale"},
    {EAGAIN, "SysErr_TryAgain"},
};

} // namespace

std::string SystemErrorText(int errnoValue)
{
    // Copied before the language lookups, since strerror may reuse its buffer in a later call.
    // ENOSPC, for example, gives the SysErr_DiskFull text followed by this part.
    const std::string system = " (" + std::string(std::strerror(errnoValue)) + ")";
    for (const TErrorKey &e : kErrorKeys)
        if (e.Errno == errnoValue)
            return GetLngText(e.Key) + system;
    return GetLngText("SysErr_Other") + " " + std::to_string(errnoValue) + system;
}
