/*
 * Builds and fills the report of a double wall between two houses. The constructor lays out the
 * cover, the remarks and the assessment page once; TControls keeps pointers to the labels and
 * pictures that change. Each fill runs through qr_HTW_Page3DblClick: take the element, undo the
 * previous fitting, write the situation and then the results, and finally choose and stack the
 * bands. Because the same controls serve one element after another, a fill resets values, verdicts
 * and marks before it writes new ones. Texts that may be too long are measured with the PDF fonts'
 * widths and made smaller until they fit.
 */
#include "reports/HTW/FReportHTW_PDF.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/MarginSymbol.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UProjectData.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/HTW/II_HTW_Results.h"
#include "calc/CalcConstants.h"
#include "calc/CalcHTW.h"
#include "platform/ComponentNamed.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Shared/ConstructionLines.h"
#include "reports/Shared/ReportSketches.h"

#include <algorithm>
#include <utility>

namespace {

constexpr TColor kGrey = TColor(0x6B6B6B);
constexpr TColor kTitleBar = TColor(0xD8D8D8);
// Columns of the results grid.
constexpr int kDescX = 10, kSymX = 344, kLowX = 513, kUpX = 672, kEndX = 832;
// Value boxes stand 4 pixels inside their column and end short of the next rule: 517 + 150 = 667
// before 672, and 676 + 150 = 826 before 832.
constexpr int kLowValue = 517, kUpValue = 676, kValueW = 150;

std::string F0(long double v) { return ReportNumber(v, 0); }
std::string F1(long double v) { return ReportNumber(v, 1); }
std::string F2(long double v) { return ReportNumber(v, 2); }

// Design pixels of a text in a label's font at a control font size.
float TextWidthPx(const TLabel *l, int size, const std::string &text)
{
    // Measures what will be printed: the control's size is first mapped to the PDF size (10
    // becomes 8), and dividing by kScaleX turns points into design pixels, so the result compares
    // directly with a label's width.
    const TPdfFont font = SelectPdfFont(l->Font->Name(), l->Font->Style().Contains(fsBold));
    return PdfTextWidthUtf8(font, float(PdfFontSize(size)), text) / kScaleX;
}

// A label's font size, then each smaller one down to 8 points, largest first.
std::vector<int> SizesDownFrom(int designed)
{
    // Starting with the designed size means the list is never empty, so callers may use back(). 10
    // gives 10, 9, 8; a size of 8 or less gives just itself.
    std::vector<int> sizes{designed};
    for (int size = designed - 1; size >= 8; --size)
        sizes.push_back(size);
    return sizes;
}

// The label's font size, set only when it changes (each change lays the label out).
void SetFontSize(TLabel *l, int size)
{
    if (l->Font->Size != size)
        l->Font->Size = size;
}

// The caption in the label's font size, or the largest smaller one, at which it fits the
// label's width (a French abbreviation is longer than its room); 8 points when none does.
void ShrinkToFit(TLabel *l)
{
    const std::vector<int> sizes = SizesDownFrom(l->Font->Size);
    // The sizes run from large to small, so the first one that fits is also the largest.
    const auto fit = std::find_if(sizes.begin(), sizes.end(),
                                  [&](int size) { return TextWidthPx(l, size, l->Caption()) <= float(l->Width()); });
    SetFontSize(l, fit == sizes.end() ? sizes.back() : *fit);
}

// A storey name in its box over the sketch, never into the drawing: broken at blanks and
// after hyphens, in the largest report size at which every line fits the width and all
// lines the height.
void FitStoreyName(TLabel *l)
{
    // "Erd-Geschoss links" becomes "Erd-", "Geschoss " and "links". The blank stays with its word
    // so that joined units read as before, while a hyphen ends its unit without adding a blank.
    // Several blanks in a row count as one.
    std::vector<std::string> units; // what may stand on a line's end: a word, or up to a hyphen
    std::string unit;
    for (char ch : l->Caption()) {
        if (ch == ' ') {
            if (!unit.empty())
                units.push_back(unit + " ");
            unit.clear();
            continue;
        }
        unit += ch;
        if (ch == '-') {
            units.push_back(unit);
            unit.clear();
        }
    }
    if (!unit.empty())
        units.push_back(unit);
    const std::string caption = l->Caption();
    const std::vector<int> sizes = SizesDownFrom(l->Font->Size);
    for (int size : sizes) {
        std::vector<std::string> lines(1);
        bool fits = true;
        for (const std::string &u : units) {
            // Trimmed before measuring, because a blank at the end of a line takes no visible
            // room. The first unit of a line is placed without this test; if it is too wide by
            // itself, the check below rejects the size.
            if (!lines.back().empty() && TextWidthPx(l, size, std::string(Trim(lines.back() + u))) > float(l->Width()))
                lines.emplace_back();
            lines.back() += u;
            fits = fits && TextWidthPx(l, size, std::string(Trim(lines.back()))) <= float(l->Width());
        }
        // Up to 4 pixels over the box are tolerated. In a box 42 high, three lines at 10 pt need 3
        // * 16 = 48, more than 46, and fail; at 9 pt they need 3 * 13 = 39 and fit.
        if (fits && int(lines.size()) * LinePitch(size) <= l->Height() + 4) {
            SetFontSize(l, size);
            std::string text;
            for (const std::string &line : lines)
                text += (text.empty() ? "" : "\n") + std::string(Trim(line));
            // The breaks found here go into the caption as line feeds, so the printed lines are
            // the ones that were measured.
            l->Caption = text;
            l->WordWrap = true;
            return;
        }
    }
    // No size fits: the smallest is used with the caption as it came, without added breaks.
    SetFontSize(l, sizes.back());
    l->Caption = caption;
}

// A formula line's abbreviation after its sign: a longer one (French) takes the room up to
// the margin's subscript, then a smaller size, always ending at `right`.
void FitFormula(TLabel *formula, TImage *sign, int right)
{
    if (TextWidthPx(formula, formula->Font->Size, formula->Caption()) <= float(formula->Width()))
        return;
    // The sign moves left from 440 to 433 and the text from 450 to 442, which gains 8 pixels: with
    // right = 492 the width grows from 42 to 50. The label must be widened before ShrinkToFit,
    // which measures against the label's current width.
    sign->Left = 433;
    formula->Left = 442;
    formula->Width = right - 442;
    ShrinkToFit(formula);
}

// A label the fill fits to its text (smaller, moved, wrapped), and the sign before it, as
// built: each element's page fits from the design, not from the page before.
struct TFittedDesign {
    // Sign may be null; SignLeft is then 0 and Restore leaves it alone. The caption is not kept,
    // since each fill writes it anew before fitting.
    TLabel *Label;
    TImage *Sign;
    int Size, Left, Width, SignLeft;
    bool WordWrap;
    static TFittedDesign Of(TLabel *l, TImage *sign = nullptr)
    {
        // Reads the control as it stands, so it must be called after the label is fully set up and
        // before the first fill.
        return {l, sign, l->Font->Size, l->Left(), l->Width(), sign ? sign->Left() : 0, l->WordWrap()};
    }
    // Only what the fit changed: each change of a control's font or place costs a layout.
    void Restore() const
    {
        if (Label->Font->Size != Size)
            Label->Font->Size = Size;
        if (Label->Left() != Left)
            Label->Left = Left;
        if (Label->Width() != Width)
            Label->Width = Width;
        if (Label->WordWrap() != WordWrap)
            Label->WordWrap = WordWrap;
        if (Sign && Sign->Left() != SignLeft)
            Sign->Left = SignLeft;
    }
};

} // namespace

// Rebuilds text from nothing: the description block first, then one line for each value the user
// has set, and last whatever EndRemarkText adds. The result of EndRemarkText, which is given the
// number of blocks so far, is returned.
int FillRemarksMemo_HTW(const TData_HTW &data, std::vector<std::string> &text, bool &plan)
{
    const TNumericData_HTW &n = data.NumData;
    text.clear();
    int blocks = DescriptionBlock(ItemText(data.DataItems, "HTW_REM"), 2, text), pending = 0;
    std::vector<std::string> user;
    // Collects the lines separately, because the heading above them is wanted only if at least one
    // value is set.
    auto add = [&](bool set, const std::string &line) {
        if (set) {
            user.push_back(line);
            ++pending;
        }
    };
    const std::string kg = GetLngText("UNIT_kgm2");
    // The report's own names of the values, not the editor's input captions.
    add(n.CHK_VHM, GetLngText(KeyByCalcNorm(LngKey("Rep_HTW_VHM"), LngKey("Rep_HTW_Kp"))) + LabelColon() +
                       GetLngText(MarginSymbolKey(CalcNorm)) + " = " + F1(n.VHM) + " dB");
    add(n.CHK_MTR1, GetLngText("Rep_HTW_mTr1") + ": m'Tr,1 = " + F1(n.MTR1) + " " + kg);
    add(n.CHK_MTR2, GetLngText("Rep_HTW_mTr2") + ": m'Tr,2 = " + F1(n.MTR2) + " " + kg);
    add(n.CHK_RW1, GetLngText("Rep_HTW_Rw1") + ": R'w,1 = " + F1(n.RW1) + " dB");
    // The two escaped bytes are the UTF-8 form of Δ, a character the code page lacks; PdfRuns
    // prints it from the Symbol font.
    add(n.CHK_DRWTREG, GetLngText("Rep_HTW_dRwTr_u") + ": \xCE\x94R'w,Tr = " + F1(n.DRWTREG) + " dB");
    add(n.CHK_DRWTROG, GetLngText("Rep_HTW_dRwTr_o") + ": \xCE\x94R'w,Tr = " + F1(n.DRWTROG) + " dB");
    add(n.CHK_MFM, GetLngText("Rep_HTW_m_Flank") + ": m'f,m = " + F1(n.MFM) + " " + kg);
    add(n.CHK_K, GetLngText("Rep_HTW_Flank_corr") + ": K = " + F1(n.K) + " dB");
    if (!user.empty()) {
        text.push_back(GetLngText("Remarks_UserSettings"));
        text.insert(text.end(), user.begin(), user.end());
    }
    // The user's values count as one block however many there are: three set values raise blocks
    // by 1.
    if (pending > 0)
        ++blocks;
    return EndRemarkText(data.DataItems, blocks, text, plan);
}

// The page's controls that the fill writes.
struct Tform_ReportHTW_PDF::TControls {
    TLabel *Z1, *Z2, *Z4a, *Z4[5], *Z8b, *Z8c, *Z10b, *Z10c, *o1, *u1, *o2, *u2;
    TImage *Sketch;
    TLabel *Z11a1, *Z11a2, *Z11a, *Z11b, *Z12e, *Z12h, *Z12c, *Z15b;
    // Marks for C or Ctr: entries 0 and 1 belong to the R'w lines without and with the margin, 2
    // and 3 to the two DnT,w lines.
    TLabel *CCtr[4], *CCtrA1, *CCtrA2;
    // The two parts of the margin's symbol, text and subscript. Pair 0 stands in the R'w result, 1
    // to 3 in the evaluation rows, 4 in the DnT,w result and 5 in the user's DnT,w row.
    TLabel *UprogA[6], *UprogB[6];
    TLabel *Rw1, *mTr1, *mTr2, *mTrGes, *dRwTrU, *dRwTrO, *K, *Z12i, *Rw2U, *Rw2O, *Rw2UV, *Rw2OV;
    // Footnote marks in the order m'Tr,1, m'Tr,2, R'w,1, surcharge of the lower storey, surcharge
    // of the upper storey, K. The flags array in FillResults must keep the same order.
    TLabel *Marks[6];
    TLabel *ErfU, *ErfO, *MakerU, *MakerO, *UserU, *UserO;
    TLabel *VerdictDinU, *VerdictDinO, *VerdictMakerU, *VerdictMakerO, *VerdictUserU, *VerdictUserO;
    TLabel *EmpfRwUser, *EmpfDnTwUser;
    TLabel *RowFirst[3], *RowFormula[3], *EmpfDnTwUser2;
    TImage *Sign[3], *SignDnTw; // the ≥ of each formula line
    TImage *ImgDinU, *ImgDinO, *ImgMakerU, *ImgMakerO, *ImgUserU, *ImgUserO, *ImgUserDnTwU, *ImgUserDnTwO;
    TLabel *DnTwU, *DnTwO, *DnTwUV, *DnTwOV, *Vu, *Vo, *Su, *So, *DnTwUserU, *DnTwUserO, *VerdictDnTwU, *VerdictDnTwO;
    TLabel *DidU, *DidO, *CvU, *CvO;
    TMemo *FootNote;
    std::vector<TLabel *> Values; // every value label, "---" until a value is written
    // The designs that qr_HTW_Page3DblClick restores before each fill. A label that gets fitted in
    // place must be listed here, or it keeps the smaller size from the element before.
    std::vector<TFittedDesign> Fitted;
};

Tform_ReportHTW_PDF::Tform_ReportHTW_PDF(TComponent *owner)
    : TSnapshotReportForm(owner, ReportQueueHTW, ReportQueueIndexHTW), C(std::make_unique<TControls>())
{
    // C already exists at this point, made in the initialiser list; MakePage3 needs it to store
    // its controls.
    Name = "form_ReportHTW_PDF";
    MakeCover("qr_HTW_Page1", "lb_Norm_HTW",
              {13, 16, 17, 17, 13, 29, 16, 16, false, 8, 60, 280, 695, 64, 387, 454, 1127});
    MakeRemarks("qr_HTW_");
    MakePage3();
}

// Defined in this file because deleting the object behind C needs the complete type TControls.
Tform_ReportHTW_PDF::~Tform_ReportHTW_PDF() = default;

// The element is not needed: an HTW report has the same single data page for each one, returned
// with the label for its page number.
std::vector<TReportPageRef> Tform_ReportHTW_PDF::DataPages(TTreeElement *)
{
    return {{Page3.Page, Page3.Footer.PageNr}};
}

std::string Tform_ReportHTW_PDF::CoverStandardText() const
{
    return GetLngText(KeyByCalcNorm(LngKey("HTW_E_DIN_4109"), LngKey("HTW_E_SIA_181")));
}

// Lays out the page once, in design pixels. Each band starts where the one before it ends: 35 +
// 370 = 405, 405 + 329 = 734, 734 + 121 = 855, 855 + 129 = 984, 984 + 81 = 1065. A changed height
// therefore means moving the tops below it. Controls with a name can be reached through
// SetCaption; those with an empty name are reached by pointer or keep the text given here.
void Tform_ReportHTW_PDF::MakePage3()
{
    TControls &c = *C;
    Page3 = MakeDataPage("qr_HTW_Page3", "P3");
    TPanel *area = Page3.Area;
    auto label = [&](TPanel *band, const char *name, int l, int t, int w, int h, int px = 13, bool bold = false) {
        return Label(band, name, l, t, w, h, px, bold);
    };
    // Besides creating a centred label, this adds it to Values, and FillResults resets it to "---"
    // on each fill. A result made with label() instead would keep the text of the previous element
    // unless it is cleared separately.
    auto value = [&](TPanel *band, const char *name, int l, int t, int px = 13, bool bold = false) {
        TLabel *v = label(band, name, l, t, kValueW, 20, px, bold);
        v->Alignment = taCenter;
        c.Values.push_back(v);
        return v;
    };
    // Like the caption helper below, it returns its label, so it can wrap the call that creates
    // one.
    auto grey = [](TLabel *l) {
        l->Font->Color = kGrey;
        return l;
    };
    auto caption = [](TLabel *l, const std::string &text) {
        l->Caption = text;
        return l;
    };
    auto mark = [&](TPanel *band, const char *name, int l, int t, int w = 16) {
        TLabel *m = label(band, name, l, t, w, 15, 11);
        m->Alignment = taRightJustify;
        return m;
    };
    // Draws one row as four cells, 334, 169, 159 and 160 wide, which together make the 822 pixels
    // of the full table.
    auto grid = [&](TPanel *band, int top, int height) {
        for (auto [x0, x1] : {std::pair{kDescX, kSymX}, {kSymX, kLowX}, {kLowX, kUpX}, {kUpX, kEndX}})
            Cell(band, x0, top, x1 - x0, height);
    };

    // Situation and constructions.
    DetailBand2 = Band(area, "DetailBand2", 35, 370);
    TPanel *d = DetailBand2;
    c.Z1 = label(d, "lb2_Text_Z1", 10, 5, 822, 20, 16, true);
    c.Z2 = label(d, "lb2_Text_Z2", 10, 30, 822, 20);
    caption(label(d, "lb2_Text_Z3", 10, 61, 201, 20, 13, true), "");
    // The storey names in a column of their own before the sketch, the houses' names over their roofs.
    c.Sketch = Picture(d, "QR_Image", 50, 83, 210, 160, true);
    for (auto [name, left] : {std::pair{"lb_Bld1", 120}, std::pair{"lb_Bld2", 187}})
        grey(label(d, name, left, 87, 77, 15, 11))->Alignment = taCenter;
    c.o1 = label(d, "lb_o1", 10, 120, 108, 42);
    c.u1 = label(d, "lb_u1", 10, 171, 108, 42);
    c.Z4a = label(d, "lb2_Text_Z4a", 267, 86, 565, 20);
    // Five lines, because the longest description in FillSituation has five; they stand 19 pixels
    // apart, from 103 to 179.
    for (int i = 0; i < 5; ++i)
        c.Z4[i] = label(d, "", 267, 103 + 19 * i, 565, 20);
    label(d, "lb2_Text_Z8a", 10, 259, 250, 20);
    c.Z8b = label(d, "lb2_Text_Z8b", 267, 259, 565, 20);
    c.Z8c = label(d, "lb2_Text_Z8c", 267, 277, 565, 20);
    label(d, "lb2_Text_Z9", 267, 299, 565, 20);
    label(d, "lb2_Text_Z10a", 10, 321, 250, 20);
    c.Z10b = label(d, "lb2_Text_Z10b", 267, 321, 565, 20);
    c.Z10c = label(d, "lb2_Text_Z10c", 267, 340, 565, 20);

    // Masses and R'w.
    HTW_Sub0 = Band(area, "HTW_Sub0", 405, 329);
    TPanel *s0 = HTW_Sub0;
    Cell(s0, 10, 3, 822, 24, kTitleBar);
    label(s0, "lb2_Text_Z11", 15, 6, 811, 19, 15, true)->Color = kTitleBar;
    Cell(s0, 10, 27, 822, 114);
    Cell(s0, 10, 141, 503, 27);
    Cell(s0, kLowX, 141, kUpX - kLowX, 27);
    Cell(s0, kUpX, 141, kEndX - kUpX, 27);
    // Ends at 168 + 160 = 328 in a band 329 high; the next band's grid starts at -1 and so falls
    // on the same rule.
    grid(s0, 168, 160);
    c.u2 = label(s0, "lb_u2", kLowValue, 146, kValueW, 20, 16, true);
    c.o2 = label(s0, "lb_o2", kUpValue, 146, kValueW, 20, 16, true);
    c.u2->Alignment = c.o2->Alignment = taCenter;
    c.Z11a1 = grey(label(s0, "lb2_Text_Z11a1", 15, 33, 450, 17, 11));
    Symbol(s0, "", 567, 33, "m'", "Tr,1", 11);
    c.mTr1 = grey(value(s0, "lb_mTr1", kUpValue, 33, 11));
    c.Marks[0] = mark(s0, "lb_Footnote2_a", 816, 31);
    c.Z11a2 = grey(label(s0, "lb2_Text_Z11a2", 15, 52, 450, 17, 11));
    Symbol(s0, "", 567, 52, "m'", "Tr,2", 11);
    c.mTr2 = grey(value(s0, "lb_mTr2", kUpValue, 52, 11));
    c.Marks[1] = mark(s0, "lb_Footnote2_b", 816, 50);
    c.Z11a = label(s0, "lb2_Text_Z11a", 15, 73, 450, 20);
    Symbol(s0, "", 567, 73, "m'", "Tr,tot");
    c.mTrGes = value(s0, "lb_mTrGes", kUpValue, 73);
    c.Z11b = label(s0, "lb2_Text_Z11b", 15, 102, 450, 38);
    c.Z11b->WordWrap = true;
    Symbol(s0, "", 567, 102, "R'", "w,1");
    c.CCtrA1 = label(s0, "lb_CCtr_a1", 600, 102, 30, 20);
    c.CCtrA2 = label(s0, "lb_CCtr_a2", 614, 106, 20, 16, 11);
    c.Rw1 = value(s0, "lb_Rw1", kUpValue, 102);
    c.Marks[2] = mark(s0, "lb_Footnote2_c", 816, 100);
    label(s0, "lb2_Text_Z12d", 15, 174, 125, 20);
    label(s0, "lb2_Text_Z12d1", 143, 176, 200, 15, 11);
    // In the Symbol font the caption holds font codes instead of text: "D" is 0x44, which prints
    // as Δ.
    TLabel *delta = label(s0, "QRLabel_Delta", 350, 172, 14, 20, 16);
    delta->Font->Name = "Symbol";
    delta->Caption = "D";
    Symbol(s0, "", 362, 174, "R'", "w,Tr");
    c.dRwTrU = value(s0, "lb_dRwTr_u", kLowValue, 174);
    c.dRwTrO = value(s0, "lb_dRwTr_o", kUpValue, 174);
    c.Marks[3] = mark(s0, "lb_Footnote2_d", 657, 172);
    c.Marks[4] = mark(s0, "lb_Footnote2_e", 803, 172, 23);
    c.Z12e = label(s0, "lb2_Text_Z12e", 15, 199, 325, 20);
    caption(label(s0, "", 350, 199, 20, 20), "K");
    c.K = value(s0, "lb_K", kUpValue, 199);
    c.Marks[5] = mark(s0, "lb_Footnote2_f", 816, 197);
    c.Z12h = label(s0, "lb2_Text_Z12h", 15, 218, 325, 17, 11);
    c.Z12i = label(s0, "lb2_Text_Z12i", kUpValue, 218, kValueW, 17, 11);
    c.Z12i->Alignment = taCenter;
    label(s0, "lb2_Text_Z12", 15, 241, 240, 20, 13, true);
    // The source under the heading: beside it the column's rule would cross it.
    label(s0, "lb2_Text_Z121", 15, 258, 325, 15, 11, true);
    label(s0, "lb2_Text_Z12b", 15, 274, 325, 20);
    Symbol(s0, "", 350, 274, "R'", "w,2");
    c.CCtr[0] = label(s0, "lb2_CCtr1", 381, 274, 40, 20);
    c.Rw2U = value(s0, "lb_Rw2_u", kLowValue, 274);
    c.Rw2O = value(s0, "lb_Rw2_o", kUpValue, 274);
    c.Z12c = label(s0, "lb2_Text_Z12c", 15, 300, 325, 20, 13, true);
    Symbol(s0, "", 350, 300, "R'", "w,2", 13, true);
    // The C or Ctr mark and the first part of the margin's symbol are both built at 385;
    // FillResults moves the symbol to the right when there is a mark.
    c.CCtr[1] = label(s0, "lb2_CCtr2", 385, 300, 40, 20, 13, true);
    c.UprogA[0] = label(s0, "lb_uprog_1a", 385, 300, 30, 20, 13, true);
    c.UprogB[0] = label(s0, "lb_uprog_1b", 401, 304, 40, 16, 11, true);
    c.Rw2UV = value(s0, "lb_Rw2_u_VHM", kLowValue, 300, 16, true);
    c.Rw2OV = value(s0, "lb_Rw2_o_VHM", kUpValue, 299, 16, true);

    // Evaluation of R'w: requirement, maker's and user's recommendation.
    HTW_Sub1 = Band(area, "HTW_Sub1", 734, 121);
    TPanel *s1 = HTW_Sub1;
    const QImage ge = GreaterOrEqualSign();
    // The pointer fields lead to members of TControls, so one loop can build the three rows and
    // store each new control where the fill expects it.
    struct TRow {
        const char *Desc, *Prefix;
        TLabel **LowV, **UpV, **VerdictU, **VerdictO;
        TImage **ImgU, **ImgO;
    };
    const TRow rows[] = {
        {"lb_AnfDIN", "lb_erfRw", &c.ErfU, &c.ErfO, &c.VerdictDinU, &c.VerdictDinO, &c.ImgDinU, &c.ImgDinO},
        {"lb_EmpfMaker_DIN", "lb_empfRw_Maker", &c.MakerU, &c.MakerO, &c.VerdictMakerU, &c.VerdictMakerO, &c.ImgMakerU,
         &c.ImgMakerO},
        {"lb_EmpfRw_user", "lb_empfRw_user", &c.UserU, &c.UserO, &c.VerdictUserU, &c.VerdictUserO, &c.ImgUserU,
         &c.ImgUserO},
    };
    for (int r = 0; r < 3; ++r) {
        // The first row starts one pixel above the band and is one pixel higher to make up for it:
        // -1 + 61 = 60, where the second row begins. The rows then end at 60, 120 and 180, which
        // is why the band is 121 high for two rows and 181 for three.
        const int top = r == 0 ? -1 : 60 * r;
        grid(s1, top, r == 0 ? 61 : 60);
        TLabel *desc = label(s1, rows[r].Desc, 15, top + 6, 325, 48);
        desc->WordWrap = true;
        if (r == 2)
            c.EmpfRwUser = desc;
        c.RowFirst[r] = label(s1, "", 350, top + 6, 70, 20, 13, true);
        c.RowFirst[r]->Alignment = taRightJustify;
        // Subscripts are labels of their own, smaller and a few pixels lower than the text they
        // follow.
        label(s1, "", 421, top + 10, 20, 16, 11, true)->Caption = "w";
        Symbol(s1, "", 350, top + 34, "R'", "w,2");
        c.UprogA[r + 1] = label(s1, "", 385, top + 34, 30, 20);
        c.UprogB[r + 1] = label(s1, "", 401, top + 38, 40, 16, 11);
        c.Sign[r] = FixedPicture(s1, "", 440, top + 38, 7, 11, ge);
        // Right-aligned up to the subscript, which ends clear of the column's rule.
        c.RowFormula[r] = label(s1, "", 450, top + 34, 42, 20);
        c.RowFormula[r]->Alignment = taRightJustify;
        label(s1, "", 493, top + 38, 18, 16, 11)->Caption = "w,2";
        *rows[r].LowV = value(s1, "", kLowValue, top + 6, 16, true);
        *rows[r].UpV = value(s1, "", kUpValue, top + 6, 16, true);
        *rows[r].VerdictU = label(s1, "", kLowValue, top + 35, 130, 15, 11);
        *rows[r].VerdictO = label(s1, "", kUpValue, top + 35, 130, 15, 11);
        *rows[r].ImgU = Picture(s1, "", 648, top + 33, 20, 20, false);
        *rows[r].ImgO = Picture(s1, "", 808, top + 33, 20, 20, false);
    }

    // DnT,w of both storeys.
    HTW_Sub2 = Band(area, "HTW_Sub2", 855, 129);
    TPanel *s2 = HTW_Sub2;
    grid(s2, -1, 129);
    // The user's recommendation, a row from 128 to 188. The band's built height of 129 ends above
    // it; FillResults raises the height to 189 when the row is wanted.
    grid(s2, 128, 60);
    label(s2, "lb2_Text_Z15", 15, 3, 325, 17, 13, true);
    label(s2, "lb2_Text_Z151", 15, 19, 325, 15, 11, true);
    label(s2, "lb2_Text_Z15a", 15, 35, 325, 20);
    Symbol(s2, "", 350, 35, "D", "nT,w");
    c.CCtr[2] = label(s2, "lb2_CCtr3", 390, 35, 40, 20);
    c.DnTwU = value(s2, "lb_DnTw_u", kLowValue, 35);
    c.DnTwO = value(s2, "lb_DnTw_o", kUpValue, 35);
    c.Z15b = label(s2, "lb2_Text_Z15b", 15, 59, 325, 20);
    Symbol(s2, "", 350, 61, "D", "nT,w");
    c.CCtr[3] = label(s2, "lb2_CCtr4", 390, 61, 40, 20);
    c.UprogA[4] = label(s2, "lb_uprog_5a", 386, 61, 30, 20);
    c.UprogB[4] = label(s2, "lb_uprog_5b", 400, 65, 40, 16, 11);
    c.DnTwUV = value(s2, "lb_DnTw_u_VHM", kLowValue, 61);
    c.DnTwOV = value(s2, "lb_DnTw_o_VHM", kUpValue, 61);
    grey(label(s2, "lb2_Text_Z15g", 15, 87, 325, 15, 11));
    c.Vu = grey(value(s2, "lb_Vu", kLowValue, 87, 11));
    c.Vo = grey(value(s2, "lb_Vo", kUpValue, 87, 11));
    grey(label(s2, "lb2_Text_Z15h", 15, 104, 325, 15, 11));
    c.Su = grey(value(s2, "lb_Su", kLowValue, 104, 11));
    c.So = grey(value(s2, "lb_So", kUpValue, 104, 11));
    c.EmpfDnTwUser = label(s2, "lb_EmpfDnTw_user", 15, 134, 325, 48);
    c.EmpfDnTwUser->WordWrap = true;
    label(s2, "lb_empfDnTw_user1", 350, 134, 160, 20, 13, true);
    Symbol(s2, "", 350, 162, "D", "nT,w");
    c.UprogA[5] = label(s2, "lb_uprog_6a", 386, 162, 30, 20);
    c.UprogB[5] = label(s2, "lb_uprog_6b", 400, 166, 40, 16, 11);
    c.SignDnTw = FixedPicture(s2, "QRImage4", 440, 166, 7, 11, ge);
    c.EmpfDnTwUser2 = label(s2, "lb_empfDnTw_user2", 450, 162, 60, 20);
    c.DnTwUserU = value(s2, "lb_DnTw_User_u", kLowValue, 134, 16, true);
    c.DnTwUserO = value(s2, "lb_DnTw_User_o", kUpValue, 134, 16, true);
    c.VerdictDnTwU = label(s2, "lb_Anf_DnTw_User_u", kLowValue, 164, 130, 15, 11);
    c.VerdictDnTwO = label(s2, "lb_Anf_DnTw_User_o", kUpValue, 164, 130, 15, 11);
    c.ImgUserDnTwU = Picture(s2, "Img_User_DnTw_u", 648, 162, 20, 20, false);
    c.ImgUserDnTwO = Picture(s2, "Img_User_DnTw_o", 808, 162, 20, 20, false);

    // SIA 181.
    HTW_Sub3 = Band(area, "HTW_Sub3", 984, 81);
    TPanel *s3 = HTW_Sub3;
    grid(s3, -1, 81);
    label(s3, "lb2_Text_Z16", 15, 5, 325, 17, 13, true);
    label(s3, "lb2_Text_Z16a", 15, 29, 325, 17, 13, true);
    Symbol(s3, "", 350, 29, "D", "i,d", 13, true);
    caption(label(s3, "", 378, 29, 20, 20, 13, true), "= D");
    caption(label(s3, "", 398, 34, 40, 16, 11, true), "nT,w");
    caption(label(s3, "", 430, 29, 80, 20, 13, true), "+ C - Cv - Kp");
    c.DidU = value(s3, "lb_Did_u", kLowValue, 29, 16, true);
    c.DidO = value(s3, "lb_Did_o", kUpValue, 29, 16, true);
    grey(label(s3, "lb2_SIA_Cv", 15, 55, 325, 16, 11));
    c.CvU = grey(label(s3, "lb2_SIA_Cv_u", kLowValue, 55, kValueW, 17, 11));
    c.CvO = grey(label(s3, "lb2_SIA_Cv_o", kUpValue, 55, kValueW, 17, 11));
    c.CvU->Alignment = c.CvO->Alignment = taCenter;

    // Footnotes.
    HTW_Sub4 = Band(area, "HTW_Sub4", 1065, 73);
    c.FootNote = Memo(HTW_Sub4, "memo_FootNote", 10, 14, 822, 55, 11);

    // Recorded last, when sizes, places and wrapping have their built values. Pairing a formula
    // with its sign lets Restore move both back together.
    c.Fitted = {TFittedDesign::Of(c.u1), TFittedDesign::Of(c.o1), TFittedDesign::Of(c.EmpfDnTwUser2, c.SignDnTw)};
    for (int r = 0; r < 3; ++r)
        c.Fitted.push_back(TFittedDesign::Of(c.RowFormula[r], c.Sign[r]));
    // Filling hangs on the page's double-click event, so firing that event fills the page again
    // for the current element.
    Page3.Page->OnDblClick = [this](TObject *) { qr_HTW_Page3DblClick(); };
}

void Tform_ReportHTW_PDF::qr_HTW_Page3DblClick()
{
    // Comes first: the steps below read the element's data through FData.
    TakeCurrent();
    // Undone before the captions are written. Otherwise a long French abbreviation on one page
    // would leave the next element's short one small and shifted.
    for (const TFittedDesign &f : C->Fitted)
        f.Restore();
    // The fill starts with these bands shown, because the element before may have hidden some; the
    // conditions below then decide afresh.
    for (TPanel *b : {HTW_Sub0, HTW_Sub1, HTW_Sub2, HTW_Sub3, HTW_Sub4})
        b->Visible = true;
    FillDataFrame(Page3);
    FillSituation();
    FillResults();
    const TNumericData_HTW &n = FData->NumData;
    HTW_Sub1->Visible = n.CHK_DIN;
    // Hidden only when both storeys have exactly 0; a value for one of them keeps the band, and
    // the other storey is treated by itself in FillResults.
    HTW_Sub2->Visible = !(n.DnTw_EG == 0 && n.DnTw_OG == 0);
    HTW_Sub3->Visible = CalcNorm == 2 && n.RESULT_RwC == 1;
    // Stacking has to wait until now: FillResults sets the heights of two bands, and the lines
    // above decide which ones are shown.
    StackBands({DetailBand2, HTW_Sub0, HTW_Sub1, HTW_Sub2, HTW_Sub3, HTW_Sub4}, 35);
}

void Tform_ReportHTW_PDF::SetCaption(const char *name, const std::string &text)
{
    // The name must be one that MakePage3 gave to a label, since the result is used straight away.
    // Renaming a control there means changing it here too.
    ComponentNamed<TLabel>(*this, name)->Caption = text;
}

void Tform_ReportHTW_PDF::FillSituation()
{
    TControls &c = *C;
    const TData_HTW &e = *FData;
    const TNumericData_HTW &n = e.NumData;
    // Fetches the value as the text that was entered, while NumData holds the numbers used for
    // decisions and results.
    auto item = [&](const char *key) { return ItemText(e.DataItems, key); };
    c.Z1->Caption = FittedCaption(c.Z1, ProjectText("NAME"));
    c.Z2->Caption = ElementName();
    SetCaption("lb2_Text_Z3", GetLngText("Rep_HTW_Situation"));
    SetCaption("lb_Bld1", GetLngText("HTW_lb_Bld1"));
    SetCaption("lb_Bld2", GetLngText("HTW_lb_Bld2"));
    // With ground type 0 the lower storey is the basement and the upper one the ground floor; with
    // any other type the pair is ground floor and upper floor.
    const bool basement = n.TYP_GROUND == 0;
    const std::string lower = GetLngText(basement ? "HTW_KG" : "HTW_EG"),
                      upper = GetLngText(basement ? "HTW_EG" : "HTW_OG");
    // The same names serve twice: u1 and o1 beside the sketch, u2 and o2 as column heads of the
    // results. Only the first two are fitted to their boxes, and this must follow the assignment
    // because FitStoreyName reads the caption.
    c.u1->Caption = c.u2->Caption = lower;
    c.o1->Caption = c.o2->Caption = upper;
    FitStoreyName(c.u1);
    FitStoreyName(c.o1);
    c.Z4a->Caption = n.TYP_GROUND == 0   ? GetLngText("HTW_comboGround1")
                     : n.TYP_GROUND == 1 ? GetLngText("HTW_comboGround2")
                                         : "";
    struct TSituation {
        int Sketch;
        std::vector<const char *> Lines;
    };
    // Sketch 0 with no lines stands for an unknown combination. It remains when the ground type is
    // neither 0 nor 1 or the installation type is outside 0 to 3.
    TSituation s{0, {}};
    const int inst = n.TYP_INSTAL;
    if (basement) {
        static const TSituation k[] = {{1, {"HTW_T1_1a", "HTW_T1_1b", "HTW_T1_1bb"}},
                                       {2, {"HTW_T1_2a", "HTW_T1_2b", "HTW_T1_2bb"}},
                                       {3, {"HTW_T1_3a", "HTW_T1_3b", "HTW_T1_3bb"}},
                                       {4, {"HTW_T1_4a", "HTW_T1_4aa", "HTW_T1_4b", "HTW_T1_4bb", "HTW_T1_4bbb"}}};
        if (inst >= 0 && inst <= 3)
            s = k[inst];
    } else if (n.TYP_GROUND == 1) {
        // Without a basement the first two installation types share text and sketch. Type 2 then
        // takes sketch 3 and type 3 sketch 4, so the sketch number is not simply the type plus
        // one.
        static const TSituation k[] = {{1, {"HTW_T2_1a", "HTW_T2_1b", "HTW_T2_1bb"}},
                                       {1, {"HTW_T2_1a", "HTW_T2_1b", "HTW_T2_1bb"}},
                                       {3, {"HTW_T2_2a", "HTW_T2_2b", "HTW_T2_2bb"}},
                                       {4, {"HTW_T2_3a", "HTW_T2_3b", "HTW_T2_3bb", "HTW_T2_3bbb"}}};
        if (inst >= 0 && inst <= 3)
            s = k[inst];
    }
    // Labels beyond the last line are emptied: a situation with three lines clears the fourth and
    // fifth, which may still hold text from another element.
    for (int i = 0; i < 5; ++i)
        c.Z4[i]->Caption = size_t(i) < s.Lines.size() ? GetLngText(s.Lines[size_t(i)]) : std::string();
    // Without a sketch the picture must be cleared, or the previous element's drawing would stay
    // on the page.
    if (s.Sketch)
        c.Sketch->Picture->SetImage(DoubleWallSketch(s.Sketch));
    else
        c.Sketch->Picture->Clear();
    // A layer as typed, its unit apart: "0.175 m Kalksandstein (RDK 2.0)".
    // Only the layers that are there.
    auto layer = [&](long double d, const std::string &k, const std::string &note = "") {
        // The number decides whether the layer exists, the entered text is what gets printed. For
        // k = "2" the keys are "L2_D" and "L2_NAME"; a thickness of 0 gives an empty caption.
        return d > 0 ? item(("L" + k + "_D").c_str()) + " m " + item(("L" + k + "_NAME").c_str()) + note
                     : std::string();
    };
    SetCaption("lb2_Text_Z8a", GetLngText("Rep_HTW_WallER"));
    c.Z8b->Caption = FittedCaption(c.Z8b, layer(n.L1_D, "1"));
    c.Z8c->Caption = FittedNames(c.Z8c, layer(n.L2_D, "2", DensityClassNote(item("L2_RDK"))), {item("L2_NAME")});
    SetCaption("lb2_Text_Z9", GetLngText("Rep_HTW_Gap"));
    SetCaption("lb2_Text_Z10a", GetLngText("Rep_HTW_WallSR"));
    c.Z10b->Caption = FittedNames(c.Z10b, layer(n.L3_D, "3", DensityClassNote(item("L3_RDK"))), {item("L3_NAME")});
    c.Z10c->Caption = FittedCaption(c.Z10c, layer(n.L4_D, "4"));
}

// Works in a fixed order: captions, then the reset of everything that depends on results, then
// marks and band heights, and last the values, verdicts and footnotes. The reset must stay ahead
// of the early return for a missing R'w,1, so that such an element shows dashes and not the
// figures of the one before.
void Tform_ReportHTW_PDF::FillResults()
{
    TControls &c = *C;
    const TData_HTW &e = *FData;
    const TNumericData_HTW &n = e.NumData;
    const std::string kg = " " + GetLngText("UNIT_kgm2");
    const std::string vhm = " (" + GetLngText(MarginSymbolKey(CalcNorm)) + " = " + F1(n.VHM) + " dB)";
    const std::string without = GetLngText(KeyByCalcNorm(LngKey("Rep_HTW_no_VHM"), LngKey("Rep_HTW_no_Kp")));
    const std::string with = GetLngText(KeyByCalcNorm(LngKey("Rep_HTW_with_VHM"), LngKey("Rep_HTW_with_Kp")));
    SetCaption("lb2_Text_Z11", GetLngText("Rep_HTW_Results"));
    c.Z11a1->Caption = GetLngText("Rep_HTW_mTr1");
    c.Z11a2->Caption = GetLngText("Rep_HTW_mTr2");
    c.Z11a->Caption = GetLngText("Rep_HTW_m");
    c.Z11b->Caption = GetLngText("Rep_HTW_Rw1") + " (" + GetLngText("Rep_HTW_NoSurcharge") + ")";
    SetCaption("lb2_Text_Z12d", GetLngText("Rep_HTW_Surcharge_o"));
    SetCaption("lb2_Text_Z12d1", GetLngText("Rep_DIN_4109-2_Abs.4.2_Tab.1"));
    // Uses the upper storey's name from the column head, so FillSituation must have run before.
    c.Z12e->Caption = GetLngText("Rep_HTW_Flank_corr") + " (" + c.o2->Caption() + ")";
    SetCaption("lb2_Text_Z12", GetLngText("Rep_HTW_Rw2"));
    SetCaption("lb2_Text_Z121", GetLngText("DIN_4109-2:2016-07_Abs.4.2"));
    SetCaption("lb2_Text_Z12b", without);
    c.Z12c->Caption = with + vhm;
    for (int r = 0; r < 3; ++r) {
        const std::string abbreviation = GetLngText(r == 0 ? "Abb_Requirement" : "Abb_Recommendation");
        c.RowFirst[r]->Caption = abbreviation + " R'";
        c.RowFormula[r]->Caption = abbreviation + "R'";
        // 492 is where the built label ends (450 + 42), just before its subscript at 493. The
        // caption has to be set first, since its width decides whether anything moves.
        FitFormula(c.RowFormula[r], c.Sign[r], 492);
    }
    SetCaption("lb_AnfDIN", GetLngText("Rep_DIN_HTW"));
    SetCaption("lb_EmpfMaker_DIN", GetLngText("Res_Evaluation_Maker"));
    // The user's description goes to both evaluation tables; the band heights set below decide
    // which of the two rows gets room.
    c.EmpfRwUser->Caption = c.EmpfDnTwUser->Caption = ItemText(e.DataItems, "EVAL_USER");
    SetCaption("lb2_Text_Z15", GetLngText("Rep_HTW_DnTw"));
    SetCaption("lb2_Text_Z151", GetLngText("Rep_DIN4109-2:2016-07_AnhB"));
    SetCaption("lb2_Text_Z15a", without);
    c.Z15b->Caption = with + vhm;
    SetCaption("lb2_Text_Z15g", GetLngText("Rep_HTW_Volume"));
    SetCaption("lb2_Text_Z15h", GetLngText("Rep_HTW_Area"));
    SetCaption("lb_empfDnTw_user1", GetLngText("Abb_Recommendation") + " DnT,w");
    SetCaption("lb_empfDnTw_user2", GetLngText("Abb_Recommendation") + "DnT,w");
    // This label ends at 450 + 60 = 510, as its subscript is part of the text and needs no room
    // after it.
    FitFormula(c.EmpfDnTwUser2, c.SignDnTw, 510);
    SetCaption("lb2_Text_Z16", GetLngText("Rep_HTW_SIA181"));
    SetCaption("lb2_Text_Z16a", GetLngText("Rep_HTW_SIA"));
    SetCaption("lb2_SIA_Cv", GetLngText("Rep_SIA_Cv"));
    // Dashes mean "no result". The verdicts, footnote marks and pictures that follow are emptied
    // instead.
    for (TLabel *v : c.Values)
        v->Caption = "---";
    for (TLabel *l : {c.VerdictDinU, c.VerdictDinO, c.VerdictMakerU, c.VerdictMakerO, c.VerdictUserU, c.VerdictUserO,
                      c.VerdictDnTwU, c.VerdictDnTwO, c.Z12h, c.Z12i, c.CvU, c.CvO})
        l->Caption = "";
    for (TLabel *m : c.Marks)
        m->Caption = "";
    for (TImage *i :
         {c.ImgDinU, c.ImgDinO, c.ImgMakerU, c.ImgMakerO, c.ImgUserU, c.ImgUserO, c.ImgUserDnTwU, c.ImgUserDnTwO})
        i->Picture->Clear();

    // C and Ctr marks; the u-prog symbols move right of them.
    const int rwc = n.RESULT_RwC;
    const std::string x = rwc == 1 ? "+ C" : rwc == 2 ? "+ Ctr" : "";
    for (TLabel *l : c.CCtr)
        l->Caption = x;
    // The blanks inside the brackets leave room for the small "tr", which is a separate label
    // placed over them.
    c.CCtrA1->Caption = rwc == 1 ? "(C )" : rwc == 2 ? "(C  )" : "";
    c.CCtrA2->Caption = rwc == 2 ? "tr" : "";
    // Rows follow rwc: no mark, "+ C", "+ Ctr". Columns are the left edges of pair 0 and then pair
    // 4, text before subscript. Row 0 repeats the built positions; "+ Ctr" is the longest mark and
    // moves the text of pair 0 from 385 to 422.
    static const int kShift[3][4] = {{385, 401, 386, 400}, {409, 426, 410, 426}, {422, 438, 418, 434}};
    // An rwc outside 0 to 2 uses the row without a mark, in line with the empty x above.
    const int *shift = kShift[rwc >= 0 && rwc <= 2 ? rwc : 0];
    c.UprogA[0]->Left = int(shift[0] * PageScale);
    c.UprogB[0]->Left = int(shift[1] * PageScale);
    c.UprogA[4]->Left = int(shift[2] * PageScale);
    c.UprogB[4]->Left = int(shift[3] * PageScale);
    c.CCtr[2]->Left = c.CCtr[3]->Left = int(390 * PageScale);
    const bool sia = CalcNorm == 2;
    // Stops before pair 5, the user's DnT,w row, which gets the same symbol under either norm. "-
    // Kp" is complete in one label, so its subscript is emptied.
    for (int i = 0; i < 5; ++i) {
        c.UprogA[i]->Caption = sia ? "- Kp" : "- u";
        c.UprogB[i]->Caption = sia ? "" : "prog";
    }
    c.UprogA[5]->Caption = "- u";
    c.UprogB[5]->Caption = "prog";

    // RW_DNTW says which quantity the user's recommendation applies to: 0 gives the R'w table its
    // third row, 1 gives the DnT,w table its extra row. The two conditions exclude each other, so
    // at most one band grows.
    HTW_Sub1->Height = int((n.CHK_DIN && n.CHK_RW_USER && n.RW_DNTW == 0 ? 181 : 121) * PageScale);
    HTW_Sub2->Height = int((n.CHK_DIN && n.CHK_RW_USER && n.RW_DNTW == 1 ? 189 : 129) * PageScale);

    // Without R'w,1 there is nothing to report: the dashes set above stay and the footnotes are
    // emptied.
    if (!IsAvailableLevel(n.RW1)) {
        SetReportLines(c.FootNote->Lines, {});
        return;
    }
    c.mTr1->Caption = F1(n.MTR1) + kg;
    c.mTr2->Caption = F1(n.MTR2) + kg;
    c.mTrGes->Caption = F1(n.mTrGes) + kg;
    // The adaptation term stands in brackets and is not added in: 62 with C = -2 prints as 62 (-2)
    // dB, each with one decimal.
    c.Rw1->Caption = rwc == 1   ? F1(n.RW1) + " (" + F1(n.C) + ") dB"
                     : rwc == 2 ? F1(n.RW1) + " (" + F1(n.Ctr) + ") dB"
                                : F1(n.RW1) + " dB";
    c.dRwTrU->Caption = F1(n.DRWTREG) + " dB";
    c.dRwTrO->Caption = F1(n.DRWTROG) + " dB";
    c.K->Caption = F1(n.K) + " dB";
    c.Z12h->Caption = GetLngText("Rep_HTW_m_Flank");
    c.Z12i->Caption = F1(n.MFM) + kg;
    // A storey without a rating keeps "---".
    if (IsAvailableLevel(n.Rw_EG)) {
        c.Rw2U->Caption = F1(n.Rw_EG) + " dB";
        // The line "with margin" is the rating less VHM: 65 with a margin of 2 prints as 63, with
        // one decimal.
        c.Rw2UV->Caption = F1(n.Rw_EG - n.VHM) + " dB";
    }
    if (IsAvailableLevel(n.Rw_OG)) {
        c.Rw2O->Caption = F1(n.Rw_OG) + " dB";
        c.Rw2OV->Caption = F1(n.Rw_OG - n.VHM) + " dB";
    }

    // The editor's verdicts, so that report and editor never disagree.
    const THTWStoreyEvaluation lower = HTWStoreyEvaluation(n, THTWStorey::Lower),
                               upper = HTWStoreyEvaluation(n, THTWStorey::Upper);
    auto verdict = [&](const std::string &picture, TLabel *text, TImage *image) {
        // This picture name means there is no verdict, so text and image keep their empty state.
        // "img_OK" gives the text for fulfilled, any other name the one for not fulfilled.
        if (picture == "img_Leer")
            return;
        text->Caption = GetLngText(picture == "img_OK" ? "fulfiled" : "notfulfiled");
        text->Alignment = taCenter;
        image->Picture->SetImage(MainWindowPicture(picture.c_str()));
    };
    if (n.CHK_DIN) {
        c.ErfU->Caption = F0(n.ReqDIN_EG) + " dB";
        c.ErfO->Caption = F0(n.ReqDIN_OG) + " dB";
        verdict(lower.Din, c.VerdictDinU, c.ImgDinU);
        verdict(upper.Din, c.VerdictDinO, c.ImgDinO);
        // A blank replaces the dashes, so a missing recommendation leaves its cell empty and does
        // not look like a missing result. The user's row below does the same.
        c.MakerU->Caption = c.MakerO->Caption = " ";
        // A value at or above NoRecommendationAbove stands for "no recommendation" and must not be
        // printed as a level.
        if (n.RecMaker_EG < NoRecommendationAbove) {
            c.MakerU->Caption = F0(n.RecMaker_EG) + " dB";
            verdict(lower.Maker, c.VerdictMakerU, c.ImgMakerU);
        }
        if (n.RecMaker_OG < NoRecommendationAbove) {
            c.MakerO->Caption = F0(n.RecMaker_OG) + " dB";
            verdict(upper.Maker, c.VerdictMakerO, c.ImgMakerO);
        }
        c.UserU->Caption = c.UserO->Caption = " ";
        // RecUser_EG and RecUser_OG hold either kind of recommendation. They belong in this table
        // only when RW_DNTW is 0; the storey loop below prints them for 1.
        if (n.CHK_RW_USER && n.RW_DNTW == 0) {
            if (IsAvailableLevel(n.RecUser_EG)) {
                c.UserU->Caption = F0(n.RecUser_EG) + " dB";
                verdict(lower.User, c.VerdictUserU, c.ImgUserU);
            }
            if (IsAvailableLevel(n.RecUser_OG)) {
                c.UserO->Caption = F0(n.RecUser_OG) + " dB";
                verdict(upper.User, c.VerdictUserO, c.ImgUserO);
            }
        }
    }
    // Gathers what one storey needs, values first and then their labels, so both storeys run
    // through the same code. Evaluation is a reference to lower or upper above, which outlive the
    // array.
    struct TStorey {
        long double DnTw, V, S, User;
        const THTWStoreyEvaluation &Evaluation;
        TLabel *DnTwL, *DnTwV, *VL, *SL, *UserL, *Verdict;
        TImage *Img;
    };
    const TStorey storeys[] = {{n.DnTw_EG, n.V1, n.S1, n.RecUser_EG, lower, c.DnTwU, c.DnTwUV, c.Vu, c.Su, c.DnTwUserU,
                                c.VerdictDnTwU, c.ImgUserDnTwU},
                               {n.DnTw_OG, n.V2, n.S2, n.RecUser_OG, upper, c.DnTwO, c.DnTwOV, c.Vo, c.So, c.DnTwUserO,
                                c.VerdictDnTwO, c.ImgUserDnTwO}};
    for (const TStorey &s : storeys) {
        // A storey without a DnT,w keeps the dashes in its whole column, volume and area included.
        if (!IsAvailableLevel(s.DnTw))
            continue;
        s.DnTwL->Caption = F1(s.DnTw) + " dB";
        s.DnTwV->Caption = F1(s.DnTw - n.VHM) + " dB";
        s.VL->Caption = F2(s.V) + " " + GetLngText("UNIT_m3");
        s.SL->Caption = F2(s.S) + " " + GetLngText("UNIT_m2");
        s.Verdict->Caption = " ";
        if (n.CHK_DIN && n.CHK_RW_USER && n.RW_DNTW == 1 && IsAvailableLevel(s.User)) {
            s.UserL->Caption = F0(s.User) + " dB";
            verdict(s.Evaluation.User, s.Verdict, s.Img);
        }
    }
    // The same condition shows the SIA 181 band in qr_HTW_Page3DblClick, so the two must be
    // changed together. A storey whose value is not above 0 keeps its dashes and gets no Cv.
    if (CalcNorm == 2 && rwc == 1) {
        if (n.Did_EG > 0) {
            c.DidU->Caption = F1(n.Did_EG) + " dB";
            c.CvU->Caption = "(Cv = " + F1(n.Cv_EG) + " dB)";
        }
        if (n.Did_OG > 0) {
            c.DidO->Caption = F1(n.Did_OG) + " dB";
            c.CvO->Caption = "(Cv = " + F1(n.Cv_OG) + " dB)";
        }
    }
    // Footnotes: 1) the upper storey's joint surcharge, 2) values the user set.
    const bool flags[6] = {n.CHK_MTR1, n.CHK_MTR2, n.CHK_RW1, n.CHK_DRWTREG, n.CHK_DRWTROG, n.CHK_K};
    std::vector<std::string> notes;
    // The joint note applies only while the upper surcharge is not the user's own value. It then
    // takes number 1 and values the user set get 2; otherwise those get 1. With only K set by the
    // user, K is marked "2)" beside a joint note and "1)" without one.
    if (!n.CHK_DRWTROG && n.CHK_FUGUE) {
        c.Marks[4]->Caption = "1)";
        bool any = false;
        for (int i = 0; i < 6; ++i)
            if (i != 4 && flags[i]) {
                c.Marks[i]->Caption = "2)";
                any = true;
            }
        // The joint note is written in either case here, the second only if a mark refers to it,
        // so no number appears without its explanation.
        notes.push_back("1) " + GetLngText("Rep_HTW_Footnote1"));
        if (any)
            notes.push_back("2) " + GetLngText("Rep_HTW_Footnote2"));
    } else {
        bool any = false;
        for (int i = 0; i < 6; ++i)
            if (flags[i]) {
                c.Marks[i]->Caption = "1)";
                any = true;
            }
        if (any)
            notes.push_back("1) " + GetLngText("Rep_HTW_Footnote2"));
    }
    SetReportLines(c.FootNote->Lines, notes);
}
