/*
 * Calculates a wall lining and lets the user take one from a catalogue or store one there, with a
 * calculator panel and a catalogue panel sharing one form. The host's LiningContext fills the
 * inputs, edit_VS_NameChange sends them through CalcLiningView, ApplyView shows the outcome, and
 * WriteBack returns the shown texts to the host. A catalogue entry takes the same road: its values
 * go into labels, from there into the calculator's inputs, and are calculated again before they
 * are written back. FQuiet holds off the change handler while code fills the inputs. p_DBVS must
 * be loaded before the form is built.
 */
#include "SrcFX/Catalogues/I_Form_DBVS.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/RefusedKeys.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "SrcFX/Catalogues/DBVSExchange.h"
#include "SrcFX/Catalogues/LiningSketches.h"
#include "catalogues/DB_VS.h"
#include "platform/ComponentNamed.h"
#include "platform/TCanvas.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

#include <QFontMetrics>
#include <algorithm>

using namespace catalogues;

namespace {

// Column counts of the host's grid, by which the constructor tells which linings fit: five columns
// set LiningsOnly, eight do not.
constexpr int kSystemGridColumns = 8, kLiningGridColumns = 5;

// Many callers drop the returned pointer. Those labels are reached later by their name through
// ComponentNamed, in ApplyLanguage and LayOutCalculator, so a name changed here must be changed
// there too.
TLabel *Value(TForm *f, TControl *parent, const std::string &name, int l, int t, int w = 70)
{
    return f->Create<TLabel>(name, parent, l, t, w, 16);
}

// Gives the Text property as a plain std::string, ready for comparing and for empty().
std::string TextOf(const TControl *c) { return c->Text; }

} // namespace

// The order matters: both panels' controls must exist before ApplyLanguage looks them up by name,
// and the captions must be set before LayOutCalculator measures them. Context has to be read
// before InitForRaum or InitForAW, which fill the inputs from it.
Tform_DBVS::Tform_DBVS(TComponent *Owner) : TCatalogueDialogFrame(Owner, CatalogueKind::Lining, "DBVS")
{
    SONITUS_ASSERT(p_DBVS);
    SONITUS_ASSERT(Host && (Host->HostKind() == CatalogueHostKind::Raum || Host->HostKind() == CatalogueHostKind::AW));
    CreateCatalogueValues();
    CreateCalculator();
    ShowSelectors(false);
    ShowNameEdits(false);
    Caption = GetLngText("AdditionalLayer");
    ShowFilePath();
    ApplyLanguage();
    LayOutCalculator();
    ShowPathLabel();
    // The whole command row is off while the calculator is in front; btn_OpenDBVSClick turns on
    // the buttons that the catalogue view starts with.
    for (TButton *b : {btn_MakerDB_Load, btn_UserDB_Load, btn_UserDB_Edit, btn_UserDB_Delete, btn_UserDB_Save,
                       btn_DBPath, btn_Accept})
        b->Enabled = false;
    LayOutCommandRow();
    Context = Host->LiningContext();
    const int columns = Host->GridColCount(Context.Grid);
    if (Host->HostKind() == CatalogueHostKind::Raum) {
        SONITUS_ASSERT(columns == kLiningGridColumns);
        LiningsOnly = true;
        InitForRaum();
    } else {
        // An external wall may come with either grid: 8 columns leave LiningsOnly false, 5 set it
        // to true. A room always has the five-column grid.
        SONITUS_ASSERT(columns == kSystemGridColumns || columns == kLiningGridColumns);
        LiningsOnly = columns == kLiningGridColumns;
        InitForAW();
    }
    EnableMakerDBLoad();
    panel_DBButtons->Visible = false;
    panel_Catalogue->Visible = false; // beneath the calculator until the catalogue is chosen
}

void Tform_DBVS::CreateCatalogueValues()
{
    panel_DBButtons = Create<TPanel>("panel_DBButtons", this, 0, 0, kClientWidth, 32);
    panel_DBButtons->Visible = false;
    // The bar holds the command row; on the form beside it the buttons would lie beneath it.
    for (TButton *b : {btn_DBPath, btn_Accept, btn_UserDB_Delete, btn_UserDB_Save, btn_UserDB_Edit, btn_UserDB_Load,
                       btn_MakerDB_Load, btn_Help}) {
        // The frame created these buttons, so they are moved to the bar here. Hiding or showing
        // the bar then hides or shows the whole row.
        b->Parent = panel_DBButtons;
        b->BringToFront();
    }
    TPanel *p = panel_Catalogue;
    // The shown entry below the lists and name edits, under its heading.
    lb_Data_VS = Value(this, p, "lb_Data_VS", 8, 158, 480);
    lb_Data_VS->Font->Style = TFontStyles() << fsBold;
    lb_Typ_VS = Value(this, p, "lb_Typ_VS", 8, 180, 200);
    lbTxt_VSDB_Typ = Value(this, p, "lbTxt_VSDB_Typ", 220, 180, kClientWidth - 228);
    // Never shown: it keeps the type number as text behind the readable caption at the same spot.
    // TakeCatalogueEntry and the save read the number from here.
    lb_VSDB_Typ = Value(this, p, "lb_VSDB_Typ", 220, 180, 20);
    lb_VSDB_Typ->Visible = false;
    lbTxt_VSDB_s = Value(this, p, "lbTxt_VSDB_s", 8, 202, 200);
    lb_VSDB_s = Value(this, p, "lb_VSDB_s", 220, 202);
    lb_DB_Unit_s = Value(this, p, "lb_DB_Unit_s", 300, 202);
    lbTxt_VSDB_m = Value(this, p, "lbTxt_VSDB_m", 8, 222, 200);
    lb_VSDB_m = Value(this, p, "lb_VSDB_m", 220, 222);
    lb_DB_Unit_m = Value(this, p, "lb_DB_Unit_m", 300, 222);
    panel_DBVS_WDVS = Create<TPanel>("panel_DBVS_WDVS", p, 0, 244, kClientWidth, 70);
    panel_DBVS_WDVS->Visible = false;
    Value(this, panel_DBVS_WDVS, "lbTxt_VSDB_WDVS_F", 8, 4, 200);
    lb_VSDB_WDVS_F = Value(this, panel_DBVS_WDVS, "lb_VSDB_WDVS_F", 220, 4);
    lbTxt_VSDB_WDVS_r = Value(this, panel_DBVS_WDVS, "lbTxt_VSDB_WDVS_r", 8, 24, 200);
    lb_VSDB_WDVS_r = Value(this, panel_DBVS_WDVS, "lb_VSDB_WDVS_r", 220, 24);
    lbTxt_VSDB_WDVS_Duebel = Value(this, panel_DBVS_WDVS, "lbTxt_VSDB_WDVS_Duebel", 8, 44, 300);
    // Hidden like the type number; it holds the dowel setting as text, "1" or "0" when it comes
    // from the calculator.
    lb_VSDB_WDVS_Bolt = Value(this, panel_DBVS_WDVS, "lb_VSDB_WDVS_Bolt", 320, 44, 20);
    lb_VSDB_WDVS_Bolt->Visible = false;
    cb_Construction->Style = csOwnerDrawFixed;
    cb_Construction->OnDrawItem = [this](TObject *, int i, TRect r, bool, TCanvas *c) {
        c->Brush->Color = clWhite;
        c->FillRect(r);
        // The object stored with each item is its suitability mark. A lining marked 0 is drawn in
        // silver but can still be picked, so the choice is checked again before it is used.
        c->Font->Color = cb_Construction->Items->GetObject(i) ? clBlack : clSilver;
        c->TextOut(r.Left, r.Top, cb_Construction->Items->Get(i));
    };
    cb_Construction->OnChange = [this](TObject *s) { cb_DBVS_ConstructionChange(s); };
    btn_UserDB_Save->OnClick = [this](TObject *s) { btn_UserDB_SaveClick(s); };
    btn_UserDB_Delete->OnClick = [this](TObject *s) { btn_UserDB_DeleteClick(s); };
}

void Tform_DBVS::CreateCalculator()
{
    // Lies over the same area as the catalogue panel. The horizontal positions below are first
    // values, many of which LayOutCalculator replaces once the texts of the language are known.
    panel_calc_VS = Create<TPanel>("panel_calc_VS", this, 0, 0, kClientWidth, 438);
    TPanel *p = panel_calc_VS;
    panel_VSS_Caption = Create<TPanel>("panel_VSS_Caption", p, 0, 0, kClientWidth, 24);
    lb_Type_VS = Value(this, p, "lb_Type_VS", 8, 33, 120);
    lb_Name_VS = Value(this, p, "lb_Name_VS", 8, 59, 120);
    cb_VSS_Type = Create<TComboBox>("cb_VSS_Type", p, 130, 30, kClientWidth - 140, 21);
    cb_VSS_Type->Style = csOwnerDrawFixed;
    cb_VSS_Type->DropDownCount = 20;
    cb_VSS_Type->OnDrawItem = [this](TObject *, int i, TRect r, bool, TCanvas *c) {
        const bool outer = Caller() == LiningCaller::AWOuter;
        c->FillRect(r);
        // Types from 4 up belong to the outer side, those below 4 to the other callers. For an
        // outer lining, type 5 gives true == true and is black, type 2 gives false == true and is
        // grey. For a room, type 2 gives false == false and is black.
        c->Font->Color = (i >= 4) == outer ? clBlack : TColor(0x808080);
        c->TextOut(r.Left, r.Top, cb_VSS_Type->Items->Get(i));
    };
    edit_VS_Name = Create<TEdit>("edit_VS_Name", p, 130, 56, kClientWidth - 140, 21);
    edit_VS_Name->MaxLength = 100;
    lb_VSS_s = Value(this, p, "lb_VSS_s", 8, 84, 150);
    lb_VSS_s1 = Value(this, p, "lb_VSS_s1", 160, 84, 20);
    edit_VS_s = Create<TEdit>("edit_VS_s", p, 190, 82, 60, 21);
    lb_VS_Unit_s = Value(this, p, "lb_VS_Unit_s", 256, 84);
    lb_VSS_m2 = Value(this, p, "lb_VSS_m2", 8, 108, 180);
    edit_VS_m = Create<TEdit>("edit_VS_m", p, 190, 106, 60, 21);
    lb_VS_Unit_m2 = Value(this, p, "lb_VS_Unit_m2", 256, 108);
    Value(this, p, "lb_VSS_m1", 8, 132, 180);
    lb_VS_m1 = Value(this, p, "lb_VS_m1", 190, 132, 60);
    lb_VS_Unit_m1 = Value(this, p, "lb_VS_Unit_m1", 256, 132);
    Value(this, p, "lb_VSS_Rw0", 8, 152, 180);
    lb_VS_Rw0 = Value(this, p, "lb_VS_Rw0", 190, 152);
    lb_KEa = Value(this, p, "lb_KEa", 250, 152, 20);
    lb_KEa->Caption = "+ K";
    lb_KEb = Value(this, p, "lb_KEb", 270, 156, 10);
    lb_KEb->Caption = "E";
    lb_KEb->Font->Size = 7; // the index of K
    constexpr int kSketchW = 190, kSketchH = 110;
    // The sketches lie on top of each other at one place; ApplyView picks the one to show by its
    // index.
    for (int i = 0; i < kLiningSketchCount; ++i) {
        panel_fo[i] = Create<TPanel>("panel_fo_" + std::to_string(i), p, 330, 82, kSketchW, kSketchH);
        panel_fo[i]->BevelOuter = bvNone;
        img_fo[i] = Create<TImage>("img_fo_" + std::to_string(i), panel_fo[i], 0, 0, kSketchW, kSketchH);
        img_fo[i]->Picture->SetImage(DrawLiningSketch(static_cast<LiningSketch>(i), kSketchW, kSketchH));
    }
    Value(this, p, "lb_VSS_fo", 8, 180, 180);
    lb_VS_fo = Value(this, p, "lb_VS_fo", 190, 180);
    // These two panels share one place because the calculation mode of the host shows at most one
    // of them: 1 for C, 2 for Ctr.
    panel_C_2 = Create<TPanel>("panel_C_2", p, 250, 200, 60, 16);
    panel_Ctr_2 = Create<TPanel>("panel_Ctr_2", p, 250, 200, 60, 16);
    Value(this, p, "lb_VSS_DR", 8, 200, 180);
    lb_VS_DR = Value(this, p, "lb_VS_DR", 190, 200);
    // This panel, panel_VSS_WDVS and panel_Vormauerung all begin at height 220. ApplyView decides
    // which of them is visible for the lining type.
    panel_calcDLw = Create<TPanel>("panel_calcDLw", p, 0, 220, kClientWidth, 22);
    Value(this, panel_calcDLw, "lb_VSS_DLw", 8, 2, 180);
    lb_VS_DLw = Value(this, panel_calcDLw, "lb_VS_DLw", 190, 2);
    panel_VSS_WDVS = Create<TPanel>("panel_VSS_WDVS", p, 0, 220, kClientWidth, 130);
    Value(this, panel_VSS_WDVS, "lb_VSS_F", 8, 2, 180);
    edit_VS_WDVS_F = Create<TEdit>("edit_VS_WDVS_F", panel_VSS_WDVS, 190, 0, 60, 21);
    panel_r = Create<TPanel>("panel_r", panel_VSS_WDVS, 0, 22, 300, 22);
    Value(this, panel_r, "lb_VSS_r", 8, 2, 180);
    edit_VS_WDVS_r = Create<TEdit>("edit_VS_WDVS_r", panel_r, 190, 0, 60, 21);
    chk_VSS_WDVS_Duebel = Create<TCheckBox>("chk_VSS_WDVS_Duebel", panel_VSS_WDVS, 8, 46, 240, 18);
    lb_fres_value = Value(this, panel_VSS_WDVS, "lb_fres_value", 400, 2);
    Value(this, panel_VSS_WDVS, "lb_fres", 300, 2, 90);
    const char *results[6] = {"KT", "KD", "KK", "KS", "DRwS", "DRw"};
    // Pointers to the member pointers, so the loop can store each new label in its own member.
    // Both arrays must keep the same order.
    TLabel **targets[6] = {&lb_VS_WDVS_KT, &lb_VS_WDVS_KD,   &lb_VS_WDVS_KK,
                           &lb_VS_WDVS_KS, &lb_VS_WDVS_DRwS, &lb_VS_WDVS_DRw};
    // Two blocks of three rows, 16 pixels apart, the second block 50 lower. Index 2 lands at 24 +
    // 32 = 56, index 4 at 24 + 16 + 50 = 90 and index 5 at 106, just beside panel_C_3 at 108.
    for (int i = 0; i < 6; ++i) {
        Value(this, panel_VSS_WDVS, std::string("lb_VSS_") + results[i], 260, 24 + 16 * (i % 3) + (i / 3) * 50, 80);
        *targets[i] =
            Value(this, panel_VSS_WDVS, std::string("lb_VS_WDVS_") + results[i], 350, 24 + 16 * (i % 3) + (i / 3) * 50);
    }
    panel_C_3 = Create<TPanel>("panel_C_3", panel_VSS_WDVS, 430, 108, 60, 16);
    panel_Ctr_3 = Create<TPanel>("panel_Ctr_3", panel_VSS_WDVS, 430, 108, 60, 16);
    panel_Vormauerung = Create<TPanel>("panel_Vormauerung", p, 0, 220, kClientWidth, 60);
    lb_VSS_RemCCtr = Value(this, panel_Vormauerung, "lb_VSS_RemCCtr", 8, 4, 490);
    lb_VSS_RemCCtr->WordWrap = true;
    lb_VSS_Remark = Value(this, p, "lb_VSS_Remark", 8, 356, 490);
    lb_VSS_Warning = Value(this, p, "lb_VSS_Warning", 8, 374, 490);
    lb_VSS_Warning->Font->Color = clRed;
    lb_VSS_Warning->Visible = false;
    // The grey "OK" (a cancel) lies beneath the real one, which shows after the first change.
    SpeedButton1 = Create<TButton>("SpeedButton1", p, 31, 400, 150, 28);
    SpeedButton1->Caption = "OK";
    SpeedButton1->Font->Color = clGray;
    // Made after SpeedButton1 with the same bounds, so it covers that button whenever it is
    // visible. The two Init methods hide it again after their first calculation.
    btnUebernehmen = Create<TButton>("btnUebernehmen", p, 31, 400, 150, 28);
    btnUebernehmen->Caption = "OK";
    btnCancel = Create<TButton>("btnCancel", p, 190, 400, 120, 28);
    BitBtn1 = Create<TButton>("BitBtn1", p, 320, 400, 140, 28);
    btn_HelpVS = Create<TButton>("btn_HelpVS", p, 470, 400, 30, 28);
    btn_HelpVS->Caption = "?";

    for (TEdit *e : {edit_VS_Name, edit_VS_s, edit_VS_m, edit_VS_WDVS_F, edit_VS_WDVS_r})
        e->OnChange = [this](TObject *s) { edit_VS_NameChange(s); };
    // The name is left out here: it takes 100 characters of any kind, while the number fields take
    // six and only what the key filter lets through.
    for (TEdit *e : {edit_VS_s, edit_VS_m, edit_VS_WDVS_F, edit_VS_WDVS_r}) {
        e->MaxLength = 6;
        e->OnKeyPress = [this](TObject *s, TKeyChar &k) { CheckPositivFloatChar(s, k); };
    }
    // Shares the handler with the edits. The handler compares its Sender with this combo box to
    // know that the type was changed.
    cb_VSS_Type->OnChange = [this](TObject *s) { edit_VS_NameChange(s); };
    chk_VSS_WDVS_Duebel->OnClick = [this](TObject *s) { edit_VS_NameChange(s); };
    btnUebernehmen->OnClick = [this](TObject *s) { btnUebernehmenClick(s); };
    btnCancel->OnClick = [this](TObject *s) { btnCancelClick(s); };
    SpeedButton1->OnClick = [this](TObject *s) { btnCancelClick(s); };
    BitBtn1->OnClick = [this](TObject *s) { btn_OpenDBVSClick(s); };
    // The calculator's help is that of the calling editor's kind; F1 follows the view in front.
    btn_HelpVS->OnClick = [this](TObject *) {
        OpenManualAtPage(Host->HostKind() == CatalogueHostKind::Raum ? "I_FormDBVS_RS" : "I_FormDBVS_AW");
    };
    HelpButton = btn_HelpVS;
}

// Fits the columns to the caption widths of the current language. It measures with each control's
// real font, so the captions and fonts have to be set before.
void Tform_DBVS::LayOutCalculator()
{
    auto control = [this](const char *name) { return ComponentNamed<TControl>(*this, name); };
    // The 6 pixels are spare room on top of the bare text width.
    auto needed = [](TControl *c) {
        return QFontMetrics(c->Widget()->font()).horizontalAdvance(QString::fromStdString(c->Caption.Get())) + 6;
    };
    auto widest = [&](std::initializer_list<const char *> names) {
        int w = 0;
        for (const char *n : names)
            w = std::max(w, needed(control(n)));
        return w;
    };
    // The inputs' labels and their values: the column takes the longest label of this language.
    const int labels = std::max({180,
                                 widest({"lb_VSS_m2", "lb_VSS_m1", "lb_VSS_Rw0", "lb_VSS_fo", "lb_VSS_DR", "lb_VSS_DLw",
                                         "lb_VSS_F", "lb_VSS_r", "lb_Type_VS", "lb_Name_VS"}),
                                 needed(lb_VSS_s) + 24});
    // With the least label width of 180 this gives 8 + 180 + 4 = 192 as the left edge of all the
    // input fields.
    const int values = 8 + labels + 4;
    for (TLabel *heading : {lb_Type_VS, lb_Name_VS})
        heading->Width = labels;
    for (TControl *c : std::initializer_list<TControl *>{cb_VSS_Type, edit_VS_Name})
        c->SetBounds(values, c->Top, kClientWidth - 8 - values, c->Height);
    for (const char *n :
         {"lb_VSS_m2", "lb_VSS_m1", "lb_VSS_Rw0", "lb_VSS_fo", "lb_VSS_DR", "lb_VSS_DLw", "lb_VSS_F", "lb_VSS_r"})
        control(n)->Width = labels;
    // The last 24 pixels of the label column are kept for the symbol. With labels = 180 the text
    // ends at 8 + 156 = 164 and the symbol starts at 8 + 180 - 22 = 166.
    lb_VSS_s->Width = labels - 24;
    lb_VSS_s1->Left = 8 + labels - 22;
    // Some of these controls sit in sub-panels. One left edge still lines them all up, because
    // those panels start at 0 within their parents.
    for (TControl *c : std::initializer_list<TControl *>{edit_VS_s, edit_VS_m, lb_VS_m1, lb_VS_Rw0, lb_VS_fo, lb_VS_DR,
                                                         lb_VS_DLw, edit_VS_WDVS_F, edit_VS_WDVS_r})
        c->Left = values;
    // Narrowed from 70 so that the "+ K" at values + 58 does not lie on top of it.
    lb_VS_Rw0->Width = 56;
    // The index stands close behind its K.
    const int k = needed(lb_KEa) - 2;
    lb_KEa->SetBounds(values + 58, lb_KEa->Top, k, lb_KEa->Height);
    lb_KEb->SetBounds(values + 58 + k, lb_KEb->Top, 12, lb_KEb->Height);
    for (TLabel *unit : {lb_VS_Unit_s, lb_VS_Unit_m2, lb_VS_Unit_m1})
        unit->Left = values + 66;
    for (TControl *c : {static_cast<TControl *>(panel_C_2), static_cast<TControl *>(panel_Ctr_2)})
        c->Left = values + 72;
    // Has to reach past its own edit field, which is 60 wide and now starts at values; otherwise
    // the panel would cut the field off.
    panel_r->Width = values + 64;
    for (TPanel *fo : panel_fo)
        fo->Left = kClientWidth - 8 - fo->Width;
    // The system's results beside the inputs, with their own label column.
    const int results = values + 140;
    const int heads =
        widest({"lb_VSS_KT", "lb_VSS_KD", "lb_VSS_KK", "lb_VSS_KS", "lb_VSS_DRwS", "lb_VSS_DRw", "lb_fres"});
    for (const char *n : {"lb_VSS_KT", "lb_VSS_KD", "lb_VSS_KK", "lb_VSS_KS", "lb_VSS_DRwS", "lb_VSS_DRw", "lb_fres"})
        control(n)->SetBounds(results, control(n)->Top, heads, control(n)->Height);
    for (TControl *c : std::initializer_list<TControl *>{lb_VS_WDVS_KT, lb_VS_WDVS_KD, lb_VS_WDVS_KK, lb_VS_WDVS_KS,
                                                         lb_VS_WDVS_DRwS, lb_VS_WDVS_DRw, lb_fres_value})
        c->Left = results + heads + 4;
    // 74 is the default width of 70 for a value label plus a gap of 4.
    for (TControl *c : {static_cast<TControl *>(panel_C_3), static_cast<TControl *>(panel_Ctr_3)})
        c->Left = results + heads + 4 + 74;
}

void Tform_DBVS::ApplyLanguage()
{
    // Items are added in type order, so ItemIndex is the type number everywhere in this form.
    // Refilling clears the choice, which is why this runs before PutContext selects the type.
    cb_VSS_Type->Items->Clear();
    for (int t = 0; t < kLiningTypeCount; ++t)
        cb_VSS_Type->Items->Add(LiningTypeCaption(t));
    struct Row {
        const char *Control, *Key;
    };
    // Pairs a control name with a text key. Names are used here because several of these labels
    // have no member; each name must match the one given at creation.
    static const Row rows[] = {
        {"lb_VSS_Rw0", "VSS_Rw0"},
        {"lb_VSS_m1", "VSS_m1"},
        {"lb_VSS_m2", "VSS_m2"},
        {"lb_VS_Unit_m1", "UNIT_[kgm2]"},
        {"lb_VS_Unit_m2", "UNIT_[kgm2]"},
        {"lb_DB_Unit_m", "UNIT_[kgm2]"},
        {"lb_Type_VS", "DBVS_Typ"},
        {"lb_Typ_VS", "DBVS_Typ"},
        {"lb_Data_VS", "DBVS_VSS_Data"},
        {"lb_Name_VS", "DBVS_Name"},
        {"lb_VSS_fo", "VSS_fo"},
        {"lb_fres", "VSS_fo"},
        {"lb_VSS_DLw", "DLw_TS"},
        {"lb_VSS_DR", "VSS_DR"},
        {"lb_VSS_F", "VSS_F"},
        {"lb_VSS_r", "VSS_r"},
        {"lb_VSS_KT", "VSS_KT"},
        {"lb_VSS_KD", "VSS_KD"},
        {"lb_VSS_KK", "VSS_KK"},
        {"lb_VSS_KS", "VSS_KS"},
        {"lb_VSS_DRwS", "VSS_DRwS"},
        {"lb_VSS_DRw", "VSS_DRw_"},
        {"lb_VSS_Remark", "VSS_rem1"},
        {"chk_VSS_WDVS_Duebel", "VSS_WDVS_Duebel"},
        {"lb_DB_PathName", "PathFileName"},
        {"lb_Category", "DBVS_Category"},
        {"lbTxt_VSDB_m", "VSS_m2"},
        {"lbTxt_VSDB_WDVS_F", "DB_VSS_F"},
        {"lbTxt_VSDB_WDVS_r", "DB_VSS_r"},
        {"lb_CatInfo", "DB_InfoCategory"},
        {"lb_ConstructInfo", "DBVS_InfoConstruct"},
        {"btn_MakerDB_Load", "DB_Maker_load"},
        {"btn_UserDB_Load", "DB_user_load"},
        {"btn_UserDB_Save", "DB_user_save"},
        {"btn_UserDB_Delete", "DB_user_delete"},
        {"btn_UserDB_Edit", "DB_user_edit"},
        {"lb_Construction", "DBVS_Name"},
        {"btnCancel", "Cancel"},
        {"BitBtn1", "DB_Paneling"},
    };
    for (const Row &r : rows)
        ComponentNamed<TControl>(*this, r.Control)->Caption = GetLngText(r.Key);
}

LiningCaller Tform_DBVS::Caller() const
{
    if (Host->HostKind() == CatalogueHostKind::Raum)
        return LiningCaller::Raum;
    // For an external wall the sign of the position decides: above 0 is the outer side, 0 or less
    // the room side.
    return Context.Position > 0 ? LiningCaller::AWOuter : LiningCaller::AWRoomSide;
}

// The lining's texts and type from the calling element; a lining without a name takes
// its type's.
void Tform_DBVS::PutContext()
{
    // Both callers set FQuiet before this, so that filling one field after another does not start
    // a calculation with half of the inputs.
    panel_VSS_Caption->Caption = Context.Caption;
    edit_VS_Name->Text = Context.Name;
    lb_VS_Rw0->Caption = Context.Rw0;
    lb_VS_m1->Caption = Context.M1;
    edit_VS_s->Text = Context.S;
    edit_VS_m->Text = Context.M;
    cb_VSS_Type->ItemIndex = Context.Type;
    // Must follow the choice of the type, since the substitute name is the text of the selected
    // item.
    if (TextOf(edit_VS_Name).empty())
        edit_VS_Name->Text = std::string(cb_VSS_Type->Text);
}

void Tform_DBVS::InitForRaum()
{
    FQuiet = true;
    PutContext();
    const int mode = Host->RadioItemIndex("rg_calcRwCCtr");
    lb_KEa->Visible = lb_KEb->Visible = Host->SeparatingElementPageActive();
    panel_C_2->Visible = mode == 1;
    panel_Ctr_2->Visible = mode == 2;
    panel_C_3->Visible = panel_Ctr_3->Visible = false;
    FQuiet = false;
    // One calculation with all the inputs in place. Passing the form itself as Sender marks it as
    // the opening run, which does not count as a change by the user.
    edit_VS_NameChange(this);
    // The calculation above has just made this button visible, so it can only be hidden after it.
    btnUebernehmen->Visible = false;
}

void Tform_DBVS::InitForAW()
{
    FQuiet = true;
    PutContext();
    // The surface, r and dowel inputs are filled only for a lining on the outer side.
    if (Context.Position > 0) {
        edit_VS_WDVS_F->Text = Context.F;
        edit_VS_WDVS_r->Text = Context.R;
        chk_VSS_WDVS_Duebel->Checked = Context.Dowels;
    }
    // Released before the call below, which would otherwise return at once and leave the results
    // empty.
    FQuiet = false;
    edit_VS_NameChange(this);
    lb_KEa->Visible = lb_KEb->Visible = false;
    const int mode = Host->RadioItemIndex("rg_calcRwCCtr");
    panel_C_2->Visible = panel_C_3->Visible = mode == 1;
    panel_Ctr_2->Visible = panel_Ctr_3->Visible = mode == 2;
    // As for the room, the real OK stays hidden until the first change, so the grey one beneath
    // shows.
    btnUebernehmen->Visible = false;
}

// The single way into the calculation: every input, the opening and a taken catalogue entry end
// here. It collects the texts, lets CalcLiningView judge and compute them, and shows the view that
// comes back. The Sender carries meaning: the type combo box means a new type, the form itself
// means the opening run, and nullptr means a catalogue entry.
void Tform_DBVS::edit_VS_NameChange(TObject *Sender)
{
    if (FQuiet)
        return;
    LiningCalcInput in;
    in.Caller = Caller();
    in.TypeChanged = Sender == cb_VSS_Type;
    in.Type = cb_VSS_Type->ItemIndex;
    in.S = TextOf(edit_VS_s), in.M = TextOf(edit_VS_m), in.F = TextOf(edit_VS_WDVS_F), in.R = TextOf(edit_VS_WDVS_r);
    in.Dowels = chk_VSS_WDVS_Duebel->Checked;
    in.M1 = TextOf(lb_VS_m1);
    // For a room the starting value comes from Context, because ShowResults overwrites the label
    // with the calculated Rw0. Reading the label again would feed a result back in as an input.
    in.Rw0 = in.Caller == LiningCaller::Raum ? Context.Rw0 : TextOf(lb_VS_Rw0);
    in.KE =
        in.Caller == LiningCaller::Raum && Host->SeparatingElementPageActive() ? Host->ControlText("edit_K_SE") : "";
    // An empty K field on the active page counts as "0". If that page is not active, KE stays
    // empty, so the two cases remain distinct for the calculation.
    if (in.Caller == LiningCaller::Raum && in.KE.empty() && Host->SeparatingElementPageActive())
        in.KE = "0";
    in.Mode = Host->RadioItemIndex("rg_calcRwCCtr");
    in.FloorFirstLining = Context.Position == 1 && Host->ControlChecked("rbtn_Separation_VERT");
    const LiningCalcView v = CalcLiningView(in);
    // The message does not end the method: the view is applied all the same, so the fields show
    // what the calculation settled on.
    if (v.RefusalKey)
        AppMessageBox(GetLngTextLines(v.RefusalKey), GetLngText("WrongData"), MB_ICONERROR);
    ApplyView(v, in.TypeChanged);
    // The run of the opening shows the editor's own lining: no change of it.
    if (Sender != this)
        Host->SetModified();
    btnUebernehmen->Visible = true;
}

void Tform_DBVS::ApplyView(const LiningCalcView &v, bool typeChanged)
{
    // The writes below touch the same inputs whose change handler led here; FQuiet keeps them from
    // starting the calculation again. An early return added to this method would have to reset it.
    FQuiet = true;
    cb_VSS_Type->ItemIndex = v.Type;
    const std::pair<TEdit *, const std::string *> inputs[] = {
        {edit_VS_s, &v.S}, {edit_VS_m, &v.M}, {edit_VS_WDVS_F, &v.F}, {edit_VS_WDVS_r, &v.R}};
    // A field is written only if its text differs, so the one being typed in is not disturbed by
    // getting its own text back.
    for (const auto &[edit, text] : inputs)
        if (TextOf(edit) != *text)
            edit->Text = *text;
    // Without PanelsSet the arrangement on screen stays as the previous call left it.
    if (v.PanelsSet) {
        lb_VSS_m2->Caption = GetLngText(v.M2CaptionKey);
        for (int i = 0; i < 4; ++i)
            panel_fo[i]->Visible = i == v.Sketch;
        panel_VSS_WDVS->Visible = v.ShowSystem;
        panel_r->Visible = v.ShowR;
        panel_Vormauerung->Visible = v.ShowFacing;
        panel_calcDLw->Visible = v.ShowDLw;
        lb_VSS_Remark->Visible = v.ShowRemark;
        lb_VSS_s->Caption = GetLngText(v.SCaptionKey);
        lb_VSS_s1->Caption = v.SSymbol;
        lb_VS_Unit_s->Caption = GetLngText(v.SUnitKey);
        lb_VSS_RemCCtr->Visible = v.ShowFacingCCtrRemark;
        if (v.ShowFacingCCtrRemark)
            lb_VSS_RemCCtr->Caption = GetLngText("REMARK") + LabelColon() + GetLngTextLines("VSS_rem3");
    }
    lb_VSS_Warning->Visible = v.WarningKey != nullptr;
    if (v.WarningKey)
        lb_VSS_Warning->Caption = GetLngText(v.WarningKey);
    // If nothing was computed, the results of the last calculation remain on show.
    if (v.Computed) {
        ShowResults(v);
        lb_VSS_Remark->Caption = GetLngText(v.RemarkKey);
        // Stands after the panel block on purpose: type 7 shows the remark even where ShowRemark
        // has just hidden it.
        if (v.Type == 7)
            lb_VSS_Remark->Visible = true;
    }
    // A new type replaces the name, also one the user has typed. The text is that of the type
    // selected above from the view, so the name follows the type the calculation kept.
    if (typeChanged)
        edit_VS_Name->Text = std::string(cb_VSS_Type->Text);
    FQuiet = false;
}

// Resonance frequency and improvement are written for each caller. A room then adds Rw0 and DLw
// and is done; an external wall shows the frequency in the system panel as well, and only its
// outer side gets Rw0 and the six system results.
void Tform_DBVS::ShowResults(const LiningCalcView &v)
{
    lb_VS_fo->Caption = FormatHz(v.F0);
    lb_VS_DR->Caption = FormatDb(v.DR);
    if (Caller() == LiningCaller::Raum) {
        lb_VS_Rw0->Caption = FormatDb(v.Rw0);
        lb_VS_DLw->Caption = FormatDb(v.DLw);
        return;
    }
    lb_fres_value->Caption = FormatHz(v.F0);
    if (Caller() == LiningCaller::AWOuter) {
        lb_VS_Rw0->Caption = FormatDb(v.Rw0);
        const std::pair<TLabel *, long double> values[] = {{lb_VS_WDVS_KT, v.KT},     {lb_VS_WDVS_KD, v.KD},
                                                           {lb_VS_WDVS_KK, v.KK},     {lb_VS_WDVS_KS, v.KS},
                                                           {lb_VS_WDVS_DRwS, v.DRwS}, {lb_VS_WDVS_DRw, v.DRwSystem}};
        for (const auto &[label, value] : values)
            label->Caption = FormatDb(value);
    }
}

void Tform_DBVS::CheckPositivFloatChar(TObject *Sender, TKeyChar &Key)
{
    // Enter is let through as it is; every other key is replaced by what the filter returns.
    if (Key == 13)
        return;
    Key = FilterNumberKeyAt(Sender, Key, NumberKeyClass::UnsignedDecimal);
}

// Passes on the texts as displayed, results included, so they have to be up to date. The last run
// of edit_VS_NameChange sees to that. The return value is that of WriteLiningBack, and the callers
// use it to decide whether to go on.
bool Tform_DBVS::WriteBack()
{
    TLiningValues v;
    v.Name = TextOf(edit_VS_Name);
    v.DR = TextOf(lb_VS_DR);
    v.SystemDR = TextOf(lb_VS_WDVS_DRw);
    v.S = TextOf(edit_VS_s);
    v.M = TextOf(edit_VS_m);
    v.Type = cb_VSS_Type->ItemIndex;
    v.F = TextOf(edit_VS_WDVS_F);
    v.R = TextOf(edit_VS_WDVS_r);
    v.Dowels = chk_VSS_WDVS_Duebel->Checked;
    v.DLw = TextOf(lb_VS_DLw);
    return WriteLiningBack(*Host, v);
}

void Tform_DBVS::btnUebernehmenClick(TObject *)
{
    // If the values are not taken, the dialog stays open with all its inputs.
    if (!WriteBack())
        return;
    Closing = true;
    Close();
}

void Tform_DBVS::btnCancelClick(TObject *)
{
    // The cancel button and the grey OK both end here. Nothing is written back, and Closing is
    // left as it is, unlike in btnUebernehmenClick.
    Host->ClearLiningGrid();
    Close();
}

std::string &Tform_DBVS::CataloguePath() { return p_DBVS->Path; }

bool Tform_DBVS::ReloadCatalogue() { return ReloadLiningCatalogue(); }

void Tform_DBVS::FreeCatalogue()
{
    delete p_DBVS;
    // The null pointer makes a second call harmless and lets the assertion in the constructor
    // notice a form opened without a catalogue.
    p_DBVS = nullptr;
}

void Tform_DBVS::ResetSelection()
{
    ed_CategoryName->Text = "";
    FillCombos();
    // Comes after the lists are filled, so the labels finally hold the calculator's lining and not
    // a catalogue entry. The construction name is not cleared here, because AfterEnterEditMode
    // sets it just before it calls this method.
    CopyCalculatorToCatalogue();
}

// Changes from the calculator to the catalogue view. At first only the command bar appears; the
// selectors, name edits and catalogue panel stay hidden until a catalogue is chosen.
void Tform_DBVS::btn_OpenDBVSClick(TObject *)
{
    Caption = GetLngText("DB_Paneling");
    ResetSelection();
    ShowSelectors(false);
    ShowNameEdits(false);
    panel_Catalogue->Visible = false;
    panel_calc_VS->Visible = false;
    // Help must follow the view in front, so it moves from the calculator's button to that of the
    // command bar.
    HelpButton = btn_Help;
    panel_DBButtons->Visible = true;
    for (TButton *b : {btn_UserDB_Load, btn_UserDB_Edit, btn_MakerDB_Load}) {
        b->Visible = true;
        b->Enabled = true;
    }
    // Placed after the buttons have been made visible, so the row is laid out for the buttons it
    // now has.
    LayOutCommandRow();
    btn_DBPath->Enabled = false;
}

// Puts the calculator's lining into the labels that otherwise show a catalogue entry. The save
// reads these labels, so this copy determines what gets stored.
void Tform_DBVS::CopyCalculatorToCatalogue()
{
    const int type = cb_VSS_Type->ItemIndex;
    lb_VSDB_s->Caption = TextOf(edit_VS_s);
    lb_VSDB_m->Caption = TextOf(edit_VS_m);
    lb_VSDB_Typ->Caption = std::to_string(type);
    lbTxt_VSDB_m->Caption = std::string(lb_VSS_m2->Caption);
    lb_VSDB_WDVS_F->Caption = TextOf(edit_VS_WDVS_F);
    lb_VSDB_WDVS_r->Caption = TextOf(edit_VS_WDVS_r);
    // A previous lining of type 7 or 8 may have hidden these three, so they are shown again before
    // the type is looked at.
    for (TControl *c : {static_cast<TControl *>(lbTxt_VSDB_s), static_cast<TControl *>(lb_DB_Unit_s),
                        static_cast<TControl *>(lb_VSDB_s)})
        c->Visible = true;
    lbTxt_VSDB_Typ->Caption = LiningTypeCaption(type);
    // Type 0 is described by a cavity depth s in m, all the others by a stiffness s' in MN/m3;
    // text, symbol and unit have to change together.
    const bool cavity = type == 0;
    lbTxt_VSDB_s->Caption = GetLngText(cavity ? "VSS_s" : "VSS_sdyn");
    lb_VSS_s1->Caption = cavity ? "s" : "s'";
    lb_DB_Unit_s->Caption = GetLngText(cavity ? "UNIT_[m]" : "UNIT_[MNm3]");
    panel_DBVS_WDVS->Visible = false;
    // The system values appear only for an outer lining of type 4 or higher. Type 5 shows all of
    // them, type 6 hides r, and types 7 and 8 hide the panel along with s. Hidden labels keep
    // their texts, so the save still reads them.
    if (Caller() == LiningCaller::AWOuter && type > 3) {
        panel_DBVS_WDVS->Visible = true;
        lbTxt_VSDB_WDVS_Duebel->Caption = GetLngText(chk_VSS_WDVS_Duebel->Checked ? "DB_VSS_mD" : "DB_VSS_oD");
        lb_VSDB_WDVS_Bolt->Caption = chk_VSS_WDVS_Duebel->Checked ? "1" : "0";
        lbTxt_VSDB_WDVS_r->Visible = lb_VSDB_WDVS_r->Visible = type != 6;
        if (type == 7 || type == 8)
            for (TControl *c : {static_cast<TControl *>(panel_DBVS_WDVS), static_cast<TControl *>(lbTxt_VSDB_s),
                                static_cast<TControl *>(lb_DB_Unit_s), static_cast<TControl *>(lb_VSDB_s)})
                c->Visible = false;
    }
}

void Tform_DBVS::FillCombos()
{
    // A lining that does not suit the caller is listed, marked 0.
    FillCategoryCombos(p_DBVS->Categories,
                       [this](const auto &e) { return catalogues::IsElementSuitable(e, LiningsOnly) ? 1 : 0; });
}

// Uses both list indexes without a check, so a caller must have made sure of HasSelection() first.
bool Tform_DBVS::IsElementSuitable() const
{
    const auto &e = p_DBVS->Categories[cb_Category->ItemIndex][cb_Construction->ItemIndex];
    return catalogues::IsElementSuitable(e, LiningsOnly);
}

void Tform_DBVS::ShowCatalogueEntry()
{
    const auto &e = p_DBVS->Categories[cb_Category->ItemIndex][cb_Construction->ItemIndex];
    lb_VSDB_s->Caption = e.S;
    lb_VSDB_m->Caption = e.M;
    lb_VSDB_Typ->Caption = e.Type;
    // Cleared first, because an entry without system values would otherwise keep those of the
    // entry shown before, and TakeCatalogueEntry would carry them into the calculator.
    lb_VSDB_WDVS_F->Caption = "";
    lb_VSDB_WDVS_Bolt->Caption = "";
    panel_DBVS_WDVS->Visible = false;
    int type = 0;
    TryTextToInt(e.Type, type);
    lbTxt_VSDB_Typ->Caption = LiningTypeCaption(type);
    lbTxt_VSDB_s->Caption = GetLngText(type == 0 ? "VSS_s" : "VSS_sdyn");
    lb_DB_Unit_s->Caption = GetLngText(type == 0 ? "UNIT_[m]" : "UNIT_[MNm3]");
    lbTxt_VSDB_m->Caption = GetLngText(LiningMassCaptionKey(type));
    // Only entries with six values bring F and the dowel setting. Type 5 then shows the panel,
    // while type 7 fills the labels but leaves the panel hidden.
    if (e.ValueCount == 6) {
        panel_DBVS_WDVS->Visible = type <= 6;
        lb_VSDB_WDVS_F->Caption = e.F;
        lb_VSDB_WDVS_Bolt->Caption = e.Dowels;
        lbTxt_VSDB_WDVS_Duebel->Caption = GetLngText(e.Dowels == "0" ? "DB_VSS_oD" : "DB_VSS_mD");
    }
}

void Tform_DBVS::CategoryChange()
{
    const int c = cb_Category->ItemIndex;
    // With no valid category the construction list and the Accept button stay as they are.
    if (c < 0 || c >= static_cast<int>(p_DBVS->Categories.size()))
        return;
    cb_Construction->Items->Clear();
    // Stores the same mark as FillCombos, which the drawing code of the list turns into black or
    // silver.
    for (const auto &e : p_DBVS->Categories[c])
        cb_Construction->Items->AddObject(e.Name, catalogues::IsElementSuitable(e, LiningsOnly) ? 1 : 0);
    cb_Construction->ItemIndex = 0;
    // Edit mode takes over only the category name, so the labels keep the calculator's lining that
    // is to be saved.
    if (InEditMode())
        ed_CategoryName->Text = std::string(cb_Category->Text);
    else
        ShowCatalogueEntry();
    EnableAccept();
}

void Tform_DBVS::cb_DBVS_ConstructionChange(TObject *)
{
    // In edit mode the list only suggests a name; suitability does not matter, as no entry is
    // taken.
    if (InEditMode()) {
        ed_ConstructionName->Text = std::string(cb_Construction->Text);
        EnableAccept();
        return;
    }
    if (!HasSelection())
        return;
    if (!IsElementSuitable()) {
        AppMessageBox(GetLngTextLines("MSGBOX_NoValid_VSS"), GetLngText("WrongData"), MB_ICONERROR);
        lbTxt_VSDB_Typ->Caption = "???";
        return;
    }
    ShowCatalogueEntry();
    EnableAccept();
}

// Copies the shown entry from the labels into the calculator's inputs and has it calculated, so
// WriteBack afterwards finds inputs and results that belong together. The labels must already show
// the selected entry.
bool Tform_DBVS::TakeCatalogueEntry()
{
    if (!HasSelection()) {
        Box(GetLngText("DB_invalid_data"));
        return false;
    }
    FQuiet = true;
    edit_VS_Name->Text = std::string(cb_Construction->Text);
    int type = 0;
    // Reads the number from the hidden label; the visible one holds only the translated caption.
    TryTextToInt(std::string(lb_VSDB_Typ->Caption), type);
    cb_VSS_Type->ItemIndex = type;
    edit_VS_s->Text = std::string(lb_VSDB_s->Caption);
    edit_VS_m->Text = std::string(lb_VSDB_m->Caption);
    if (Caller() == LiningCaller::AWOuter) {
        edit_VS_WDVS_F->Text = std::string(lb_VSDB_WDVS_F->Caption);
        edit_VS_WDVS_r->Text = std::string(lb_VSDB_WDVS_r->Caption);
        int bolt = 0;
        TryTextToInt(std::string(lb_VSDB_WDVS_Bolt->Caption), bolt);
        // The entry stores the dowels as a number in text form: "0" clears the box, "1" sets it.
        chk_VSS_WDVS_Duebel->Checked = bolt != 0;
    }
    FQuiet = false;
    // One calculation for all the fields together. As nullptr is not the form, the host is marked
    // as modified; as it is not the type combo box either, the entry's name is not replaced by
    // that of its type.
    edit_VS_NameChange(nullptr);
    return true;
}

bool Tform_DBVS::HandBack()
{
    // Has to come before the suitability test, which uses the list indexes unchecked.
    if (!HasSelection()) {
        Box(GetLngText("DB_invalid_data"));
        return false;
    }
    if (!IsElementSuitable()) {
        AppMessageBox(GetLngTextLines("MSGBOX_NoValid_VSS"), GetLngText("WrongData"), MB_ICONERROR);
        lbTxt_VSDB_Typ->Caption = "???";
        return false;
    }
    // The return value can be ignored, because a missing selection was already ruled out above.
    TakeCatalogueEntry();
    Caption = GetLngText("AdditionalLayer");
    // A false from the write-back is handed on, so the frame learns that the host did not take the
    // lining.
    return WriteBack();
}

void Tform_DBVS::AfterEnterEditMode()
{
    // The calculator's name becomes the suggested construction name. ResetSelection then clears
    // the category edit and copies the calculator's values into the labels.
    ed_ConstructionName->Text = TextOf(edit_VS_Name);
    ResetSelection();
}

void Tform_DBVS::btn_UserDB_SaveClick(TObject *)
{
    const std::string category = TrimmedName(ed_CategoryName->Text);
    const std::string name = TrimmedName(ed_ConstructionName->Text);
    // The trimmed names are tested, so a name made only of blanks is refused like an empty one.
    if (category.empty()) {
        Box(GetLngText("CategoryName"));
        return;
    }
    if (name.empty()) {
        Box(GetLngText("ConstructName"));
        return;
    }
    // Filled by position, so the order here must match the members of DBVS_NEW_ELEMENT. The values
    // come from the labels and not from the edits; the hidden ones supply the type number and the
    // dowel setting.
    DBVS_NEW_ELEMENT e{category,
                       name,
                       lb_VSDB_s->Caption,
                       lb_VSDB_m->Caption,
                       lb_VSDB_Typ->Caption,
                       LiningsOnly,
                       lb_VSDB_WDVS_F->Caption,
                       lb_VSDB_WDVS_Bolt->Caption};
    FinishUserSave(p_DBVS->AddElement(e));
}

void Tform_DBVS::btn_UserDB_DeleteClick(TObject *)
{
    if (!HasSelection()) {
        Box(GetLngText("DB_invalid_data"));
        return;
    }
    // Copied before the call, since DeleteElement alters the list that holds the entry.
    const DB_VS_ELEMENT_T entry = p_DBVS->Categories[cb_Category->ItemIndex][cb_Construction->ItemIndex];
    // After a failed write the dialog remains open and its buttons stay usable.
    if (ShowsWriteFailure(p_DBVS->DeleteElement(entry)))
        return;
    btn_UserDB_Save->Visible = false;
    btn_UserDB_Delete->Visible = false;
    Closing = true;
    Close();
}

Tform_DBVS::~Tform_DBVS()
{
    // Releases the catalogue only if no earlier way out has done so. It has to happen in this
    // class, because a virtual call from the base destructor would no longer arrive at this
    // FreeCatalogue.
    if (!FreeDone) {
        FreeDone = true;
        FreeCatalogue();
    }
}
