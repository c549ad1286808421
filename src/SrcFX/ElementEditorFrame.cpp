/*
 * Base form for element editors, with the button bar, the mark for pending edits, the close query
 * and the binding of table rows to controls. The visibility of btnUebernehmen is itself the
 * pending state: ShowPendingState sets it and HasChanges reads it. CreateButtonBar therefore has
 * to run before SetModified or ShowPendingState.
 */
#include "SrcFX/ElementEditorFrame.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/PendingEdits.h"
#include "platform/TButton.h"
#include "platform/TPanel.h"
#include "platform/base/Assert.h"

TElementEditorFrame::TElementEditorFrame(TComponent *AOwner) : TForm(AOwner), TFormControlAccess(this) {}

void TElementEditorFrame::CreateButtonBar()
{
    panel_Buttons = Create<TPanel>("panel_Buttons", this, 0, 0, 400, 40);
    panel_Buttons->Align = alBottom;
    panel_Buttons->BevelOuter = bvNone;
    btnUebernehmen = Create<TButton>("btnUebernehmen", panel_Buttons, 8, 6, 100, 28);
    btnUebernehmen->Caption = "OK";
    btnUebernehmen->Hint = "Accept data";
    btnUebernehmen->Default = true;
    btnCancel = Create<TButton>("btnCancel", panel_Buttons, 116, 6, 100, 28);
    btnCancel->Caption = GetLngText("Cancel");
    btnCancel->Hint = "Close form";
    btnCancel->Cancel = true;
    btn_Help = Create<TButton>("btn_Help", panel_Buttons, 224, 6, 40, 28);
    btn_Help->Caption = "?";
    btn_Help->Hint = "Hint_Help";
    btn_Print = Create<TButton>("btn_Print", panel_Buttons, 272, 6, 100, 28);
    btn_Print->Caption = GetLngText("Print");
    btn_Print->Hint = "Print";
    // Touches both the OK and the Print button, so it can only come after they are created.
    ShowPendingState(false);
}

void TElementEditorFrame::ShowPendingState(bool pending)
{
    btnUebernehmen->Visible = pending;
    btn_Print->Visible = !pending;
}

void TElementEditorFrame::SetModified()
{
    // A change made while a load is running is also remembered on its own, apart from the visible
    // pending state.
    if (LoadDepth > 0)
        FModifiedByLoad = true;
    ShowPendingState(true);
}

// Before CreateButtonBar there is no button, which counts as no changes.
bool TElementEditorFrame::HasChanges() const { return btnUebernehmen && btnUebernehmen->Visible; }

void TElementEditorFrame::EditorCloseQuery(bool &CanClose)
{
    // Once SkipCloseQuery is set the question is not asked again.
    CanClose = SkipCloseQuery || MayCloseWithPendingEdits(this, *this, WorkName());
    // A Yes that applied asks no more; after No the close goes on with the changes dropped.
    SkipCloseQuery = SkipCloseQuery || (CanClose && !HasChanges());
}

std::vector<TControl *> TElementEditorFrame::ControlsByName(const std::vector<std::string> &names)
{
    // The map is filled by the first call and then reused, so controls created later are not
    // found. With duplicate names emplace keeps the first.
    if (FByName.empty())
        for (int i = 0; i < ComponentCount; ++i)
            if (auto *c = dynamic_cast<TControl *>(Components(i)))
                FByName.emplace(std::string(c->Name), c);
    std::vector<TControl *> controls;
    controls.reserve(names.size());
    for (const std::string &name : names) {
        // An empty name still takes a place, so the result lines up with the names by index.
        if (name.empty()) {
            controls.push_back(nullptr);
            continue;
        }
        auto it = FByName.find(name);
        const bool controlExists = it != FByName.end();
        SONITUS_ASSERT(controlExists);
        controls.push_back(it->second);
    }
    return controls;
}

void TElementEditorFrame::BindRows(TDataItems &items, const std::vector<TControl *> &controls)
{
    // The last item gets no control: three controls need four items.
    const bool tableFitsControls = items.size() == controls.size() + 1;
    SONITUS_ASSERT(tableFitsControls);
    for (std::size_t i = 0; i < controls.size(); ++i)
        items[i].Control = controls[i];
}
