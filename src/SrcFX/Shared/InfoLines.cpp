#include "SrcFX/Shared/InfoLines.h"

#include "SrcBA/UProjectEvents.h"

void AddInfoLines(const std::string &prefix, const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        NotifyInfoMessage(0, prefix + line);
}
