#include "SrcBA/UCalcType.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UTreeElement.h"
#include "platform/TButton.h"
#include "platform/TRadioGroup.h"

namespace {

void FillItems(TRadioGroup *group, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        group->Items->Add(GetLngText(key));
}

} // namespace

TCalcType_Form::TCalcType_Form(TComponent *Owner, bool withDirection, int presetCalcType) : TForm(Owner)
{
    Name = "CalcType_Form";
    Caption = GetLngText("CalcType_Caption");
    ClientWidth = 320;
    rg_CalcType = Create<TRadioGroup>("rg_CalcType", this, 12, 12, 296, 100);
    rg_CalcType->Caption = GetLngText("CalcType_Group");
    FillItems(rg_CalcType, {"CalcType_Rw", "CalcType_RwC", "CalcType_RwCtr"});
    rg_CalcType->ItemIndex = presetCalcType >= 0 && presetCalcType <= 2 ? presetCalcType : 0;
    rg_Direction = Create<TRadioGroup>("rg_Direction", this, 12, 120, 296, 120);
    rg_Direction->Caption = GetLngText("CalcType_Direction");
    FillItems(rg_Direction, {"Direction_Horizontal", "Direction_Vertical", "Direction_Diagonal", "Direction_Upward"});
    rg_Direction->ItemIndex = 0;
    rg_Direction->Visible = withDirection;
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
}

bool ChooseCalcType(int folderType, int presetCalcType)
{
    DefaultCalcType = -1;
    DefaultDirection = -1;
    if (folderType == NT_FOLDER_LW)
        return true;
    const bool withDirection = folderType == NT_FOLDER_ROOMSIT;
    TCalcType_Form form(nullptr, withDirection, presetCalcType);
    if (form.ShowModal() != mrOk)
        return false;
    DefaultCalcType = form.rg_CalcType->ItemIndex;
    if (withDirection)
        DefaultDirection = form.rg_Direction->ItemIndex;
    return true;
}
