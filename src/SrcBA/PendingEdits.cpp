/*
 * Walks through child windows that carry unapplied changes and asks the planner what to do with
 * them. Callers take the windows from MainChildForms and pass the list on, so the same functions
 * work on any set of forms. Pending decides which windows count, and BringUp shows a window before
 * it is asked about or presented. A separate hook reports that the pending state changed.
 */
#include "SrcBA/PendingEdits.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UPendingChanges.h"
#include "platform/MessageBox.h"
#include "platform/TForm.h"

namespace {

TPendingChanges *Pending(TForm *form)
{
    // A form that is no TPendingChanges gives null just like one without changes, so callers need
    // a single test.
    auto *p = dynamic_cast<TPendingChanges *>(form);
    return p && p->HasChanges() ? p : nullptr;
}

void BringUp(TForm *form)
{
    // A minimised window is restored first, so that the planner sees the edits the question is
    // about.
    if (form->WindowState == wsMinimized)
        form->WindowState = wsNormal;
    form->Show();
    form->BringToFront();
}

} // namespace

std::vector<TForm *> MainChildForms()
{
    std::vector<TForm *> forms;
    for (int i = 0; MainForm && i < MainForm->MDIChildCount(); ++i)
        if (TForm *f = MainForm->MDIChildren(i))
            forms.push_back(f);
    return forms;
}

bool AcceptPendingEdits(const std::vector<TForm *> &forms)
{
    for (TForm *form : forms) {
        TPendingChanges *p = Pending(form);
        if (!p)
            continue;
        BringUp(form);
        const int answer =
            AppMessageBox(GetLngTextLines("MSGBOX_Accept_new_data"), "Sonitus", MB_YESNOCANCEL | MB_ICONWARNING);
        if (answer == IDNO)
            continue;
        // ApplyChanges runs only after Yes. Windows applied earlier in the round stay applied when
        // a later one ends it with false.
        if (answer != IDYES || !p->ApplyChanges())
            return false;
    }
    return true;
}

bool MayCloseWithPendingEdits(TForm *form, TPendingChanges &pending, const std::string &caption)
{
    if (!pending.HasChanges())
        return true;
    BringUp(form);
    switch (AppMessageBox(GetLngTextLines("MSGBOX_Accept_new_data"), caption, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES: return pending.ApplyChanges();
    case IDNO: return true;
    default: return false;
    }
}

bool ChildFormsMayClose(const std::vector<TForm *> &forms)
{
    for (TForm *form : forms)
        if (!form->CloseQuery())
            return false;
    return true;
}

std::function<void()> PendingEditsChanged;

void NotifyPendingEditsChanged()
{
    // The hook is empty until it is set, and calling an empty std::function would throw.
    if (PendingEditsChanged)
        PendingEditsChanged();
}

bool AnyPendingEdits(const std::vector<TForm *> &forms)
{
    for (TForm *form : forms)
        if (Pending(form))
            return true;
    return false;
}

bool ShowFirstChangedForm(const std::vector<TForm *> &forms, const std::function<bool(TForm *)> &ofKind)
{
    for (TForm *form : forms)
        if (ofKind(form) && Pending(form)) {
            BringUp(form);
            return true;
        }
    return false;
}
