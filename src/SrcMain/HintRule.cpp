/*
 * Turns a hint into its shown text: prefix first, then the disk, then the language table.
 */
#include "SrcMain/HintRule.h"

#include "SrcBA/LanguageTable.h"
#include "platform/base/Files.h"

std::string TranslateHintText(const std::string &hint)
{
    if (hint.rfind("@@@", 0) == 0)
        return hint.substr(3);
    if (FileExists(hint) || DirectoryExists(hint))
        return hint;
    return GetLngText(hint);
}
