/*
 * Connects an element to its editor window: opening, loading, refreshing and closing it, and
 * reading the values back. The members are templates, so Element and Form must be complete types
 * where they are instantiated. The casts to Element rest on Element deriving from this template.
 */
#pragma once
// The members of TEditedRowElement (RowElement.h), for the one source of each kind that
// knows its editor and instantiates them.
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "SrcFX/Shared/RowElement.h"
#include "SrcFX/Shared/SpareEditor.h"
#include "platform/base/Assert.h"

template <class Element, class Form, class N, class... Extra>
TForm *TEditedRowElement<Element, Form, N, Extra...>::MakeDialog(TForm *owner, TProjectNode *node)
{
    if (!TElementEditorFrame::MayOpenAnother(Form::OpenEditors, Form::OpenLimitKey))
        return nullptr;
    // Only a form that declares BuiltAhead is asked for a spare; when Take has none, the dialog is
    // built here. The limit is checked before this, so a refusal uses up no spare.
    if constexpr (requires { Form::BuiltAhead; })
        if (Form *spare = TSpareEditor<Form>::Take(owner, node))
            return spare;
    return new Form(owner, node);
}

template <class Element, class Form, class N, class... Extra>
bool TEditedRowElement<Element, Form, N, Extra...>::DialogGood(TForm *form)
{
    return dynamic_cast<Form *>(form) != nullptr;
}

template <class Element, class Form, class N, class... Extra>
void TEditedRowElement<Element, Form, N, Extra...>::PutData(TForm *form)
{
    TElementEditorFrame::LoadInto<Form>(form, static_cast<Element &>(*this));
}

template <class Element, class Form, class N, class... Extra>
void TEditedRowElement<Element, Form, N, Extra...>::RefreshOpenForm()
{
    TElementEditorFrame::RefreshOpen<Form>(this->OpenForm, static_cast<Element &>(*this));
}

template <class Element, class Form, class N, class... Extra>
void TEditedRowElement<Element, Form, N, Extra...>::CloseForm()
{
    TElementEditorFrame::CloseWithoutQuery(this->OpenForm);
}

template <class Element, class Form, class N, class... Extra>
void TEditedRowElement<Element, Form, N, Extra...>::ReadFromForm(TForm *form)
{
    // Every kind's row 1 is its SELECT row, the index of an array row's element.
    constexpr int kSelectRow = 1;
    auto *editor = dynamic_cast<Form *>(form);
    SONITUS_ASSERT(editor);
    auto &self = static_cast<Element &>(*this);
    // Binding comes first: the read below goes through the controls bound to this element's rows.
    // ReadBeyondRows then follows for an editor that has one.
    editor->BindDataControls(self);
    this->ReadBoundControls(kSelectRow);
    if constexpr (requires { editor->ReadBeyondRows(self); })
        editor->ReadBeyondRows(self);
}
