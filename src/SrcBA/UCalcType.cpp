/*
 * Asks for the calculation type, and for a room situation also the direction, before a new element
 * is made. ChooseCalcType clears the two globals, runs the form modally and copies the chosen
 * radio indices into them after OK. The index of a radio button is the stored value itself, so the
 * order of the keys in each group must not change.
 */
#include "SrcBA/UCalcType.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UTreeElement.h"
#include "platform/TButton.h"
#include "platform/TRadioGroup.h"

namespace {

template <class Keys> void FillItems(TRadioGroup *group, const Keys &keys)
{
    for (const char *key : keys)
        group->Items->Add(GetLngText(key));
}

} // namespace

// The array position is the stored type, so a replaced key changes the wording and not the value:
// an external wall under norm 2 still stores 2, but shows rb_calc_RwCtr_SIA there.
std::array<const char *, 3> CalcTypeKeys(int folderType, int calcNorm)
{
    std::array<const char *, 3> keys{LngKey("CalcType_Rw"), LngKey("CalcType_RwC"), LngKey("CalcType_RwCtr")};
    if (calcNorm == 2 && (folderType == NT_FOLDER_ROOMSIT || folderType == NT_FOLDER_HTW))
        keys[1] = LngKey("rb_calc_RwC_SIA");
    if (calcNorm == 2 && folderType == NT_FOLDER_AW)
        keys[2] = LngKey("rb_calc_RwCtr_SIA");
    return keys;
}

TCalcType_Form::TCalcType_Form(TComponent *Owner, int folderType, int presetCalcType) : TForm(Owner)
{
    const bool withDirection = folderType == NT_FOLDER_ROOMSIT;
    Name = "CalcType_Form";
    Caption = GetLngText("CalcType_Caption");
    ClientWidth = 320;
    rg_CalcType = Create<TRadioGroup>("rg_CalcType", this, 12, 12, 296, 100);
    rg_CalcType->Caption = GetLngText("CalcType_Group");
    FillItems(rg_CalcType, CalcTypeKeys(folderType, CalcNorm));
    // A preset outside 0..2, such as the unset value -1, selects the first type, so OK can't
    // return "nothing selected".
    rg_CalcType->ItemIndex = presetCalcType >= 0 && presetCalcType <= 2 ? presetCalcType : 0;
    rg_Direction = Create<TRadioGroup>("rg_Direction", this, 12, 120, 296, 120);
    rg_Direction->Caption = GetLngText("CalcType_Direction");
    FillItems(rg_Direction, std::array{LngKey("Direction_Horizontal"), LngKey("Direction_Vertical"),
                                       LngKey("Direction_Diagonal"), LngKey("Direction_Upward")});
    rg_Direction->ItemIndex = 0;
    rg_Direction->Visible = withDirection;
    // The hidden direction group leaves no gap: the buttons start 12 below the last visible group,
    // at 120 + 120 + 12 = 252 or 12 + 100 + 12 = 124.
    const int buttonsTop = withDirection ? 252 : 124;
    btn_OK = Create<TButton>("btn_OK", this, 132, buttonsTop, 84, 28);
    btn_OK->Caption = GetLngText("BTN_OK");
    btn_OK->ModalResult = mrOk;
    btn_OK->Default = true;
    btn_Cancel = Create<TButton>("btn_Cancel", this, 224, buttonsTop, 84, 28);
    btn_Cancel->Caption = GetLngText("BTN_Cancel");
    btn_Cancel->ModalResult = mrCancel;
    btn_Cancel->Cancel = true;
    ClientHeight = buttonsTop + 40;
    BorderStyle = bsDialog; // fixed, framed without a grip strip
}

bool ChooseCalcType(int folderType, int presetCalcType)
{
    // Cleared before the first return, so that neither Cancel nor a lift-shaft wall leaves the
    // choice made for an earlier element.
    DefaultCalcType = -1;
    DefaultDirection = -1;
    if (folderType == NT_FOLDER_LW)
        return true;
    const bool withDirection = folderType == NT_FOLDER_ROOMSIT;
    TCalcType_Form form(nullptr, folderType, presetCalcType);
    if (form.ShowModal() != mrOk)
        return false;
    DefaultCalcType = form.rg_CalcType->ItemIndex;
    if (withDirection)
        DefaultDirection = form.rg_Direction->ItemIndex;
    return true;
}
