/*
 * Lays out the data page of the lift-shaft wall report once, when the form is built, and writes an
 * element's values into it each time the page's OnDblClick handler runs. MakePage3 creates the
 * bands and stores the labels in C, with one TWall record per wall that MakeWallBand sets up and
 * FillWall writes later. The handler takes the current element into FData first, then fills
 * captions, sizes the scheme, sets which bands are visible and stacks them. The page object is
 * reused for successive elements, so values from an earlier one have to be cleared or overwritten.
 */
#include "reports/LW/FReportLW_PDF.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UProjectData.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/LW/LW_Form.h"
#include "calc/CalcLW.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Shared/ReportSketches.h"

#include <QImage>

#include <algorithm>

namespace {

// Each wall's colour marks both its swatch in the legend and the block at the head of its band, so
// a change here keeps the two in step.
constexpr TColor kShaftGrey = TColor(0x808080), kStairBlue = TColor(0xE4940C), kOlive = TColor(0x408080);
constexpr TColor kBar = TColor(0xEAEAEA);
// The box of the lift situation's scheme, the room below it and the legend's bottom.
constexpr int kSchemeLeft = 10, kSchemeTop = 31, kSchemeWidth = 276, kSchemeHeight = 320, kSchemeGap = 24,
              kLegendBottom = 130;

} // namespace

// The text is cleared first, so the caller's earlier lines are lost. DescriptionBlock opens the
// count, each wall whose flag is false adds one line and one to the count, and EndRemarkText turns
// the count into the result. With SW1 and TRW invalid, blocks ends two above what DescriptionBlock
// returned.
int FillRemarksMemo_LW(const TData_LW &data, std::vector<std::string> &text, bool &plan)
{
    const TNumericData_LW &n = data.NumData;
    text.clear();
    int blocks = DescriptionBlock(ItemText(data.DataItems, "REM"), 1, text);
    const struct {
        bool Valid;
        const char *Key;
    } notes[] = {{n.ValidSW1, "LW_Maker_Product_SW1"},
                 {n.ValidTRW, "LW_Maker_Product_TRW"},
                 {n.ValidSW2, "LW_Maker_Product_SW2"}};
    for (const auto &note : notes)
        if (!note.Valid) {
            ++blocks;
            text.push_back(GetLngText(note.Key));
        }
    return EndRemarkText(data.DataItems, blocks, text, plan);
}

// One wall's band and the labels its fill writes.
struct Tform_ReportLW_PDF::TWall {
    // The tag is part of the control names, of the language keys (LW_SW1_Title) and of the data
    // keys (SW1_L1_D), so its spelling must match all three.
    std::string Key; // SW1, TRW, SW2
    TPanel *Band = nullptr;
    TLabel *Header = nullptr, *Construct = nullptr, *Names[3] = {}, *D[3] = {}, *Rho[3] = {};
    TLabel *AreaMass = nullptr, *M = nullptr, *Vdi = nullptr, *ErfM = nullptr, *MVdi = nullptr, *Verdict = nullptr;
    // These stay null for a wall built without remarks. MakePage3 asks for them for SW1 alone, so
    // write them through that record.
    TLabel *Rem1 = nullptr, *Rem2 = nullptr;
    TImage *Img = nullptr;
    TLWWall Wall = TLWWall::SW1;
};

// The header merely declares this type, which keeps the labels out of the class. make_unique
// value-initialises it, so the pointers are null until MakePage3 assigns them.
struct Tform_ReportLW_PDF::TControls {
    TLabel *Norm, *Project, *Situation, *LiftSituation, *GraficSW1, *GraficTRW, *GraficSW2, *NoProtection, *Note;
    TImage *Scheme;
    TShape *SwatchTRW, *SwatchSW2a, *SwatchSW2b;
    TWall SW1, TRW, SW2;
};

// C is created in the initialiser list because MakePage3, called last in the body, stores its
// labels there.
Tform_ReportLW_PDF::Tform_ReportLW_PDF(TComponent *owner)
    : TSnapshotReportForm(owner, ReportQueueLW, ReportQueueIndexLW), C(std::make_unique<TControls>())
{
    Name = "form_ReportLW_PDF";
    MakeCover("qr_LW_Page1", "lb_Norm_LW",
              {13, 19, 19, 18, 13, 29, 19, 16, true, 30, 55, 283, 760, 55, 376, 443, 1119});
    MakeRemarks("qr_LW_");
    MakePage3();
}

// Defined here because the unique_ptr needs the complete TControls to delete it, and the header
// has just its declaration.
Tform_ReportLW_PDF::~Tform_ReportLW_PDF() = default;

// The cast gives null for a null pointer as well as for an element of another class, and both
// yield an empty list. For a wall the same page object is returned each time;
// qr_LW_Page3_0DblClick writes its contents.
std::vector<TReportPageRef> Tform_ReportLW_PDF::DataPages(TTreeElement *element)
{
    // Another component type than 0 gets the page with a note, so that the element
    // keeps its place in the report.
    auto *data = dynamic_cast<TData_LW *>(element);
    if (!data)
        return {};
    return {{Page3.Page, Page3.Footer.PageNr}};
}

std::string Tform_ReportLW_PDF::CoverStandardText() const { return GetLngText("Rep_LW_Title_VDI_2566"); }

// Positions are layout units without PageScale. The band starts at top 0 because StackBands places
// it once it is known which bands are shown.
TPanel *Tform_ReportLW_PDF::MakeWallBand(TWall &w, TLWWall wall, int height, TColor colour, bool remarks)
{
    const std::string k = LWWallTag(wall);
    w.Key = k;
    w.Wall = wall;
    TPanel *b = w.Band = Band(Page3.Area, "LW_Sub_" + k, 0, height);
    Cell(b, 10, 3, 15, 25, colour, false);
    // The black strip across the colour block repeats the one on the SW2 swatch in the legend.
    if (k == "SW2")
        Cell(b, 16, 3, 2, 24, clBlack, false);
    Cell(b, 25, 3, 808, 25, kBar, false);
    w.Header = Label(b, "lb_Header_" + k, 30, 6, 797, 19, 14, true);
    w.Header->Transparent = true;
    // A label without caption serves as the frame of the layer table. It runs from 28 to 109 and
    // so holds the third row, which ends at 49 + 2 * 19 + 20 = 107.
    TLabel *frame1 = Label(b, "", 25, 28, 807, 81, 13);
    SetControlTagFlags(frame1, kTagBottomLine, true);
    // The frame of the mass and verdict rows runs to 219 with remarks, whose last line ends at
    // 217, and to 176 without, just below the verdict picture's end at 172.
    Label(b, "", 25, 110, 807, remarks ? 109 : 66, 13);
    w.Construct = Label(b, "lb_" + k + "_Construct", 30, 30, 365, 20, 13);
    TLabel *d = Label(b, "", 697, 30, 60, 20, 13);
    d->Caption = "d [m]";
    d->Alignment = taCenter;
    // In the Symbol font the letter r is drawn as the Greek rho. The unit label overlaps this one,
    // and its leading spaces push the centred text clear of the letter.
    TLabel *rho = Label(b, "", 760, 28, 16, 20, 13);
    rho->Font->Name = "Symbol";
    rho->Caption = "r";
    TLabel *unit = Label(b, "", 757, 30, 70, 20, 13);
    unit->Caption = "  [kg/m³]";
    unit->Alignment = taCenter;
    // The three rows lie at 49, 68 and 87. FillWall uses them from the top, so row 1 need not hold
    // layer 1.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        w.Names[i] = Label(b, "lb_" + k + "_NameLay" + n, 398, 49 + 19 * i, 300, 20, 13);
        w.D[i] = Label(b, "lb_" + k + "_d" + n, 697, 49 + 19 * i, 60, 20, 13);
        w.Rho[i] = Label(b, "lb_" + k + "_rho" + n, 757, 49 + 19 * i, 70, 20, 13);
        w.D[i]->Alignment = w.Rho[i]->Alignment = taCenter;
    }
    w.AreaMass = Label(b, "lb_" + k + "_areaMass", 30, 114, 365, 20, 13);
    TLabel *m = Label(b, "", 569, 114, 130, 20, 13, true);
    m->Caption = "m' =";
    m->Alignment = taRightJustify;
    w.M = Label(b, "lb_" + k + "_m", 697, 114, 130, 20, 13, true);
    w.Vdi = Label(b, "lb_" + k + "_VDI", 30, 133, 365, 20, 13);
    w.ErfM = Label(b, "lb_erfM_" + k, 569, 133, 130, 20, 13);
    w.ErfM->Alignment = taRightJustify;
    w.MVdi = Label(b, "lb_" + k + "_mVDI", 697, 133, 130, 20, 13);
    w.M->Alignment = w.MVdi->Alignment = taCenter;
    w.Verdict = Label(b, "lb_" + k + "_OK", 30, 152, 365, 20, 13);
    w.Img = Picture(b, "Img_VDI_" + k, 742, 152, 20, 20, false);
    if (remarks) {
        w.Rem1 = Label(b, "lb_" + k + "_Rem1", 30, 178, 802, 20, 13);
        w.Rem2 = Label(b, "lb_" + k + "_Rem2", 30, 197, 802, 20, 13);
    }
    return b;
}

void Tform_ReportLW_PDF::MakePage3()
{
    TControls &c = *C;
    Page3 = MakeDataPage("qr_LW_Page3_0", "P3_0");
    TPanel *area = Page3.Area;
    DetailBand2 = Band(area, "DetailBand2", 35, 85);
    c.Norm = Label(DetailBand2, "lb_Norm_LWa", 10, 5, 822, 20, 13, true);
    c.Project = Label(DetailBand2, "lb_Page3_Project", 10, 37, 822, 20, 16, true);
    c.Situation = Label(DetailBand2, "lb_Page3_Situation", 10, 55, 822, 20, 13);

    LW_Sub0 = Band(area, "LW_Sub0", 120, 375);
    c.LiftSituation = Label(LW_Sub0, "lb_LiftSituation", 10, 9, 822, 20, 13);
    c.Scheme = Picture(LW_Sub0, "img_LWSituation", kSchemeLeft, kSchemeTop, kSchemeWidth, kSchemeHeight, true);
    Cell(LW_Sub0, 300, 55, 25, 13, kShaftGrey, false);
    c.GraficSW1 = Label(LW_Sub0, "lb_graficSW1", 332, 53, 400, 20, 13);
    c.SwatchTRW = Cell(LW_Sub0, 300, 79, 25, 13, kStairBlue, false);
    c.GraficTRW = Label(LW_Sub0, "lb_graficTRW", 332, 77, 400, 20, 13);
    c.SwatchSW2a = Cell(LW_Sub0, 300, 103, 25, 13, kOlive, false);
    c.SwatchSW2b = Cell(LW_Sub0, 300, 108, 24, 2, clBlack, false);
    c.GraficSW2 = Label(LW_Sub0, "lb_graficSW2", 332, 101, 400, 20, 13);
    // Shares the place of the TRW legend row. The handler gives a text to one of the two and
    // blanks the other.
    c.NoProtection = Label(LW_Sub0, "lb_noProtectionRooms", 332, 78, 445, 19, 13);

    // Only the shaft wall gets the higher band with room for two remark lines; the handler cuts it
    // back to 200 when they are not needed.
    LW_Sub1 = MakeWallBand(c.SW1, TLWWall::SW1, 240, kShaftGrey, true);
    LW_Sub2 = MakeWallBand(c.SW2, TLWWall::SW2, 200, kOlive, false);
    LW_Sub3 = MakeWallBand(c.TRW, TLWWall::TRW, 200, kStairBlue, false);
    LW_Note = Band(area, "LW_Note", 0, 60);
    c.Note = Label(LW_Note, "lb_CompTypeNote", 10, 20, 822, 20, 16, true);
    Page3.Page->OnDblClick = [this](TObject *) { qr_LW_Page3_0DblClick(); };
}

// Needs FData to be set, so TakeCurrent must have run before. The layer values are printed as the
// texts in DataItems, while mass, requirement and verdict come from LWWallResult.
void Tform_ReportLW_PDF::FillWall(TWall &w)
{
    const TData_LW &e = *FData;
    auto item = [&](const std::string &key) { return ItemText(e.DataItems, key); };
    w.Header->Caption = GetLngText(("LW_" + w.Key + "_Title").c_str());
    w.Construct->Caption = GetLngText(("LW_" + w.Key + "_Construct").c_str());
    // Only the layers that are there: a layer without thickness prints nothing, not its grid name.
    int row = 0;
    for (TLabel *l : {w.Names[0], w.Names[1], w.Names[2], w.D[0], w.D[1], w.D[2], w.Rho[0], w.Rho[1], w.Rho[2]})
        l->Caption = "";
    for (int i = 0; i < 3; ++i) {
        const std::string layer = w.Key + "_L" + std::to_string(i + 1);
        // Text that is no number counts as 0 and drops the layer too. With thicknesses 0.2, 0 and
        // 0.1, layers 1 and 3 land in rows 0 and 1 and row 2 stays blank.
        if (!(TextToFloatDef(item(layer + "_D"), 0) > 0))
            continue;
        w.Names[row]->Caption = FittedCaption(w.Names[row], item(layer + "_NAME"));
        w.D[row]->Caption = item(layer + "_D");
        w.Rho[row]->Caption = TextToFloatDef(item(layer + "_R"), 0) > 0 ? item(layer + "_R") : "";
        ++row;
    }
    w.AreaMass->Caption = GetLngText("LW_areaMass");
    // The editor's verdict, so that report and editor never disagree.
    const TLWWallResult r = LWWallResult(e.NumData, w.Wall);
    w.M->Caption = r.Mass + " [kg/m²]";
    w.Vdi->Caption = GetLngText("LW_RequirementVDI");
    w.ErfM->Caption = GetLngText("LW_erf_m") + " =";
    w.MVdi->Caption = r.Required + " [kg/m²]";
    w.Verdict->Caption = GetLngText(r.Met ? "lb_Txt_Judgment_OK" : "lb_Txt_Judgment_noOK");
    w.Img->Picture->SetImage(MainWindowPicture(r.Met ? "img_OK" : "img_noOK"));
}

// The smaller of the two ratios keeps the picture inside the box. A 552 x 320 picture gives
// min(0.5, 1) = 0.5, so it becomes 276 x 160 and the band is 31 + 160 + 24 = 215 high. Smaller
// pictures are enlarged by the same rule, and a null picture keeps the full box and a band of 375.
void Tform_ReportLW_PDF::ShowScheme(int situation, bool noProtection)
{
    TImage *scheme = C->Scheme;
    const QImage &picture = LWSituationPicture(situation, noProtection);
    scheme->Picture->SetImage(picture);
    // The editor's picture whole and undistorted in the scheme's box; the band ends below it.
    int w = kSchemeWidth, h = kSchemeHeight;
    if (!picture.isNull()) {
        const double fit = std::min(double(w) / picture.width(), double(h) / picture.height());
        // A very flat or narrow picture could round down to 0, so each side keeps at least one
        // unit.
        w = std::max(1, int(picture.width() * fit));
        h = std::max(1, int(picture.height() * fit));
    }
    scheme->SetBounds(int(kSchemeLeft * PageScale), int(kSchemeTop * PageScale), int(w * PageScale),
                      int(h * PageScale));
    // The legend beside the picture needs 130, so a picture lower than 75 no longer shortens the
    // band.
    LW_Sub0->Height = int(std::max(kSchemeTop + h + kSchemeGap, kLegendBottom) * PageScale);
}

// TakeCurrent comes first because everything after it reads FData. Visibility and heights are
// settled before StackBands, which comes last.
void Tform_ReportLW_PDF::qr_LW_Page3_0DblClick()
{
    TakeCurrent();
    TControls &c = *C;
    const TNumericData_LW &n = FData->NumData;
    FillDataFrame(Page3);
    const bool protection = !n.CHK_noProtection;
    const int situation = n.Lift_Situation;
    c.Norm->Caption = GetLngText("Rep_LW_Title_VDI_2566");
    c.Project->Caption = FittedCaption(c.Project, ProjectText("NAME"));
    c.Situation->Caption = ElementName();
    const bool assessed = n.COMP_TYPE == 0;
    LW_Note->Visible = !assessed;
    c.Note->Caption = assessed ? "" : GetLngText("Rep_LW_CompTypeNotReported");
    // FillWall runs only for the walls this situation needs, so the values of all three are
    // blanked here and no skipped wall keeps those of the previous element.
    for (TWall *w : {&c.SW1, &c.TRW, &c.SW2})
        for (TLabel *l : {w->D[0], w->D[1], w->D[2], w->Rho[0], w->Rho[1], w->Rho[2], w->M, w->MVdi})
            l->Caption = "";
    c.LiftSituation->Caption = GetLngText("LW_LiftSituation");
    c.GraficSW1->Caption = GetLngText("LW_SW1_Title");
    c.GraficTRW->Caption = protection ? GetLngText("LW_TRW_Title") : "";
    c.GraficSW2->Caption = protection && situation == 2 ? GetLngText("LW_SW2_Title") : "";
    c.SwatchTRW->Visible = protection;
    c.SwatchSW2a->Visible = c.SwatchSW2b->Visible = protection && situation == 2;
    c.NoProtection->Caption = protection ? "" : "(" + GetLngText("LW_noProtectionRooms") + ")";
    ShowScheme(situation, !protection);

    FillWall(c.SW1);
    // The remark belongs to situation 1 with rooms to protect. Otherwise both lines are emptied,
    // since they lie at 178 and 197 and would crowd the end of the shortened band.
    const bool remarks = situation == 1 && protection;
    LW_Sub1->Height = int((remarks ? 240 : 200) * PageScale);
    c.SW1.Rem1->Caption = remarks ? GetLngText("Remarks") : "";
    c.SW1.Rem2->Caption = remarks ? GetLngText("LW_Remark1") : "";
    if (protection)
        FillWall(c.TRW);
    if (protection && situation == 2)
        FillWall(c.SW2);

    // A component type other than 0 hides the scheme and all wall bands and leaves the note. Of
    // the walls, SW1 needs no further condition, TRW needs protection, and SW2 needs protection
    // and situation 2.
    LW_Sub0->Visible = assessed && n.chk_GraficON;
    LW_Sub1->Visible = assessed;
    LW_Sub2->Visible = assessed && situation == 2 && protection;
    LW_Sub3->Visible = assessed && protection;
    // The list sets the order on the page, with SW2 ahead of TRW. It starts at 35 because the page
    // header is not in the list.
    StackBands({DetailBand2, LW_Note, LW_Sub0, LW_Sub1, LW_Sub2, LW_Sub3}, 35);
}
