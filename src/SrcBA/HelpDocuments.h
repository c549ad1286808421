#pragma once
// The help documents in the program's "Help" folder, opened with the program the
// desktop associates with them. Every help button goes through OpenManualAtPage.
#include <string>
#include <string_view>

// "Help/Sonitus_Manual.pdf", or the French manual for language 3 when it exists.
std::string ManualFilePath();
// "Help/Sonitus_Introduction.pdf" (French variant as above).
std::string IntroductionFilePath();
// The manual's topic of a help key (HelpPages) as a document of its own, in the
// language's manual where it has one; "" for a key without a topic of its own.
std::string HelpTopicFilePath(std::string_view helpKey);

// Opens a help document; a missing file or a failed start shows "MSGBOX_NoHelpFile",
// no associated program adds "MSGBOX_NoPdfViewer". True when a program was started.
bool OpenHelpDocument(const std::string &path);
// Opens the manual at the topic of the key (the window's or page's help key), or at
// its start for a key without a topic ("Main_Form", "").
bool OpenManualAtPage(std::string_view helpKey);
