#pragma once
// Helpers of the forms that need the controls: setting a value from code
// without the control's change or click event (so that only a user's edit
// counts as a change), the remark memo's limits, the input-error box and the
// common form style. The pure rules live in SrcBA/FormUtils.

#include <string>
#include <vector>

class TCheckBox;
class TComboBox;
class TControl;
class TForm;
class TMemo;
class TRadioButton;
class TRadioGroup;
class TScrollBar;
class TStringGrid;

// Each sets the value with the control's handler detached and puts it back.
void SetCheckBoxSilently(TCheckBox *box, bool checked);
void SetRadioCheckedSilently(TRadioButton *button, bool checked);
void SetRadioCheckedSilently(TCheckBox *box, bool checked);
void SetComboIndexSilently(TComboBox *combo, int index);
void SetRadioGroupIndexSilently(TRadioGroup *group, int index);
// Edits, memos and combo boxes lose their OnChange for the call; other controls
// take the text as it is.
void SetTextSilently(TControl *control, const std::string &text);
// A position outside the bar's range is clamped to the nearer end.
void SetScrollPosSilently(TScrollBar *bar, int position);

// Mode 0 sets the control's visibility, mode 1 its enabled state; any other
// mode is an internal error.
void SetControlState(TControl *control, int mode, bool value);

// No highlighted cell (selection -1, -1, -1, -1); the current cell stays.
void ClearGridSelection(TStringGrid *grid);

// Panels lose the parent's colour and background, static texts become opaque.
// Called last by every form's set-up.
void ApplyClassicFormStyle(TForm *form);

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
