/*
 * Reads and writes an editor's controls by name: each method looks its control up with Find and
 * falls back to an empty value, or does nothing, when the control is of another kind or there is
 * no form.
 */
#include "SrcFX/Catalogues/CatalogueHost.h"

#include "platform/ComponentNamed.h"
#include "platform/TCheckBox.h"
#include "platform/TMemo.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TStringGrid.h"

// The cast gives null for a control of another kind, which the callers test. The template is
// defined here, so code elsewhere cannot instantiate it for a new type.
template <class T> T *TFormControlAccess::Find(const std::string &name) const
{
    // The dialogs address the editor's own controls: a name it never created is a fault.
    return FForm ? dynamic_cast<T *>(ComponentNamed(*FForm, name)) : nullptr;
}

std::string TFormControlAccess::GridCell(const std::string &grid, int col, int row) const
{
    auto *g = Find<TStringGrid>(grid);
    return g ? std::string(g->Cells[col][row]) : std::string();
}

void TFormControlAccess::SetGridCell(const std::string &grid, int col, int row, const std::string &text)
{
    if (auto *g = Find<TStringGrid>(grid))
        g->Cells[col][row] = text;
}

int TFormControlAccess::GridColCount(const std::string &grid) const
{
    auto *g = Find<TStringGrid>(grid);
    return g ? int(g->ColCount) : 0;
}

std::string TFormControlAccess::ControlText(const std::string &control) const
{
    auto *c = Find<TControl>(control);
    return c ? std::string(c->Text) : std::string();
}

void TFormControlAccess::SetControlText(const std::string &control, const std::string &text)
{
    if (auto *c = Find<TControl>(control))
        c->Text = text;
}

// The name may belong to a check box or a radio button, so both are tried; any other control reads
// as unchecked.
bool TFormControlAccess::ControlChecked(const std::string &box) const
{
    if (auto *c = Find<TCheckBox>(box))
        return c->Checked;
    if (auto *r = Find<TRadioButton>(box))
        return r->Checked;
    return false;
}

void TFormControlAccess::SetControlChecked(const std::string &box, bool checked)
{
    if (auto *c = Find<TCheckBox>(box))
        c->Checked = checked;
    else if (auto *r = Find<TRadioButton>(box))
        r->Checked = checked;
}

bool TFormControlAccess::ControlVisible(const std::string &control) const
{
    auto *c = Find<TControl>(control);
    return c && c->Visible;
}

std::vector<std::string> TFormControlAccess::MemoLines(const std::string &memo) const
{
    auto *m = Find<TMemo>(memo);
    return m ? m->Lines->Lines() : std::vector<std::string>();
}

void TFormControlAccess::SetMemoLines(const std::string &memo, const std::vector<std::string> &lines)
{
    auto *m = Find<TMemo>(memo);
    if (!m)
        return;
    // The null test comes first so that BeginUpdate is always paired with EndUpdate.
    m->Lines->BeginUpdate();
    m->Lines->Clear();
    for (const auto &l : lines)
        m->Lines->Add(l);
    m->Lines->EndUpdate();
}

int TFormControlAccess::RadioItemIndex(const std::string &radioGroup) const
{
    auto *g = Find<TRadioGroup>(radioGroup);
    // The fallback 0 is also the index of the first item, so a caller cannot tell the two apart.
    return g ? int(g->ItemIndex) : 0;
}
