#pragma once
// Helpers of the forms that need the controls: the remark memo's limits and
// the input-error box. The pure rules live in SrcBA/FormUtils, the silent
// setters and the form style in platform/FormHelpers.

#include "SrcBA/FormUtils.h"
#include <string>
#include <cstddef>
#include <vector>

class TControl;
class TForm;
class TMemo;

// Brings the memo's lines within the limits (LimitMemoLines) and returns
// whether a line was longer than maxLength. The memo is rewritten only when
// something changed, with its OnChange detached.
bool LimitMemoText(TMemo *memo, int maxLength, int maxLines);

// Tells the user what a pasted text lost (FitFieldText, or a memo held to its lines):
// a warning box naming the limit and the part cut off or refused; nothing for a text
// that fitted. A single character typed into a full number is told at `typedInto`.
void ReportFieldFit(const TFieldFit &fit, TControl *typedInto = nullptr);
// Tells the user which control characters a paste lost (they never stay in a text).
void ReportControlCharactersDropped(const std::string &dropped);
// Lets every edit of the program say what a paste lost (TEdit::PasteCutNotice, and the
// control characters of any text control) and why a full edit takes no key.
void InstallPasteNotices();
// The same for a memo whose pasted text kept `kept` of `offered` characters.
void ReportMemoCut(std::size_t kept, std::size_t offered, int maxLength, int maxLines);
// A memo after a paste, held to `lines` (its own lines cut to its limits): rewritten
// when they differ (OnChange detached), and what the paste lost told (ReportMemoCut).
void KeepMemoLines(TMemo *memo, const std::vector<std::string> &lines, int maxLength, int maxLines);
// A stored multi-line text into the memo (an empty text gives no line), then
// LimitMemoText; returns its result.
bool SetMemoText(const std::string &text, TMemo *memo, int maxLength, int maxLines);

// Brings the form (if any) to the front and shows the error box titled by
// InputErrorCaption with the text of "ErrorInputDialog" and at most the first ten messages.
void ShowInputErrors(TForm *form, const std::string &name, const std::vector<std::string> &messages);
// The title of that box: the form's or element's name in the planner's words.
std::string InputErrorCaption(const std::string &name);
// The text of that box.
std::string InputErrorText(const std::vector<std::string> &messages);
