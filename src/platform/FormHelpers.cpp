/*
 * Changes controls from code, mostly without running the handlers that answer a user's action. The
 * silent setters hold a DetachHandler guard on the control's OnChange or OnClick while they assign
 * one property. The remaining helpers set a font, a visible or enabled flag, a grid selection and
 * the look of a form's labels and panels.
 */
#include "platform/FormHelpers.h"

#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TRichEdit.h"
#include "platform/TScrollBar.h"
#include "platform/TStringGrid.h"
#include "platform/base/Assert.h"

#include <algorithm>

namespace {
// A template because OnChange is not a member of TControl. The guard needs a name: an unnamed
// temporary would be gone before the assignment.
template <class C> void WithoutChange(C *c, const std::string &text)
{
    auto detach = DetachHandler(c->OnChange);
    c->Text = text;
}
} // namespace

void SetTextSilently(TControl *control, const std::string &text)
{
    // The casts find the class whose OnChange has to be detached. Another kind of control gets its
    // text with its handlers in place, and null is ignored.
    if (auto *e = dynamic_cast<TEdit *>(control))
        WithoutChange(e, text);
    else if (auto *m = dynamic_cast<TMemo *>(control))
        WithoutChange(m, text);
    else if (auto *c = dynamic_cast<TComboBox *>(control))
        WithoutChange(c, text);
    else if (auto *r = dynamic_cast<TRichEdit *>(control))
        WithoutChange(r, text);
    else if (control)
        control->Text = text;
}

void SetCheckBoxSilently(TCheckBox *box, bool checked)
{
    auto detach = DetachHandler(box->OnClick);
    box->Checked = checked;
}

void SetRadioCheckedSilently(TRadioButton *button, bool checked)
{
    auto detach = DetachHandler(button->OnClick);
    button->Checked = checked;
}

void SetRadioCheckedSilently(TCheckBox *box, bool checked) { SetCheckBoxSilently(box, checked); }

void SetComboIndexSilently(TComboBox *combo, int index)
{
    auto detach = DetachHandler(combo->OnChange);
    combo->ItemIndex = index;
}

void SetRadioGroupIndexSilently(TRadioGroup *group, int index)
{
    auto detach = DetachHandler(group->OnClick);
    group->ItemIndex = index;
}

void SetScrollPosSilently(TScrollBar *bar, int position)
{
    auto detach = DetachHandler(bar->OnChange);
    // With Min 0 and Max 100, position 130 becomes 100. std::clamp requires that Min is not above
    // Max.
    bar->Position = std::clamp(position, int(bar->Min), int(bar->Max));
}

void SetArial7(TControl *control)
{
    // Each assignment runs the font's change callback, so the control is told twice.
    control->Font->Name = "Arial";
    control->Font->Size = 7;
}

void SetControlState(TControl *control, int mode, bool value)
{
    SONITUS_ASSERT(mode == 0 || mode == 1);
    if (mode == 0)
        control->Visible = value;
    else
        control->Enabled = value;
}

void ClearGridSelection(TStringGrid *grid) { grid->Selection = TGridRect{-1, -1, -1, -1}; }

void ApplyClassicFormStyle(TForm *form)
{
    // Goes through the form's components, not its Controls, because owner and parent are set
    // separately and a label may sit on a panel.
    for (int i = 0; i < form->ComponentCount; ++i) {
        TComponent *c = form->Components(i);
        if (auto *s = dynamic_cast<TStaticText *>(c))
            s->Transparent = false;
        else if (auto *p = dynamic_cast<TPanel *>(c)) {
            p->ParentBackground = false;
            p->ParentColor = false;
        }
    }
}
