#pragma once
// The start-up check that runs before any window exists: the language file must
// be in the program folder and valid, else the program shows why and ends.
#include <functional>
#include <string>

// Reads the language index from the settings, loads and checks "Language.lng".
// Returns 0 when the program can go on; otherwise calls showError once with the
// text to show and returns the exit code 1.
int CheckLanguageAtStart(const std::function<void(const std::string &text)> &showError);

// Every window of the program shows the program's own icon ("Images/Sonitus.png" of the
// program folder). False, and the icon left as it was, when that picture cannot be read.
bool SetProgramIcon();
