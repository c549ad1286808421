// The menus of Tform_AW's construction grids (layer presets, copy and paste of layers,
// linings and lightweight constructions through the program-wide buffers), the type
// combos, the catalogue hand-off and the masonry check. The presets and rules are
// the shared LayerPresets and LayerGridRules.
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/Shared/ConstructionPicture.h"
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcFX/Shared/LayerGridRules.h"
#include "SrcFX/Shared/LayerPresets.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Catalogues/I_Form_DBLight.h"
#include "SrcFX/Catalogues/I_Form_DBMassive.h"
#include "SrcFX/Catalogues/I_Form_DBVS.h"
#include "catalogues/DB_Leicht.h"
#include "catalogues/DB_Massiv.h"
#include "catalogues/DB_VS.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

#include <QPoint>
#include <memory>

namespace {

constexpr int kWallTypeRow = 2;

} // namespace

TPopupMenu *Tform_AW::GridMenu(const std::string &name) const { return ControlNamed<TPopupMenu>(name); }

TMenuItem *Tform_AW::GridMenuItem(const std::string &name) const { return ControlNamed<TMenuItem>(name); }

// Run this before a grid can be pressed, since grid_AWMouseDown uses LayerMenus unchecked. The
// type combos and catalogue buttons of all constructions also get their handlers here.
void Tform_AW::CreateGridMenus()
{
    TLayerMenuOptions options;
    // The thickness menu offers the calcium-silicate sizes as the preset table says.
    options.CalciumSilicateSizesBeyondFirstLanguage = false;
    options.HeaderMenu = "Popup_CopyPaste";
    // Any press reported here sets up cell editing, but only a right press on the header row marks
    // the grid for copy and paste. The mark stays until a copy or paste uses it up.
    options.Pressed = [this](TStringGrid *grid, int col, int row, bool rightButton) {
        SetLayerCellEditing(grid, col, row);
        if (rightButton && row == 0)
            CopyPasteGrid = grid;
    };
    LayerMenus = std::make_unique<TLayerGridMenus>(
        *this, [this](TStringGrid *grid) { LayerPresetChosen(grid); }, std::move(options));
    LayerMenus->SetCaptions();
    TCopyMenuHooks copy;
    copy.CopyLayers = [this](TObject *s) { mi_GridMassiveCopyClick(s); };
    copy.PasteLayers = [this](TObject *s) { mi_GridMassivePasteClick(s); };
    // The flag is read when the hook is called, not when it is set up, so a copy made later
    // counts. The same holds for the two other flags below.
    copy.LayersCopied = [] { return MassiveCopyAvailable; };
    copy.CalculateLining = [this](TObject *s) { mi_Calc_VSClick(s); };
    copy.CopyLining = [this](TObject *s) { mi_Copy_VSClick(s); };
    copy.PasteLining = [this](TObject *s) { mi_Paste_VSClick(s); };
    copy.LiningCopied = [] { return LiningCopyAvailable; };
    copy.CopyLightweight = [this](TObject *s) { mi_Copy_LeichtClick(s); };
    copy.PasteLightweight = [this](TObject *s) { mi_Paste_LeichtClick(s); };
    copy.LightweightCopied = [] { return LightweightCopyAvailable; };
    CreateCopyMenus(*this, copy);

    for (int i = 0; i < AWConstructionCount; ++i) {
        TConstructionBlock &k = Construction[static_cast<std::size_t>(i)];
        k.comboType->OnChange = [this](TObject *s) { combo_AW_F1Change(s); };
        k.btnDB->OnClick = [this](TObject *s) { EvOpenDBForm(s); };
    }
}

// --- layer grids --------------------------------------------------------------------------

void Tform_AW::grid_AWMouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    HideElementShift();
    const int index = ConstructionOfGrid(Sender);
    // MouseDown runs only for a grid that belongs to a construction. It has to come before the
    // test of LayerMenus->Grid, which tells whether the press was accepted.
    const TPopupMenu *menu =
        index < 0 ? nullptr
                  : LayerMenus->MouseDown(Construction[static_cast<std::size_t>(index)].grid, Button == mbRight, X, Y);
    const bool pressed = index >= 0 && LayerMenus->Grid;
    // A press beside the visible columns and a core menu the wall type refuses stop here.
    if (!pressed || (Button == mbRight && !menu))
        return;
    // A left press gets here without a menu, as the missing menu stops right presses only.
    ElementGeometryChanged();
}

void Tform_AW::PopUp_GridLayer(TObject *Sender) { LayerMenus->Choose(Sender); }

// LayerMenus calls this through the callback given in CreateGridMenus. The grid must belong to one
// of the constructions, because the index is used without a test.
void Tform_AW::LayerPresetChosen(TStringGrid *grid)
{
    const int index = ConstructionOfGrid(grid);
    TConstructionBlock &k = Construction[static_cast<std::size_t>(index)];
    // The question appears only if one of the two boxes is ticked. Yes clears both, any other
    // answer leaves them, and the preset stays in either case.
    if (k.chkM->Checked || k.chkRw->Checked) {
        if (AppMessageBox(GetLngTextLines("MSGBOX_UncheckBox_Rw"), "Information", MB_ICONINFORMATION | MB_YESNO) ==
            IDYES) {
            k.chkM->Checked = false;
            k.chkRw->Checked = false;
        }
    }
    SetModified();
    RefreshForm();
    CheckMasonryCombination(index);
}

void Tform_AW::combo_AW_F1Change(TObject *Sender)
{
    int index = -1;
    for (int i = 0; i < AWConstructionCount; ++i)
        if (Construction[static_cast<std::size_t>(i)].comboType == Sender)
            index = i;
    // Changes made while a record is loading are not the user's choice and must not mark the form
    // as modified.
    if (index < 0 || IsLoading)
        return;
    TComboBox *combo = Construction[static_cast<std::size_t>(index)].comboType;
    // A reference, so the assignment further down writes into TypeShown itself.
    int &shown = TypeShown[static_cast<std::size_t>(index)];
    if (!ReadWorkingCopy(WorkData)) {
        // Back to the type shown before, not to a third one nobody chose.
        SetComboIndexSilently(combo, shown);
        return;
    }
    // Set only after the working copy was read, so TypeShown holds the last accepted type, which
    // is what a failed read goes back to.
    shown = combo->ItemIndex;
    RefreshForm();
    ResetSpectrumDefaults();
    UpdateConstructionValues(); // which runs the masonry check
    SetModified();
}

void Tform_AW::mi_GridMassiveCopyClick(TObject *)
{
    if (!CopyPasteGrid || !MassiveCopyBuffer)
        return;
    // Copy and paste pass the same 8; change it in both places or the buffer and the grid no
    // longer match.
    CopyGridIntoBuffer(CopyPasteGrid, MassiveCopyBuffer, 8);
    MassiveCopyAvailable = true;
    // Cleared after use, so another copy or paste needs a new right press on a header row.
    CopyPasteGrid = nullptr;
}

void Tform_AW::mi_GridMassivePasteClick(TObject *)
{
    if (!CopyPasteGrid || !MassiveCopyBuffer)
        return;
    PasteBufferIntoGrid(MassiveCopyBuffer, CopyPasteGrid, 8);
    CopyPasteGrid = nullptr;
    // Pasting changes the construction, so unlike copying it marks the form as modified and
    // refreshes it.
    SetModified();
    RefreshForm();
}

// --- linings ------------------------------------------------------------------------------

void Tform_AW::mi_Calc_VSClick(TObject *)
{
    if (!p_VSgrid)
        return;
    auto *rdd = ControlNamed<TCheckBox>("chk_RDd_AW");
    // Only the wall's own two linings are tied to the chk_RDd_AW box; for any other lining grid
    // the catalogue opens without a question.
    const bool outside = p_VSgrid == Wall().gridVS, room = p_VSgrid == Wall().gridVS2;
    if ((outside || room) && rdd->Checked) {
        const int answer =
            AppMessageBox(GetLngTextLines("MSGBOX_UncheckBox_VSS"), "Information", MB_ICONINFORMATION | MB_YESNO);
        // Yes unticks the box and goes on. Without it, the outside lining stops here, while the
        // room-side one still opens the catalogue with the box ticked.
        if (answer == IDYES)
            rdd->Checked = false;
        else if (outside)
            return;
    }
    // Declared before the dialog, so it is destroyed after it and outlives the dialog that runs on
    // the catalogue. Keep this order.
    TCatalogueObject<catalogues::DB_VS> catalogue(catalogues::p_DBVS);
    std::unique_ptr<Tform_DBVS> dialog(new Tform_DBVS(this));
    dialog->ShowModal();
}

void Tform_AW::mi_Copy_VSClick(TObject *)
{
    if (!LiningCopyPasteGrid || !LiningCopyBuffer)
        return;
    CopyLining(LiningCopyPasteGrid);
    LiningCopyPasteGrid = nullptr;
}

void Tform_AW::mi_Paste_VSClick(TObject *)
{
    if (!LiningCopyPasteGrid || !LiningCopyBuffer)
        return;
    // A refused paste leaves the grid marked and the form unmodified.
    if (!PasteLining(LiningCopyPasteGrid))
        return;
    LiningCopyPasteGrid = nullptr;
    SetModified();
    RefreshForm();
}

// --- lightweight constructions ------------------------------------------------------------

void Tform_AW::grid_LeichtMouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    const int index = LightweightOfGrid(Sender);
    if (Button != mbRight || index < 0)
        return;
    TStringGrid *g = Construction[static_cast<std::size_t>(index)].gridLeicht;
    int col = -1, row = -1;
    g->MouseToCell(X, Y, col, row);
    // The menu belongs to the header row; right presses on other rows do nothing.
    if (row != 0)
        return;
    // Set before the menu opens, because the copy and paste handlers find their construction
    // through this grid.
    LightweightCopyPasteGrid = g;
    // X and Y count from the grid's viewport, while the menu is placed in screen coordinates.
    const QPoint at = g->viewport()->mapToGlobal(QPoint(X, Y));
    GridMenu("Popup_Leicht")->Popup(at.x(), at.y());
}

void Tform_AW::mi_Copy_LeichtClick(TObject *)
{
    // The grid is turned back into an index because copying works on the whole construction block,
    // not on the grid alone.
    const int index = LightweightOfGrid(LightweightCopyPasteGrid);
    if (index < 0 || !LightweightCopyBuffer)
        return;
    CopyLightweight(Construction[static_cast<std::size_t>(index)]);
    LightweightCopyPasteGrid = nullptr;
}

void Tform_AW::mi_Paste_LeichtClick(TObject *)
{
    const int index = LightweightOfGrid(LightweightCopyPasteGrid);
    if (index < 0 || !LightweightCopyBuffer)
        return;
    PasteLightweight(Construction[static_cast<std::size_t>(index)]);
    LightweightCopyPasteGrid = nullptr;
    SetModified();
    RefreshForm();
}

// The leading :: is needed: without it the name would find the member LoadConstructionImage, which
// takes two strings, and the call would not compile.
void Tform_AW::LoadConstructionPicture(const std::string &path, TImage *image) { ::LoadConstructionImage(path, image); }

void Tform_AW::LoadConstructionImage(const std::string &path, const std::string &image)
{
    auto *img = ControlNamed<TImage>(image);
    LoadConstructionPicture(path, img);
}

// --- catalogues ---------------------------------------------------------------------------

int Tform_AW::GetDBCaller(TObject *Sender) const
{
    // Numbers the blocks for the catalogue dialogs: block 0 gives 10, the odd blocks 1, 3, 5, 7
    // give 11 to 14, and the even blocks 2, 4, 6, 8 give 15 to 18. A block 9 would give 15 again,
    // so the scheme holds for nine blocks at most.
    const int i = BlockOf(Construction, TBlockPart::Catalogue, Sender);
    SONITUS_ASSERT(i >= 0);
    return i == 0 ? 10 : i % 2 == 1 ? 10 + (i + 1) / 2 : 14 + i / 2;
}

void Tform_AW::EvOpenDBForm(TObject *Sender)
{
    HideElementShift();
    CatalogueCaller_ = GetDBCaller(Sender);
    // The inverse of GetDBCaller, to be changed together with it: 12 gives 2 * 2 - 1 = 3, and 16
    // gives 2 * 2 = 4.
    const int index = CatalogueCaller_ == 10   ? 0
                      : CatalogueCaller_ <= 14 ? 2 * (CatalogueCaller_ - 10) - 1
                                               : 2 * (CatalogueCaller_ - 14);
    // The selected type picks the catalogue: 0 opens the massive one, 1 the lightweight one, and
    // with any other type no dialog opens.
    const int type = Construction[static_cast<std::size_t>(index)].comboType->ItemIndex;
    if (type == 0) {
        TCatalogueObject<catalogues::DB_Massiv> catalogue(catalogues::p_DBMassiv);
        std::unique_ptr<Tform_DBMassive> dialog(new Tform_DBMassive(this, CatalogueCaller_));
        dialog->ShowModal();
    } else if (type == 1) {
        TCatalogueObject<catalogues::DB_Leicht> catalogue(catalogues::p_DBLeicht);
        std::unique_ptr<Tform_DBLight> dialog(new Tform_DBLight(this, CatalogueCaller_));
        dialog->ShowModal();
    }
}
