#pragma once
// Where the help build writes each topic of a manual as a document of its own and where
// the program finds it: "Topics/<key>.pdf" in the Help folder, for the French manual
// "Topics/<key>_fr.pdf". The desktop's opener cannot tell a viewer which page to show.
#include <string>
#include <string_view>

inline constexpr const char *HelpTopicFolder = "Topics";

inline std::string HelpTopicFileName(std::string_view key, bool french)
{
    return std::string(HelpTopicFolder) + "/" + std::string(key) + (french ? "_fr" : "") + ".pdf";
}
