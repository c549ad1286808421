// The flank input of Tform_HTW: the flank grids' menu with the catalogue, the area-mass
// calculator and the delete commands; the surcharge remarks.
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcFX/HTW/II_HTW_Results.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/Catalogues/I_Form_DBMassive.h"
#include "catalogues/CatalogueCommon.h"
#include "catalogues/DB_Massiv.h"
#include "platform/AllControls.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <QPoint>
#include <memory>

using namespace EditorLayout;

namespace {

// Background of the three remark check boxes while the explanations are shown; chk_RemDRwTrClick
// gives them back their parent's colour afterwards.
constexpr TColor kRemarkColour = RGBColor(0xDD, 0xDD, 0xDD);
constexpr TColor kOlive = RGBColor(0x80, 0x80, 0x00);

// The massive catalogue while its dialog is open.
struct TMassiveCatalogue {
    // The catalogue hangs on a global pointer, so two of these objects must not be alive at the
    // same time; the assert holds that rule.
    TMassiveCatalogue()
    {
        SONITUS_ASSERT(catalogues::p_DBMassiv == nullptr);
        catalogues::p_DBMassiv = new catalogues::DB_Massiv;
    }
    ~TMassiveCatalogue()
    {
        delete catalogues::p_DBMassiv;
        catalogues::p_DBMassiv = nullptr;
    }
    // A copy would delete the global catalogue as soon as either object died, while the other
    // still stood for an open one.
    TMassiveCatalogue(const TMassiveCatalogue &) = delete;
    TMassiveCatalogue &operator=(const TMassiveCatalogue &) = delete;
};

} // namespace

// Unusable text gives nullopt and not 0, because 0 is a valid area mass. The range is not checked
// here but by Btn_calc_mFlankClick.
std::optional<long double> FlankMassValue(std::string_view text)
{
    long double v = 0;
    if (!TryEvaluateTyped(text, v))
        return std::nullopt;
    return v;
}

// SetCaptions and ConnectHandlers find the menu items by the names given here, so this has to run
// before both, and a renamed item has to be renamed there too.
void Tform_HTW::CreateFlankInput()
{
    auto *menu = new TPopupMenu(this);
    menu->Name = "Popup_DBFlanks";
    // An empty name stands for a separator line, which has no caption key and no handler.
    for (const char *name : {"mi_Title", "", "mi_LoadFromDB", "mi_Calc_mFlank", "", "mi_Delete", "mi_DeleteTab"}) {
        auto *mi = new TMenuItem(this);
        mi->Name = name;
        if (!*name)
            mi->Caption = "-";
        menu->Items->Add(mi);
    }
    ControlNamed<TMenuItem>("mi_Title")->Default = true;
    panel_Calc_mFlank = Frame(this, "panel_Calc_mFlank", panel_Flanks, 14, 150, 330, 69);
    panel_Calc_mFlank->Visible = false;
    lb_calc_mFlank = Label(this, "lb_calc_mFlank", panel_Calc_mFlank, 4, 3, 296);
    Btn_close_mFlank = Button(this, "Btn_close_mFlank", panel_Calc_mFlank, 304, 2, 22, "X");
    Label(this, "lb_Formula_m", panel_Calc_mFlank, 4, 25, 104, "m' = Σ (ρ × d) =");
    edit_calc_mFlank = Edit(this, "edit_calc_mFlank", panel_Calc_mFlank, 110, 22, 170);
    edit_calc_mFlank->MaxLength = 128;
    edit_calc_mFlank->Hint = "HintEquationM";
    Btn_calc_mFlank = Button(this, "Btn_calc_mFlank", panel_Calc_mFlank, 284, 22, 42, "OK");
    Btn_calc_mFlank->Hint = "HintCalcM";
    lb_UnitsCalc_m = Label(this, "lb_UnitsCalc_m", panel_Calc_mFlank, 4, 48, 150);
    lb_mFlank = Label(this, "lb_mFlank", panel_Calc_mFlank, 156, 48, 170);
}

// Serves the grids of both houses. The menu commands run later and learn the clicked cell only
// from PopupFlankGrid and PopupFlankRow, so both are set together here. A click with another
// button clears them, and a command then finds no target.
void Tform_HTW::grid_Flanks_H1MouseDown(TObject *Sender, TMouseButton Button, int X, int Y)
{
    panel_Calc_mFlank->Visible = false;
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (Button != mbRight || !grid) {
        PopupFlankGrid = nullptr;
        PopupFlankRow = 0;
        return;
    }
    int col = -1, row = -1;
    grid->MouseToCell(X, Y, col, row);
    // Row 0 is the heading and -1 means that no cell was hit; neither opens the menu.
    if (row <= 0)
        return;
    PopupFlankGrid = grid;
    PopupFlankRow = row;
    // The calculator keeps a row of its own, since the callback given to GridKeys sets
    // PopupFlankRow back to 0.
    CalcMassRow = row;
    // The calculator opens over the lower rows of the grid it writes into.
    panel_Calc_mFlank->Top = grid->Top + grid->Height - panel_Calc_mFlank->Height;
    const QPoint at = grid->viewport()->mapToGlobal(QPoint(X, Y));
    ControlNamed<TPopupMenu>("Popup_DBFlanks")->Popup(at.x(), at.y());
}

void Tform_HTW::mi_LoadFromDBClick(TObject *)
{
    const bool flankGrid = PopupFlankGrid == grid_Flanks_H1 || PopupFlankGrid == grid_Flanks_H2;
    if (!flankGrid || PopupFlankRow < 1 || PopupFlankRow > 5)
        return;
    // The dialog writes name and area mass into the row and marks this editor modified.
    TMassiveCatalogue catalogue;
    // Declared after the catalogue, so the dialog is destroyed first and the catalogue outlives
    // it.
    std::unique_ptr<Tform_DBMassive> dialog(new Tform_DBMassive(this, PopupFlankRow, PopupFlankGrid->Name));
    dialog->ShowModal();
}

void Tform_HTW::mi_Calc_mFlankClick(TObject *)
{
    panel_Calc_mFlank->Visible = true;
    // The house is remembered as 1 or 2 so that the OK button can find its grid without the popup
    // fields, which may have been cleared by then.
    if (PopupFlankGrid == grid_Flanks_H1)
        CalcMassHouse = 1;
    else if (PopupFlankGrid == grid_Flanks_H2)
        CalcMassHouse = 2;
    lb_calc_mFlank->Caption =
        GetLngText("HTW_calcM") + "  (" + GetLngText("Line") + LabelColon() + std::to_string(CalcMassRow) + ")";
    lb_UnitsCalc_m->Caption = GetLngText("HTW_calcMa");
    {
        // Emptying the edit would otherwise fire OnChange, which runs Btn_calc_mFlankClick as if
        // the user had typed.
        auto detached = DetachHandler(edit_calc_mFlank->OnChange);
        edit_calc_mFlank->Text = "";
    }
    lb_mFlank->Caption = "";
    if (edit_calc_mFlank->CanFocus())
        edit_calc_mFlank->SetFocus();
}

// One handler for three senders. The edit itself only updates the preview and returns; the OK
// button writes the value into the grid; the X button skips the writing. Both buttons then empty
// and hide the calculator.
void Tform_HTW::Btn_calc_mFlankClick(TObject *Sender)
{
    constexpr long double kMaxMass = 9999.9L;
    // The limits themselves are allowed: 0 and 9999.9 pass, -1 and 10000 are refused.
    auto refused = [](long double m) { return m < 0 || m > kMaxMass; };
    lb_mFlank->Font->Color = kOlive;
    const std::string text = edit_calc_mFlank->Text;
    if (Sender == edit_calc_mFlank) {
        if (text.empty())
            return;
        const std::optional<long double> v = FlankMassValue(text);
        // Text that does not evaluate, as may happen halfway through typing, just clears the
        // preview. The red message is kept for a number outside the range.
        if (!v)
            lb_mFlank->Caption = "";
        else if (!refused(*v))
            lb_mFlank->Caption = "m' = " + FormatFixed(*v, 7, 1) + " [kg/m²]";
        else {
            lb_mFlank->Font->Color = clRed;
            lb_mFlank->Caption = GetLngText("HTW_invalidM");
        }
        return;
    }
    if (Sender == Btn_calc_mFlank && !text.empty()) {
        if (const std::optional<long double> v = FlankMassValue(text)) {
            TStringGrid *target = CalcMassHouse == 1 ? grid_Flanks_H1 : CalcMassHouse == 2 ? grid_Flanks_H2 : nullptr;
            if (target && CalcMassRow >= 1 && CalcMassRow <= 5) {
                // A refused value is written as 0 instead of being left out: an expression worth
                // 480 puts 480.0 into the cell, one worth 12000 puts 0.0. Text that does not
                // evaluate leaves the cell as it was.
                target->Cells[1][CalcMassRow] = FormatFixed(refused(*v) ? 0 : *v, 7, 1);
                SetModified();
            }
        }
    }
    {
        auto detached = DetachHandler(edit_calc_mFlank->OnChange);
        edit_calc_mFlank->Text = "";
    }
    // With house and row at 0 no grid is the target any more, so the next value needs a new choice
    // from the menu.
    CalcMassHouse = 0;
    CalcMassRow = 0;
    panel_Calc_mFlank->Visible = false;
}

void Tform_HTW::mi_DeleteClick(TObject *)
{
    if (PopupFlankGrid != grid_Flanks_H1 && PopupFlankGrid != grid_Flanks_H2)
        return;
    // A deleted flank keeps its row; the dashes and the zero mass mark it as empty, and the rows
    // below do not move up.
    PopupFlankGrid->Cells[0][PopupFlankRow] = "---";
    PopupFlankGrid->Cells[1][PopupFlankRow] = "0.0";
    SetModified();
}

void Tform_HTW::mi_DeleteTabClick(TObject *)
{
    if (PopupFlankGrid != grid_Flanks_H1 && PopupFlankGrid != grid_Flanks_H2)
        return;
    // Only the clicked house is emptied. If the flanks are ticked as identical, house 2 takes over
    // the emptied rows of house 1 at the next RefreshForm.
    for (int r = 1; r <= 5; ++r) {
        PopupFlankGrid->Cells[0][r] = "---";
        PopupFlankGrid->Cells[1][r] = "0.0";
    }
    SetModified();
}

// Also called with a null Sender after loading and on a page change. It then matches no surcharge
// box, so only the display is brought in line with the check boxes and nothing is marked as
// modified.
void Tform_HTW::chk_RemDRwTrClick(TObject *Sender)
{
    const bool surcharge = Sender == chk_dRwTr_u || Sender == chk_dRwTr_o;
    // A user value for a surcharge switches its explanations on.
    if (surcharge && dynamic_cast<TCheckBox *>(Sender)->Checked) {
        // Without this, ticking the box would call this same handler again from within itself.
        auto detached = DetachHandler(chk_RemDRwTr->OnClick);
        chk_RemDRwTr->Checked = true;
    }
    const bool remarks = chk_RemDRwTr->Checked;
    // Remarks and graphic take turns: exactly one of the two is visible.
    memo_AnmResults->Visible = remarks;
    Panel_Grafik->Visible = !remarks;
    for (TCheckBox *b : {chk_RemDRwTr, chk_dRwTr_u, chk_dRwTr_o})
        b->Color = remarks ? kRemarkColour : b->Parent.Get()->Color.Get();
    // The surcharge boxes also decide which edits are enabled, so they need the refresh. Switching
    // the remarks alone changes only the view and does not count as an edit.
    if (surcharge) {
        RefreshForm();
        SetModified();
    }
}
