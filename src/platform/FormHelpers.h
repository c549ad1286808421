#pragma once
// Setting controls from code without the change counting as a user's edit, and small
// helpers every form uses.
#include <string>

class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TForm;
class TMemo;
class TRadioButton;
class TRadioGroup;
class TScrollBar;
class TStringGrid;

// Each detaches the control's change or click handler, sets the value, attaches it again.
void SetTextSilently(TControl *control, const std::string &text);
void SetCheckBoxSilently(TCheckBox *box, bool checked);
void SetRadioCheckedSilently(TRadioButton *button, bool checked);
void SetRadioCheckedSilently(TCheckBox *box, bool checked);
void SetComboIndexSilently(TComboBox *combo, int index);
void SetRadioGroupIndexSilently(TRadioGroup *group, int index);
// A position outside the bar's range goes to the nearer end.
void SetScrollPosSilently(TScrollBar *bar, int position);

// Mode 0 sets the control's visibility, mode 1 its enabled state; any other mode is an
// internal error.
void SetControlState(TControl *control, int mode, bool value);
// The grid shows no selected cell; its current cell stays.
void ClearGridSelection(TStringGrid *grid);
// The small font that longer captions take: Arial at 7 points.
void SetArial7(TControl *control);
// Labels keep their own colour, panels their own background and colour, static texts are
// opaque: called last by every form's set-up.
void ApplyClassicFormStyle(TForm *form);
