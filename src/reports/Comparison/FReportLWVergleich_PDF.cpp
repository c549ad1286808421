/*
 * Sets the lift-wall variants held by form_LWVergleich side by side in a report, comparing the
 * required and the actual mass of up to three walls per variant. LWComparisonBand decides which
 * walls apply and builds the texts by control name, with WallTexts filling one wall at a time.
 * Print_P2_Element shows them together with the warning marks and the situation picture. There are
 * no charts: FillCharts only writes the remarks of the closing band and clears its footnote, which
 * Print_P2_Element sets when a variant needs it.
 */
#include "reports/Comparison/FReportLWVergleich_PDF.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/LW/LW_FormVergleich.h"
#include "SrcFX/LW/LW_Results.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/base/Paths.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Shared/ElementReportForm.h"

#include <QImage>

namespace {

const TComparisonReportLayout kLayout = {
    "form_Report_LWVergleich_PDF",
    "qr_Vergleich_Page1",
    "rep_Element",
    kTagComparisonLW,
    "_Compare_LW_Variants_",
    "Lift_Walls",
    "lb_Norm_LW",
    "Rep_LW_Title_VDI_2566",
    {13, 29, 18, 13, 13, 29, 19, 16, true, 30, 93, 283, 760, 50, 418, 0, 1122, 501, 705, 17, 366, 146},
    false};

// The three walls' columns: title, captions and values, the mark.
struct TWall {
    const char *Suffix;
    int Left, MarkLeft;
};
// The mark stands 170 right of the wall's left edge (283 + 170 = 453), just past the mass cell,
// which ends at 109 + 60 = 169. The suffixes must equal what LWWallTag returns, as both are used
// to form the same control names.
const TWall kWalls[] = {{"SW1", 283, 453}, {"TRW", 466, 636}, {"SW2", 649, 819}};

// The lift situations' pictures: situation 0, 1, and 2 with and without protected rooms.
const QImage &SituationPicture(int situation, bool noProtection)
{
    // Loaded once on the first call and kept for the life of the program, so the returned
    // reference stays valid. A file that cannot be read leaves a null QImage.
    static const QImage pictures[] = {QImage(QString::fromStdString(ProgramFile("Images/Situations/LW_Sit1b.png"))),
                                      QImage(QString::fromStdString(ProgramFile("Images/Situations/LW_Sit2b.png"))),
                                      QImage(QString::fromStdString(ProgramFile("Images/Situations/LW_Sit3a.png"))),
                                      QImage(QString::fromStdString(ProgramFile("Images/Situations/LW_Sit3b.png")))};
    if (situation == 1)
        return pictures[1];
    if (situation == 2)
        return pictures[noProtection ? 2 : 3];
    // Situation 0 and any value other than 1 and 2 end here.
    return pictures[0];
}

// A wall's title, captions and masses as the editor shows them; whether it falls short.
bool WallTexts(TLWComparisonBand &b, const TNumericData_LW &d, TLWWall wall, const std::string &title)
{
    // The tag completes the keys, so the texts land in the cells that MakeBands created for this
    // wall.
    const std::string s = LWWallTag(wall);
    const TLWWallResult r = LWWallResult(d, wall);
    b.Text["lb_Header_" + s] = title;
    b.Text["lb_Unit_m_erf_" + s] = GetLngText("LW_erf_m") + " [kg/m²]";
    b.Text["lb_Unit_mges_" + s] = "m' [kg/m²]";
    b.Text["lb_mErf_" + s] = r.Required;
    b.Text["lb_mGes_" + s] = r.Mass;
    return !r.Met;
}

} // namespace

TLWComparisonBand LWComparisonBand(const TNumericData_LW &d, const std::string &name)
{
    TLWComparisonBand b;
    // All fifteen cells (three walls by five parts) are blanked first. A wall that does not apply
    // to this variant therefore prints empty instead of keeping the texts of the previous one.
    for (const TWall &w : kWalls)
        for (const char *part : {"lb_Header_", "lb_Unit_m_erf_", "lb_Unit_mges_", "lb_mErf_", "lb_mGes_"})
            b.Text[part + std::string(w.Suffix)] = "";
    b.Text["lb_Name"] = name;
    b.WarningSW1 = WallTexts(b, d, TLWWall::SW1, GetLngText("LW_SW1_Title"));
    b.NoProtection = d.CHK_noProtection;
    // Without protected rooms only SW1 is judged. Otherwise TRW joins it, and SW2 only in
    // situation 2, where its title gets the "*)" that the footnote in the closing band explains.
    // Walls left out keep their warning off.
    if (!d.CHK_noProtection) {
        b.WarningTRW = WallTexts(b, d, TLWWall::TRW, GetLngText("LW_TRW_Title"));
        if (d.Lift_Situation == 2) {
            b.WarningSW2 = WallTexts(b, d, TLWWall::SW2, GetLngText("LW_SW2_Title") + " *)");
            b.DoubleLeaf = true;
        }
    }
    // The remark lies across the TRW and SW2 columns (467 + 366 = 833, the right end of SW2), so
    // it may have text only when those two are blank, which is the same CHK_noProtection case.
    b.Text["lb_Rem"] = d.CHK_noProtection ? " " + GetLngText("LW_noProtectionRooms") : "";
    return b;
}

Tform_Report_LWVergleich_PDF::Tform_Report_LWVergleich_PDF(TComponent *owner) : TComparisonReportForm(owner, kLayout)
{
    // Creates the bands before anything uses their pointers, which BandHeights passes on.
    MakeBands();
    Print_P2_BeforePrint();
}

void Tform_Report_LWVergleich_PDF::MakeBands()
{
    qrb_Element = ContentBand("qrb_Element", 85);
    TPanel *b = qrb_Element;
    img_Situation = Picture(b, "img_Situation", 10, 3, 61, 60, true);
    img_Situation->Picture->SetImage(SituationPicture(0, false));
    TLabel *name = Labels["lb_Name"] = Label(b, "lb_Name", 77, 5, 207, 58, 13, true);
    name->WordWrap = true;
    for (const TWall &w : kWalls) {
        const std::string s = w.Suffix;
        TLabel *title = Labels["lb_Header_" + s] = Cell(b, "lb_Header_" + s, w.Left, 5, 184, true, false);
        title->WordWrap = true;
        Labels["lb_Unit_m_erf_" + s] = Cell(b, "lb_Unit_m_erf_" + s, w.Left, 24, 110, false, false);
        Labels["lb_Unit_mges_" + s] = Cell(b, "lb_Unit_mges_" + s, w.Left + 109, 24, 75, false, false);
        Labels["lb_mErf_" + s] = Cell(b, "lb_mErf_" + s, w.Left, 43, 110, false, false);
        Labels["lb_mGes_" + s] = Cell(b, "lb_mGes_" + s, w.Left + 109, 43, 60, false, false);
        // The page shows a label's own colour only in grey: the red comes from a shape below it.
        TShape *red = Warnings[s] = Create<TShape>("shape_Warning_" + s, b, w.MarkLeft, 44, 12, 17);
        red->Brush->Color = clRed;
        red->Pen->Style = psClear;
        red->Visible = false;
        // Covers exactly the rectangle of the red shape. The two form one mark, so position and
        // size must change together, and Print_P2_Element switches both.
        TLabel *mark = Labels["lb_Warning_" + s] = Label(b, "lb_Warning_" + s, w.MarkLeft, 44, 12, 17, 13, true);
        mark->Alignment = taCenter;
        mark->Font->Color = clYellow;
    }
    lb_Rem = Labels["lb_Rem"] = Label(b, "lb_Rem", 467, 5, 366, 58, 13);
    lb_Rem->WordWrap = true;

    qrb_Grafic_1 = ContentBand("qrb_Grafic_1", 80);
    lb_Rem1 = Label(qrb_Grafic_1, "lb_Rem1", 9, 8, 666, 17, 13);
    lb_Rem2 = Label(qrb_Grafic_1, "lb_Rem2", 9, 24, 666, 17, 13);
    lb_Rem2schalig = Label(qrb_Grafic_1, "lb_Rem2schalig", 9, 45, 666, 17, 13);
    // Holds nothing and has height 0, but BandHeights lists it, so the pointer needs a real panel.
    qrb_Grafic_2 = ContentBand("qrb_Grafic_2", 0);
}

std::vector<std::pair<TPanel *, int>> Tform_Report_LWVergleich_PDF::BandHeights()
{
    return {{Header_P2, 35}, {qrb_Element, 85}, {qrb_Grafic_1, 80}, {qrb_Grafic_2, 0}};
}

std::string Tform_Report_LWVergleich_PDF::ProjectTitle() const { return GetLngText("Rep_LW_Compare_FormTitle2"); }

std::string Tform_Report_LWVergleich_PDF::VariantsTitle() const { return GetLngText("Rep_LW_Compare_FormTitle1"); }

TData_LW *Tform_Report_LWVergleich_PDF::Variant(int i) const
{
    // Null stands for no window or an index outside the list; both BandPredicate and
    // Print_P2_Element check for it.
    if (!form_LWVergleich || i < 0 || size_t(i) >= form_LWVergleich->ReportVariants.size())
        return nullptr;
    return form_LWVergleich->ReportVariants[size_t(i)];
}

void Tform_Report_LWVergleich_PDF::OpenWindowForProject()
{
    if (!form_LWVergleich)
        OpenComparisonWindowHidden(ReportFolderNodeLW);
}

int Tform_Report_LWVergleich_PDF::VariantCount()
{
    return form_LWVergleich ? int(form_LWVergleich->ReportVariants.size()) : 0;
}

bool Tform_Report_LWVergleich_PDF::BandPredicate(int, int variant)
{
    // The band's number plays no part: a variant whose COMP_TYPE is not 0 is refused for any band,
    // although VariantCount still counts it. Print_P2_Element repeats the test.
    const TData_LW *v = Variant(variant);
    return v && v->NumData.COMP_TYPE == 0;
}

void Tform_Report_LWVergleich_PDF::FillCharts()
{
    // Resets the footnote for a new report, so this has to run before the element bands; run
    // afterwards, it would erase what they set.
    lb_Rem2schalig->Caption = "";
    lb_Rem1->Caption = GetLngText("Rep_LW_Rem1");
    lb_Rem2->Caption = GetLngText("Rep_LW_Rem2");
}

void Tform_Report_LWVergleich_PDF::Print_P2_Element(int variant)
{
    TData_LW *v = Variant(variant);
    if (!v || v->NumData.COMP_TYPE != 0)
        return;
    const TNumericData_LW &d = v->NumData;
    const TLWComparisonBand b = LWComparisonBand(d, v->GetName());
    ShowBandTexts(b.Text);
    const std::pair<const char *, bool> warnings[] = {
        {"SW1", b.WarningSW1}, {"TRW", b.WarningTRW}, {"SW2", b.WarningSW2}};
    // Text and shape are set for every wall, on or off, because the controls still show the state
    // of the variant before.
    for (auto [wall, on] : warnings) {
        Labels[std::string("lb_Warning_") + wall]->Caption = on ? "!" : "";
        Warnings[wall]->Visible = on;
    }
    img_Situation->Picture->SetImage(SituationPicture(d.Lift_Situation, d.CHK_noProtection));
    lb_Rem1->Caption = GetLngText("Rep_LW_Rem1");
    lb_Rem2->Caption = GetLngText("Rep_LW_Rem2");
    // Set but not cleared here: one variant with two leaves is enough to keep the footnote for the
    // closing band, whichever variants follow.
    if (b.DoubleLeaf)
        lb_Rem2schalig->Caption = "*) " + GetLngText("LW_perWall");
}
