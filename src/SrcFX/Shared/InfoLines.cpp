/*
 * Sends check messages to the remark list and words the one that points to the read notes.
 */
#include "SrcFX/Shared/InfoLines.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectEvents.h"

void AddInfoLines(const std::string &prefix, const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        NotifyInfoMessage(0, prefix + line);
}

std::string ValueNotReadableText()
{
    std::string heading = GetLngText("Remarks_FileRead");
    // "Notes: " goes in as "Notes", as the heading stands inside a sentence.
    while (!heading.empty() && (heading.back() == ':' || heading.back() == ' '))
        heading.pop_back();
    return FillIn(GetLngText("MSGBOX_ValueNotReadable"), {heading});
}
