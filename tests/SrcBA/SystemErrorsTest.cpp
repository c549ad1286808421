/*
 * Turns errno values into user texts and checks their parts in three languages. A table pairs each
 * errno with a text key; the loop compares against the language table, and two sentences are then
 * compared literally. The language file must be loaded first, and the shared LanguageIndex is left
 * at 1.
 */
#include "SrcBA/SystemErrors.h"

#include "SrcBA/LanguageTable.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Each common cause is said by its own text in every language, with the system's
// wording behind it in parentheses; any other by its number.
TEST(SystemErrors, EachCauseIsSaidInTheUsersLanguageWithTheSystemsWordingBehind)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    // Several causes may share a key, as EACCES and EPERM do. E2BIG stands for the causes without
    // a text of their own.
    const struct {
        int Errno;
        const char *Key;
    } cases[] = {
        {EACCES, "SysErr_Access"},      {EPERM, "SysErr_Access"},        {EROFS, "SysErr_ReadOnlyDisk"},
        {ENOSPC, "SysErr_DiskFull"},    {EDQUOT, "SysErr_DiskFull"},     {ENOENT, "SysErr_NoFolder"},
        {EISDIR, "SysErr_IsFolder"},    {EIO, "SysErr_InputOutput"},     {ENAMETOOLONG, "SysErr_NameTooLong"},
        {EFBIG, "SysErr_FileTooLarge"}, {ENOMEM, "SysErr_NoMemory"},     {ELOOP, "SysErr_LinkLoop"},
        {ESTALE, "SysErr_Stale"},       {EMFILE, "SysErr_TooManyFiles"}, {E2BIG, "SysErr_Other"},
    };
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        for (const auto &c : cases) {
            const std::string text = SystemErrorText(c.Errno);
            const std::string own = GetLngText(c.Key);
            // A leading '#' marks a key without a text; without this line, both sides could agree
            // on the marker and pass.
            ASSERT_NE(own.rfind('#', 0), 0u) << c.Key;
            // rfind with position 0 can match only at the start, so a result of 0 means that the
            // text begins with it.
            EXPECT_EQ(text.rfind(own, 0), 0u) << text;
            EXPECT_TRUE(text.ends_with(" (" + std::string(std::strerror(c.Errno)) + ")")) << text;
            // Compares two truth values, so it fails both when the number is absent for E2BIG and
            // when it appears for another cause.
            EXPECT_EQ(text.find(std::to_string(c.Errno)) != std::string::npos, c.Errno == E2BIG) << text;
        }
    }
    LanguageIndex = 1;
    // Literal sentences show a mix-up of languages, which would go unseen above because both sides
    // read the same table.
    EXPECT_EQ(SystemErrorText(ENOSPC).rfind("Auf dem Datenträger ist nicht genügend Platz.", 0), 0u);
    LanguageIndex = 3;
    EXPECT_EQ(SystemErrorText(ENOSPC).rfind("Il n'y a pas assez de place sur le support.", 0), 0u);
    LanguageIndex = 1;
}

} // namespace
