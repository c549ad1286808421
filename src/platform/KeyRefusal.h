#pragma once
// A short note at a control that says why a key went nowhere: shown at once where the
// key was typed, at the current cell for a grid, and gone with the next move. The last
// note stays readable (tests read it, and forget it between cases).
#include <string>

class TControl;

void ShowKeyRefusal(TControl *control, const std::string &text);
const std::string &LastKeyRefusal();
void ForgetKeyRefusal();
