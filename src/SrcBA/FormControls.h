#pragma once
// Helpers of the forms that need the controls: the remark memo's limits and
// the input-error box. The pure rules live in SrcBA/FormUtils, the silent
// setters and the form style in platform/FormHelpers.

#include <string>
#include <vector>

class TForm;
class TMemo;

// Brings the memo's lines within the limits (LimitMemoLines) and returns
// whether a line was longer than maxLength. The memo is rewritten only when
// something changed, with its OnChange detached.
bool LimitMemoText(TMemo *memo, int maxLength, int maxLines);
// A stored multi-line text into the memo (an empty text gives no line), then
// LimitMemoText; returns its result.
bool SetMemoText(const std::string &text, TMemo *memo, int maxLength, int maxLines);

// Brings the form (if any) to the front and shows the error box "Form: " + name
// with the text of "ErrorInputDialog" and at most the first ten messages.
void ShowInputErrors(TForm *form, const std::string &name, const std::vector<std::string> &messages);
// The text of that box.
std::string InputErrorText(const std::vector<std::string> &messages);
