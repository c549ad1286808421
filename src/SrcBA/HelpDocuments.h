#pragma once
// The help documents in the program's "Help" folder, opened with the program the
// desktop associates with them. Every help button goes through OpenManualAtPage.
#include <string>
#include <string_view>

// "Help/Sonitus_Manual.pdf", or the French manual for language 3 when it exists.
std::string ManualFilePath();
// "Help/Sonitus_Introduction.pdf" (French variant as above).
std::string IntroductionFilePath();

// Opens a help document; a missing file or a failed start shows "MSGBOX_NoHelpFile",
// no associated program adds "MSGBOX_NoPdfViewer". True when a program was started.
bool OpenHelpDocument(const std::string &path);
// Opens the manual. The page of the key (HelpPages) only matters to viewers that
// can be told a page; the desktop's default opener starts at the beginning.
bool OpenManualAtPage(std::string_view helpKey);
