/*
 * Builds the external-wall report's page controls once in the constructor and refills them from
 * one element's calculated data whenever a page's double-click handler runs. DataPages settles
 * which pages an element needs, and the handlers then write captions, construction memos, pictures
 * and result values into the existing controls. The 3-D view and the element list are worked out
 * on demand and shared between pages; TakeElement drops both, so nothing of one element reaches
 * the next. The results page must be filled before its continuation pages, because it sets back
 * the counter that they advance.
 */
#include "reports/AW/FReportAW_PDF.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UProject.h"
#include "SrcBA/UProjectData.h"
#include "SrcFX/AW/AW_View.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TRichEdit.h"
#include "platform/base/Files.h"
#include "reports/AW/AW_ConstructionText.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"
#include "reports/Shared/ReportSketches.h"

#include <QPainter>

#include <algorithm>

namespace {

// kGrey is the text colour of secondary captions and kBar the fill behind the heading bars. Both
// have three equal colour bytes, so the order of red and blue in TColor makes no difference.
constexpr TColor kGrey = TColor(0x808080), kBar = TColor(0xEAEAEA);
// The 3-D view as the project report's cover shows it.
constexpr int kViewWidth = 700, kViewHeight = 588;
// Columns of the result tables: text, symbol, value.
constexpr int kTextX = 10, kSymX = 482, kValX = 672, kEndX = 832, kValueW = 150;
// The element list: its top in its band, its height and its font.
constexpr int kListTop = 224, kListHeight = 565, kListPoints = 8;
// These lengths must stay inside their bands: 55 + 1100 = 1155 of the 1167 high continuation band,
// and on the results page 224 + 565 = 789 of 796. ElementListLayout derives the number of lines
// from the same heights, so memo and line count change together.
constexpr int kContinuedListTop = 55, kContinuedListHeight = 1100;
// The text tops of the rows without and with the margins.
constexpr int kMarginRowTop[2] = {44, 81};
// Where the margins' symbols start behind R'w,ges: without and with a spectrum term.
constexpr int kMarginLeft[2][4] = {{541, 559, 588, 606}, {574, 590, 619, 637}};

// A construction's catalogue picture in a box of w x h on white, whole and undistorted
// (the image control stretches what it holds); empty when the file cannot be read.
QImage CataloguePicture(const std::string &path, int w, int h)
{
    // The tests run from left to right, so the file is loaded only when the path is set and the
    // file exists. A box without width or height also ends here, before an image of that size is
    // created.
    QImage picture;
    if (path.empty() || !FileExists(path) || !picture.load(QString::fromStdString(path)) || w <= 0 || h <= 0)
        return {};
    // The format has no alpha channel, so transparent parts of a catalogue picture show the white
    // fill instead of black or leftover memory.
    QImage box(w, h, QImage::Format_RGB32);
    box.fill(Qt::white);
    // The picture is scaled to the larger size that still fits and then centred. A 400 x 200
    // picture in a 130 x 140 box becomes 130 x 65 and is drawn at x = 0, y = (140 - 65) / 2 = 37.
    const QImage fitted = picture.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&box);
    painter.drawImage((w - fitted.width()) / 2, (h - fitted.height()) / 2, fitted);
    return box;
}

} // namespace

// A construction's memo and its lines.
struct Tform_ReportAW_PDF::TConstructionMemo {
    // The control is kept beside its lines because fitting a name needs the memo itself to measure
    // against, while the text is written through Lines. The pair hides whether the memo is a
    // TRichEdit or a TMemo.
    TControl *Control;
    TStringList *Lines;
};

// One flank band: the outside flank above, the room-side flank below.
struct Tform_ReportAW_PDF::TFlankBand {
    TLabel *Kind, *Name, *LevelCaption, *Level, *Length, *Area, *Caption;
    TImage *Image;
    TConstructionMemo Lines;
    TLabel *KindI, *NameI, *AreaI;
    TImage *ImageI;
    TConstructionMemo LinesI;
};

// make_unique value-initialises this struct, so the pointers are null until MakePage3, MakePage4
// and MakePage4A have set them. A control added here must also be created in one of those methods
// before a fill method uses it.
struct Tform_ReportAW_PDF::TControls {
    // Room band and external element.
    TLabel *Project, *Wall, *RoomGeoHeading, *Room, *RoomGeo, *RoomVol, *Text4, *AnmGrafik, *NameAW, *Text5a,
        *LaCaption, *La, *AreaAW, *Construction, *Text7a;
    TImage *Grafik, *SketchAW;
    TConstructionMemo MemoAW;
    // Flank n of the report, counted from 1, stands at index n - 1, as it does in QRBand_F and in
    // NumData.Flank.
    std::array<TFlankBand, 4> Flank;
    // Results page.
    TLabel *Z1a, *Z2a, *Z2b, *Z2c, *RwGes, *RwDin, *CCtr[3], *UprogA, *UprogB, *K, *AL;
    TLabel *Z3a, *Z3b, *Z3c, *Z3d, *Z3e, *Z3f, *ErfRw1, *ErfRw2, *ErfRw, *La4, *KRaumart, *Mindestwert, *Index1,
        *Index2;
    // The symbols and the formula of the requirement, each piece after the one before.
    TLabel *KSymbol, *ErfRw1b, *ErfRw2b, *Formula, *FormulaA, *FormulaK;
    TImage *ImgDin;
    TLabel *Z4a, *Z4b, *DnTw, *Z5a, *Z5b, *Detot, *Ded, *Cv, *FootNote;
    // The first index of Txt is the row (wall, elements, total); the second picks the caption (0)
    // or the smaller grey line under it (1). RwValue uses the same row order.
    TLabel *NameSE, *Txt[3][2], *RwValue[3], *Text7b;
    TRichEdit *Elements, *Elements1;
    // Continuation page of the list.
    TLabel *ContinuedName, *ContinuedHeading;
    TRichEdit *ContinuedLeft, *ContinuedRight;
};

// C is created in the initialiser list because the MakePage methods called in the body write
// straight into it.
Tform_ReportAW_PDF::Tform_ReportAW_PDF(TComponent *owner)
    : TSnapshotReportForm(owner, ReportQueueAW, ReportQueueIndexAW), C(std::make_unique<TControls>())
{
    Name = "form_ReportAW_PDF";
    MakeCover("qr_AW_P1", "lb_Norm_AW", {13, 16, 17, 17, 13, 29, 16, 16, false, 8, 60, 280, 695, 64, 392, 458, 1125});
    // The page's double-click event serves as its fill routine: running it loads the current
    // element into the controls. The data pages are wired the same way in their MakePage methods.
    CoverPage.Page->OnDblClick = [this](TObject *) { qr_AW_P1DblClick(); };
    MakeRemarks("qr_AW_", "P2");
    MakePage3();
    MakePage4();
    MakePage4A();
}

// The destructor is defined here because TControls is complete only in this source file, and the
// unique_ptr that holds it needs the complete type to delete it.
Tform_ReportAW_PDF::~Tform_ReportAW_PDF() = default;

std::string Tform_ReportAW_PDF::CoverStandardText() const
{
    return GetLngText(KeyByCalcNorm(LngKey("E_DIN_4109_AW"), LngKey("E_SIA_181_AW")));
}

// The one place where everything derived from the previous element is dropped. A new cached value
// that depends on FData has to be reset here too, or the next element would print with old
// content.
void Tform_ReportAW_PDF::TakeElement(TTreeElement *element)
{
    TSnapshotReportForm::TakeElement(element);
    FView.Forget();
    FList.reset();
    // This mark is a bare address compared with FData.get(). A new snapshot may be allocated where
    // the old one stood, so without the reset the flanks could be taken for already filled.
    FFlanksFilledFrom = nullptr;
    FListPage = 0;
}

const QImage &Tform_ReportAW_PDF::ViewPicture(int width, int height)
{
    // Without data the drawing function gives a null image, and the callers test isNull() before
    // they use the result. The reference points to a picture that TakeElement has FView forget, so
    // it must not be kept across a change of element.
    return FView.At(width, height, [this](int w, int h) { return FData ? AWViewPicture(*FData, w, h) : QImage(); });
}

// The layout is computed on first use and kept until TakeElement resets it. DataPages counts its
// continuation pages and the page handlers print from it, so sharing one layout keeps the page
// count and the printed parts in agreement.
const TAWListLayout &Tform_ReportAW_PDF::ElementListLayout()
{
    if (!FList) {
        TAWListGeometry g;
        g.FontPoints = kListPoints;
        // Both line counts come from the heights and the font size the memos are created with. If
        // a memo were made lower without this, the last lines of a full column would fall outside
        // it.
        g.LinesOnResultsPage = MemoLinesFitting(kListHeight, kListPoints);
        g.LinesOnContinuation = MemoLinesFitting(kContinuedListHeight, kListPoints);
        FList = std::make_unique<TAWListLayout>(FData ? LayoutElementList(AWElementList(*FData), g) : TAWListLayout());
    }
    return *FList;
}

std::vector<TReportPageRef> Tform_ReportAW_PDF::DataPages(TTreeElement *element)
{
    // An element that is not yet held is taken up through RemarkLines before its data is read
    // below. The lines and the plan flag it delivers are not needed here and are dropped.
    if (TakenElement() != element) {
        std::vector<std::string> lines;
        bool plan = false;
        RemarkLines(element, lines, plan);
    }
    std::vector<TReportPageRef> pages{{Page3.Page, Page3.Footer.PageNr}};
    const TNumericData_AW &n = FData->NumData;
    // CHK set means the flank is switched off. Indices 1 to 3 are flanks 2 to 4, the ones on the
    // second flank page, so that page is listed as soon as one of them is on: with 2 and 4 off and
    // 3 on, it still prints.
    if (!(n.Flank[1].CHK && n.Flank[2].CHK && n.Flank[3].CHK))
        pages.push_back({Page3A.Page, Page3A.Footer.PageNr});
    pages.push_back({Page4.Page, Page4.Footer.PageNr});
    // The same page object is listed once for every continued part. Three parts give three entries
    // for Page4A, and each run of its handler fills in the next part.
    for (size_t k = 0; k < ElementListLayout().Continued.size(); ++k)
        pages.push_back({Page4A.Page, Page4A.Footer.PageNr});
    return pages;
}

// --- cover --------------------------------------------------------------------------

void Tform_ReportAW_PDF::qr_AW_P1DblClick()
{
    TakeCurrent();
    FillCover(CoverStandardText());
    TCoverPage &p = CoverPage;
    // Shown again on every fill, because a project report hides it further down when the 3-D view
    // takes its place.
    p.memo_Anm->Visible = true;
    if (ReportKind != kReportKindProject) {
        p.lb_Text1->Caption = GetLngText("Rep_Schalltechnische_Untersuchung");
        return;
    }
    // A whole-project report shows the wall's 3-D view large on the element's cover.
    const int width = int(kViewWidth * PageScale), height = int(kViewHeight * PageScale);
    // The cheap conditions come first, so the view is drawn only when a project exists, the
    // element has data and its graphic is switched on. A null view leaves the cover with its
    // remarks.
    if (!FormProject || !FData || !FData->NumData.chk_GraficON || ViewPicture(width, height).isNull())
        return;
    p.memo_Anm->Visible = false;
    TImage *image = p.image_Project;
    image->Left = int(66 * PageScale);
    image->Top = int(340 * PageScale);
    image->Width = width;
    image->Height = height;
    image->Stretch = true;
    // The view is requested in exactly the size of the image control, so the stretching set above
    // neither distorts nor blurs it.
    image->Picture->SetImage(ViewPicture(width, height));
    // Clears a possible skip mark; kTagSkipImage is the value that the other pages put here to
    // keep a picture from printing.
    image->Tag = 0;
    image->Visible = true;
}

// --- element data pages -----------------------------------------------------------

void Tform_ReportAW_PDF::MakePage3()
{
    TControls &c = *C;
    Page3 = MakeDataPage("qr_AW_P3", "P3");
    Page3A = MakeDataPage("qr_AW_P3_A", "P3_A");
    // Positions are design pixels. The room band runs from 35 to 35 + 765 = 800, which is where
    // the first flank band is placed below.
    TPanel *b = Project_P3 = Band(Page3.Area, "Project_P3", 35, 765);
    auto wrapped = [](TLabel *l) {
        l->WordWrap = true;
        return l;
    };
    c.Project = Label(b, "lb2_Project", 0, 5, 369, 20, 16, true);
    c.Wall = wrapped(Label(b, "lb2_RoomSit", 0, 30, 360, 90, 13));
    c.RoomGeoHeading = Label(b, "lb2_RaumGeo", 0, 126, 360, 20, 16);
    c.Room = Label(b, "lb2_Room", 0, 155, 360, 20, 13);
    c.RoomGeo = Label(b, "lb2_RoomGeo", 0, 174, 360, 20, 11);
    c.RoomVol = Label(b, "lb2_RoomVol", 0, 193, 360, 20, 11);
    c.Grafik = Picture(b, "img_Grafik", 375, 7, 457, 376, true);
    c.Text4 = Label(b, "lb2_Text4", 0, 400, 600, 20, 16);
    c.AnmGrafik = Label(b, "lb_RepAnmGrafik", 0, 421, 495, 14, 11);
    c.AnmGrafik->Font->Style = TFontStyles() << fsItalic;
    Cell(b, 0, 438, 839, 1);
    c.NameAW = wrapped(Label(b, "lb2_NameAW", 0, 448, 165, 35, 13, true));
    c.Text5a = wrapped(Label(b, "lb2_Text5a", 0, 488, 165, 35, 13));
    c.LaCaption = wrapped(Label(b, "lb_La_AWa", 0, 530, 165, 36, 13));
    c.La = Label(b, "lb_La_AWb", 0, 565, 165, 20, 13);
    c.AreaAW = Label(b, "lb_AW_A", 171, 448, 135, 16, 11);
    c.Construction = Label(b, "lb_BTAufbauAW", 307, 448, 300, 16, 11);
    c.Construction->Font->Name = "Microsoft Sans Serif";
    // The memo ends at 306 + 533 = 839, flush with the rule above it, and at 466 + 269 = 735, ten
    // pixels before the flank heading. Its height does not grow with the text.
    auto *memo = Create<TRichEdit>("memo_AW", b, 306, 466, 533, 269);
    memo->Font->Name = "Microsoft Sans Serif";
    memo->Font->Size = ReportFontPoints(11);
    c.MemoAW = {memo, memo->Lines};
    c.SketchAW = Picture(b, "img_AW", 170, 466, 130, 140, true);
    c.Text7a = Label(b, "lb2_Text7a", 0, 745, 600, 20, 13, true);
    MakeFlankBand(1, Page3.Area, 800);
    // Flanks 2 to 4 share the second page: their tops are 35, then one and two band heights
    // further down. The handlers stack them again from 35 once it is known which of them are
    // shown.
    for (int n = 2; n <= 4; ++n)
        MakeFlankBand(n, Page3A.Area, 35 + (n - 2) * FlankBandHeight);
    Page3.Page->OnDblClick = [this](TObject *) { qr_AW_P3DblClick(); };
    Page3A.Page->OnDblClick = [this](TObject *) { qr_AW_P3_ADblClick(); };
}

// Creates the controls of flank n, which must be 1 to 4, and stores them at index n - 1. The
// number also goes into the control names, so no two bands share a name.
void Tform_ReportAW_PDF::MakeFlankBand(int n, TPanel *area, int top)
{
    const std::string d = std::to_string(n);
    const bool first = n == 1;
    TPanel *b = QRBand_F[size_t(n - 1)] = Band(area, "QRBand_F" + d, top, FlankBandHeight);
    TFlankBand &f = C->Flank[size_t(n - 1)];
    // The rules at the band's top: two on band 1, one on bands 3 and 4.
    if (first)
        Cell(b, 10, 1, 822, 1);
    if (n != 2)
        Cell(b, 0, 1, 839, 1);
    auto grey = [](TLabel *l) {
        l->Font->Color = kGrey;
        l->Font->Style = TFontStyles() << fsItalic;
        return l;
    };
    auto wrapped = [](TLabel *l) {
        l->WordWrap = true;
        return l;
    };
    // A memo: rich text in band 1, plain text in the others; both break long lines.
    auto memo = [&](const std::string &name, int t) -> TConstructionMemo {
        // Both branches return the control together with its line list, so ShowConstruction can
        // fill either kind of memo in the same way.
        if (first) {
            auto *m = Create<TRichEdit>(name, b, 306, t, 533, 160);
            m->Font->Name = "Microsoft Sans Serif";
            m->Font->Size = ReportFontPoints(11);
            return {m, m->Lines};
        }
        TMemo *m = Memo(b, name, 306, t, 533, 160, 11);
        m->WordWrap = true;
        return {m, m->Lines};
    };
    // Bands 2 to 4 set the left column of the outside flank two pixels higher than band 1: the
    // kind caption stands at 13 instead of 15.
    const int dy = first ? 0 : -2;
    f.Kind = grey(Label(b, "lb_AWFlankeF" + d + "a", 0, 15 + dy, 165, 20, 13));
    // As wide as the column before the sketch (it would reach into the sketch at 175).
    f.Name = wrapped(Label(b, "lb_NameF" + d + "a", 0, 34 + dy, 165, 35, 13, true));
    f.LevelCaption = Label(b, "lb_La_F" + d + "a", 0, 73 + dy, 165, 19, 13);
    f.Level = Label(b, "lb_La_F" + d + "b", 0, 91 + dy, 165, 18, 13);
    f.Length = wrapped(Label(b, "lb_F" + d + "_L", 0, 129 + dy, first ? 139 : 165, 46, 11));
    f.Area = Label(b, "lb_F" + d + "a", 170, first ? 15 : 11, 135, 16, 11);
    f.Image = Picture(b, "img_F" + d + "a", 170, first ? 32 : 31, 130, 140, true);
    f.Caption = Label(b, "lb_BTAufbauF" + d, 307, first ? 15 : 11, 300, 16, 11);
    f.Caption->Font->Name = "Microsoft Sans Serif";
    f.Caption->Font->Color = kGrey;
    // The two memos of a band are 160 high and stand at 32 to 192 and 206 to 366. The room-side
    // text has a fixed start, so a longer outside text cannot push it down.
    f.Lines = memo("memo_F" + d + "a", 32);
    f.KindI = grey(Label(b, "lb_AWFlankeF" + d + "i", 0, 206, first ? 166 : 165, 20, 13));
    f.NameI = wrapped(Label(b, "lb_nameF" + d + "i", 0, 225, first ? 166 : 165, 35, 13, true));
    f.AreaI = Label(b, "lb_F" + d + "i", 170, 206, 135, 14, 11);
    f.ImageI = Picture(b, "img_F" + d + "i", 170, first ? 223 : 225, 130, 140, true);
    f.LinesI = memo("memo_F" + d + "i", 206);
}

// The result is used as the band's Visible value: true means that the flank is printed. It is also
// true when there is no data, so an empty form keeps its bands.
bool Tform_ReportAW_PDF::QRBand_FBeforePrint(int n) const
{
    return !(FData && FData->NumData.Flank[size_t(n - 1)].CHK);
}

// Fills both flank pages, not only its own. FillFlanks notes which data it used, so the handler of
// the second page need not fill them again for the same element.
void Tform_ReportAW_PDF::qr_AW_P3DblClick()
{
    TakeCurrent();
    // The pictures are emptied before the data test, so a form without data does not go on showing
    // the sketches of an earlier element.
    for (TImage *i : {C->SketchAW, C->Flank[0].Image, C->Flank[0].ImageI, C->Flank[1].Image, C->Flank[1].ImageI,
                      C->Flank[2].Image, C->Flank[2].ImageI, C->Flank[3].Image, C->Flank[3].ImageI})
        i->Picture->Clear();
    FillDataFrame(Page3);
    FillDataFrame(Page3A);
    for (TPanel *band : QRBand_F)
        band->Height = int(FlankBandHeight * PageScale);
    if (!FData)
        return;
    FillRoomBand();
    FillFlanks();
    // Visibility has to be settled before the bands are stacked, and the stacking comes last
    // because it arranges the finished bands.
    QRBand_F[0]->Visible = QRBand_FBeforePrint(1);
    StackBands({Project_P3, QRBand_F[0]}, 35);
}

void Tform_ReportAW_PDF::qr_AW_P3_ADblClick()
{
    TakeCurrent();
    if (!FData)
        return;
    // The bands were filled with the data page of the same element; a page of its own
    // fills them again.
    if (FFlanksFilledFrom != FData.get()) {
        FillDataFrame(Page3A);
        FillFlanks();
    }
    // Set for all three bands on every run, including the run that skips the filling, because
    // hiding one flank for an earlier element must not carry over to this one.
    for (int n = 2; n <= 4; ++n)
        QRBand_F[size_t(n - 1)]->Visible = QRBand_FBeforePrint(n);
    StackBands({QRBand_F[1], QRBand_F[2], QRBand_F[3]}, 35);
}

// Writes one construction into its memo and its image box. The text says where the picture comes
// from: a drawn section, a catalogue file or none at all.
void Tform_ReportAW_PDF::ShowConstruction(const TAWConstructionText &text, TImage *image, const TConstructionMemo &memo)
{
    // A line with a long construction name keeps to one line, its name cut: the memo's
    // height is fixed, and the lines below it belong to the next construction.
    const std::vector<std::string> names = FData ? ConstructionNames(FData->DataItems) : std::vector<std::string>{};
    std::vector<std::string> lines;
    for (const std::string &line : text.Lines)
        lines.push_back(FittedNames(memo.Control, line, names));
    SetReportLines(memo.Lines, lines);
    // The tag is set back first because the image control is reused: a skip mark left by an
    // element without a picture would otherwise suppress this one.
    image->Tag = 0;
    switch (text.Picture) {
    case TAWPicture::Sketch: image->Picture->SetImage(Sketch(text.Sketch, image->Width(), image->Height())); break;
    case TAWPicture::Catalogue:
        image->Picture->SetImage(CataloguePicture(text.CatalogueImage, image->Width(), image->Height()));
        break;
    // The image is only marked to be skipped; its old picture may stay in the control without
    // being printed.
    case TAWPicture::None: image->Tag = int(kTagSkipImage); break;
    }
}

// Returns a drawn section from a small store, so that a construction used by several flanks or
// refilled pages is drawn once per size. The reference holds only until the next call, which may
// clear the store or move its entries; the caller has to pass the picture on at once.
const QImage &Tform_ReportAW_PDF::Sketch(const TSectionSketch &sketch, int width, int height)
{
    constexpr size_t kKept = 64;
    // A drawing is tied to the language it was made in, so a change of language or a reload of the
    // language file empties the store. So does reaching 64 entries: the next call clears them,
    // even when its sketch was among them, and the store never grows beyond 64.
    if (FSketchLanguage != LanguageIndex || FSketchLanguageLoads != LanguageFileLoads() || FSketches.size() >= kKept) {
        FSketches.clear();
        FSketchLanguage = LanguageIndex;
        FSketchLanguageLoads = LanguageFileLoads();
    }
    // The size is part of the match because the sketch is drawn for exact pixel dimensions; the
    // same section in the 130 x 140 box and in another box gives two entries.
    for (const TDrawnSketch &d : FSketches)
        if (d.Sketch == sketch && d.Width == width && d.Height == height)
            return d.Picture;
    FSketches.push_back({sketch, width, height, SectionSketch(sketch, width, height)});
    return FSketches.back().Picture;
}

// FData must be set; the page handler returns before this call when it is not. Names and room
// dimensions come as text from DataItems, while volume, level and area come from NumData and are
// formatted here.
void Tform_ReportAW_PDF::FillRoomBand()
{
    TControls &c = *C;
    const TData_AW &e = *FData;
    const TNumericData_AW &n = e.NumData;
    auto item = [&](const char *key) { return ItemText(e.DataItems, key); };
    // Typed names keep to their places: cut with an ellipsis where they are longer.
    c.Project->Caption = FittedCaption(c.Project, ProjectText("NAME"));
    c.Wall->Caption = FittedCaption(c.Wall, ElementName());
    c.RoomGeoHeading->Caption = GetLngText("Rep_RoomGeo");
    c.Room->Caption = FittedCaption(c.Room, item("R_NAME"));
    c.RoomGeo->Caption = "L x W x H : " + item("R_L") + " x " + item("R_W") + " x " + item("R_H") + " [m]";
    // The volume is the calculated value with two decimals. With R_CHK_V set, a note is added that
    // the user entered the volume, since it then need not equal the product of the dimensions
    // printed above it.
    c.RoomVol->Caption = GetLngText("Volume") + " = " + ReportNumber(n.R_VOLUME, 2) + " " + GetLngText("UNIT_m3") +
                         (n.R_CHK_V ? " " + GetLngText("Rep_VolumeByUser") : "");
    // The 3-D view as the element shows it in its editor; without OpenGL the page goes without it.
    const QImage &view = n.chk_GraficON ? ViewPicture(c.Grafik->Width(), c.Grafik->Height()) : QImage();
    // The tag is written in both cases. When there is no view, the control may still hold that of
    // an earlier element, and only the skip mark keeps it off the page.
    c.Grafik->Tag = view.isNull() ? int(kTagSkipImage) : 0;
    if (!view.isNull())
        c.Grafik->Picture->SetImage(view);
    c.Text4->Caption = GetLngText("RepElementData");
    c.AnmGrafik->Caption = GetLngText("RepAnmGrafik");
    c.NameAW->Caption = FittedCaption(c.NameAW, item("AW_NAME"));
    c.Text5a->Caption = GetLngText("Rep_External_element");
    c.Construction->Caption = GetLngText("RepConstruction");
    c.LaCaption->Caption = GetLngText("AW_Header_LPB") + ":";
    c.La->Caption = "La = " + ReportNumber(n.RESULT_La, 0) + " [dB]";
    // The level stands below its caption however many lines the caption takes.
    const int captionLines = int(ReportLabelLines(c.LaCaption).size());
    // The caption must already be set, since its line count is measured from its text. At a page
    // scale of 1 and a line pitch of 16, two lines from 530 end at 564, so the level stays at 565;
    // three lines give 530 + 48 + 2 = 580 and move it down.
    c.La->Top =
        std::max(int(565 * PageScale), c.LaCaption->Top() + captionLines * LinePitch(c.LaCaption->Font->Size()) + 2);
    c.Text7a->Caption = GetLngText("Rep_AW_Flanks");
    c.AreaAW->Caption =
        GetLngText("RepSE_Area") + " S = " + ReportNumber(n.Wall.AW_AREA, 2) + " " + GetLngText("UNIT_m2");
    ShowConstruction(ExternalElementText(e), c.SketchAW, c.MemoAW);
}

// Fills the bands of both flank pages in one pass. It needs FData, and it writes every band
// whether or not the flank is switched on.
void Tform_ReportAW_PDF::FillFlanks()
{
    const TData_AW &e = *FData;
    for (int n = 1; n <= 4; ++n) {
        TFlankBand &f = C->Flank[size_t(n - 1)];
        // A switched-off flank's band is left out; its labels are emptied all the same,
        // so that nothing of an earlier element waits in them.
        const bool off = e.NumData.Flank[size_t(n - 1)].CHK;
        // For a switched-off flank a default-constructed text is used, so the captions below are
        // overwritten with empty strings by the same statements that fill a band in use.
        const TAWOutsideFlank o = off ? TAWOutsideFlank{} : OutsideFlankText(e, n);
        f.Kind->Caption = o.Kind;
        f.Name->Caption = FittedCaption(f.Name, o.Name);
        f.LevelCaption->Caption = o.LevelCaption;
        f.Level->Caption = o.Level;
        f.Length->Caption = o.Length;
        f.Area->Caption = o.Area;
        f.Caption->Caption = o.Caption;
        const TAWRoomSideFlank r = off ? TAWRoomSideFlank{} : RoomSideFlankText(e, n);
        f.KindI->Caption = r.Kind;
        // When the room-side flank has no name of its own, the name delivered with the outside
        // flank is printed instead.
        f.NameI->Caption = FittedCaption(f.NameI, r.Name.empty() ? o.RoomSideName : r.Name);
        f.AreaI->Caption = r.Area;
        // A switched-off flank shows nothing: its band is left out.
        ShowConstruction(o.Text, f.Image, f.Lines);
        ShowConstruction(r.Text, f.ImageI, f.LinesI);
    }
    // Set last, after all four bands are written; qr_AW_P3_ADblClick compares it with the current
    // data to decide whether it must fill them itself.
    FFlanksFilledFrom = FData.get();
}

// --- results page -------------------------------------------------------------------

void Tform_ReportAW_PDF::MakePage4()
{
    TControls &c = *C;
    Page4 = MakeDataPage("qr_AW_P4", "P4");
    TPanel *area = Page4.Area;
    auto label = [&](TPanel *band, const char *name, int l, int t, int w, int h = 20, int px = 13, bool bold = false) {
        return Label(band, name, l, t, w, h, px, bold);
    };
    // A value label is centred in its column: it runs from 677 to 827 inside the column from 672
    // to 832, and both have their middle at 752.
    auto value = [&](TPanel *band, const char *name, int t, int px = 13, bool bold = false) {
        TLabel *v = label(band, name, kValX + 5, t, kValueW, 20, px, bold);
        v->Alignment = taCenter;
        return v;
    };
    auto fixed = [](TLabel *l, const std::string &text) {
        l->Caption = text;
        return l;
    };
    // Draws the cells of one table row. With the default split the text column runs unbroken from
    // 10 to 482; a smaller split would divide it in two.
    auto row = [&](TPanel *band, int top, int height, int split = kSymX) {
        Cell(band, kTextX, top, split - kTextX, height);
        if (split < kSymX)
            Cell(band, split, top, kSymX - split, height);
        Cell(band, kSymX, top, kValX - kSymX, height);
        Cell(band, kValX, top, kEndX - kValX, height);
    };
    auto bar = [&](TPanel *band, const char *name, int top) {
        Cell(band, kTextX, top, kEndX - kTextX, 25, kBar);
        return label(band, name, 15, top + 3, 811, 20, 16, true);
    };

    // R'w,ges without and with the margins.
    TPanel *s0 = LSD_Sub[0] = Band(area, "LSD_Sub0", 35, 110);
    c.Z1a = bar(s0, "lb3_Text_Z1a", 10);
    Cell(s0, kTextX, 35, 257, 75);
    for (int top : {35, 72}) {
        Cell(s0, 267, top, kSymX - 267, 37);
        Cell(s0, kSymX, top, kValX - kSymX, 37);
        Cell(s0, kValX, top, kEndX - kValX, 37);
    }
    c.Z2a = label(s0, "lb3_Text_Z2a", 15, 40, 245, 65);
    c.Z2a->WordWrap = true;
    // A caption longer than its cell wraps inside it (no text prints below 7 points).
    c.Z2b = label(s0, "lb3_Text_Z2b", 272, kMarginRowTop[0], 205, 32);
    c.Z2c = label(s0, "lb3_Text_Z2c", 272, kMarginRowTop[1], 205, 32);
    c.Z2b->WordWrap = c.Z2c->WordWrap = true;
    Symbol(s0, "lb3_Rw_1a", 491, 44, "R'", GetLngText("AW_Sym_wges"));
    c.CCtr[0] = label(s0, "lb3_CCtr1", 537, 44, 40);
    c.RwGes = value(s0, "lb3_Rw_ges", 44);
    Symbol(s0, "lb3_Rw_2a", 491, 81, "R'", GetLngText("AW_Sym_wges"), 13, true);
    c.CCtr[1] = label(s0, "lb3_CCtr2", 537, 81, 40, 20, 13, true);
    // The four pieces of the margin start at the places for an empty spectrum term. FillResults
    // moves them to the right when a term stands between them and the symbol.
    c.UprogA = label(s0, "lb_uprog_a", kMarginLeft[0][0], 81, 40, 20, 13, true);
    c.UprogB = label(s0, "lb_uprog_b", kMarginLeft[0][1], 85, 30, 16, 11, true);
    c.K = fixed(label(s0, "lb_K", kMarginLeft[0][2], 81, 20, 20, 13, true), "- K");
    c.AL = fixed(label(s0, "lb_AL", kMarginLeft[0][3], 85, 30, 16, 11, true), "AL");
    c.RwDin = value(s0, "lb3_Rw_DIN", 80, 16, true);
    fixed(label(s0, "lb_FootNoteMark", 812, 78, 16, 15, 11), "1)");

    // The requirement of the room type and its verdict.
    TPanel *s1 = LSD_Sub[1] = Band(area, "LSD_Sub1", 145, 110);
    Cell(s1, kTextX, 0, kSymX - kTextX, 36);
    Cell(s1, kSymX, 0, kEndX - kSymX, 36);
    row(s1, 36, 20);
    row(s1, 56, 20);
    row(s1, 76, 34);
    c.Z3a = label(s1, "lb3_Text_Z3a", 15, 3, 460, 32, 13, true);
    c.Z3a->WordWrap = true;
    c.Z3b = label(s1, "lb3_Text_Z3b", 487, 9, 340);
    c.Z3c = label(s1, "lb3_Text_Z3c", 15, 38, 460, 18, 11);
    Symbol(s1, "lb_La_Symbol", 491, 38, "L", "a", 11);
    c.La4 = value(s1, "lb_La", 38, 11);
    c.Z3f = label(s1, "lb3_Text_Z3f", 15, 58, 300, 18, 11);
    c.KSymbol = fixed(label(s1, "lb_K_Symbol", 491, 58, 12, 18, 11), "K");
    c.Index1 = label(s1, "lb_index1Raumart", 501, 61, 80, 15, 11);
    c.KRaumart = value(s1, "lb_KRaumart", 58, 11);
    c.ErfRw1 = label(s1, "lb3_erfRw_1", 15, 84, 60, 20, 13, true);
    c.ErfRw1b = fixed(label(s1, "lb3_erfRw_1b", 60, 88, 40, 16, 11, true), GetLngText("AW_Sym_wges"));
    c.Formula = fixed(label(s1, "lb3_Formula", 100, 84, 40, 20, 13), " = L");
    c.FormulaA = fixed(label(s1, "lb3_Formula_a", 126, 88, 10, 16, 11), "a");
    c.FormulaK = fixed(label(s1, "lb3_Formula_K", 136, 84, 24, 20, 13), " - K");
    c.Index2 = label(s1, "lb_index2Raumart", 162, 88, 80, 15, 11);
    // Shares its starting place with the formula pieces above. FillResults shows either this text
    // or the formula, so the two do not print over each other.
    c.Mindestwert = label(s1, "lb_La_Mindestwert", 100, 84, 225, 20, 13);
    c.ErfRw2 = label(s1, "lb3_erfRw_2", 491, 84, 60, 20, 13, true);
    c.ErfRw2b = fixed(label(s1, "lb3_erfRw_2b", 536, 88, 40, 16, 11, true), GetLngText("AW_Sym_wges"));
    c.ErfRw = value(s1, "lb3_erfRw", 80, 16, true);
    c.Z3d = label(s1, "lb3_Text_Z3d", kValX + 5, 96, 125, 14, 11);
    c.Z3d->Alignment = taCenter;
    c.ImgDin = Picture(s1, "Img_DIN", 806, 84, 20, 20, false);
    c.ImgDin->Center = true;
    c.Z3e = label(s1, "lb3_Text_Z3e", 560, 86, 270, 20, 11);

    // DnT,w.
    TPanel *s2 = LSD_Sub[2] = Band(area, "LSD_Sub2", 255, 36);
    Cell(s2, kTextX, 0, 257, 36);
    Cell(s2, 267, 0, kSymX - 267, 36);
    Cell(s2, kSymX, 0, kValX - kSymX, 36);
    Cell(s2, kValX, 0, kEndX - kValX, 36);
    c.Z4a = label(s2, "lb3_Text_Z4a", 15, 8, 245);
    c.Z4b = label(s2, "lb3_Text_Z4b", 272, 8, 205);
    Symbol(s2, "lb3_DnTw_a", 491, 8, "D", "nT,w");
    c.CCtr[2] = label(s2, "lb3_CCtr3", 530, 8, 40);
    c.DnTw = value(s2, "lb3_DnTw", 8);

    // SIA 181.
    TPanel *s3 = LSD_Sub[3] = Band(area, "LSD_Sub3", 291, 88);
    row(s3, 0, 44);
    row(s3, 44, 44);
    c.Z5a = label(s3, "lb3_Text_Z5a", 15, 12, 460);
    Symbol(s3, "lb_Detot_a", 491, 12, "D", "e,tot");
    c.Detot = value(s3, "lb_Detot", 12);
    c.Z5b = label(s3, "lb3_Text_Z5b", 15, 50, 460, 20, 13, true);
    Symbol(s3, "lb_Ded_a", 491, 50, "D", "e,d", 13, true);
    c.Ded = value(s3, "lb_Ded", 50, 16, true);
    c.Cv = label(s3, "lb_Cv", 15, 68, 460, 16, 11);
    c.Cv->Font->Color = kGrey;

    TPanel *s4 = LSD_Sub[4] = Band(area, "LSD_Sub4", 379, 20);
    c.FootNote = label(s4, "lb3_FootNote1", kTextX, 3, 822, 15, 11);

    // Individual results and the element list.
    TPanel *d = QRSubDetail_AW = Band(area, "QRSubDetail_AW", 399, 796);
    c.NameSE = bar(d, "lb3_NameSE", 10);
    const char *const names[3][2] = {
        {"lb3_Txt_Z1a", "lb3_Txt_Z1b"}, {"lb3_Txt_Z2a", "lb3_Txt_Z2b"}, {"lb3_Txt_Z3a", "lb3_Txt_Z3b"}};
    const char *const values[3] = {"lb3_Rw", "lb3_RwElem", "lb3_Rwges"};
    // The indices as the editor and the comparison name the three values, in the language.
    const char *const subs[3] = {"AW_Sym_wWall", "AW_Sym_wElem", "AW_Sym_wges"};
    // The rows are 40 high at 35, 75 and 115 and end at 155, above the list heading at 200. The
    // last row, the total, is set in bold.
    for (int r = 0; r < 3; ++r) {
        const int top = 35 + 40 * r;
        Cell(d, kTextX, top, kSymX - kTextX, 40);
        Cell(d, kSymX, top, kEndX - kSymX, 40);
        c.Txt[r][0] = label(d, names[r][0], 15, top + 4, 460, 18, 13, r == 2);
        c.Txt[r][1] = label(d, names[r][1], 15, top + 21, 460, 16, 11);
        c.Txt[r][1]->Font->Color = kGrey;
        Symbol(d, "", 491, top + 10, "R'", GetLngText(subs[r]), 13, r == 2);
        c.RwValue[r] = label(d, values[r], 556, top + 10, 274, 20, 13, r == 2);
    }
    c.Text7b = label(d, "lb3_Text7b", kTextX, 200, 822, 20, 13, true);
    auto list = [&](const char *name, int left, int width) {
        auto *m = Create<TRichEdit>(name, d, left, kListTop, width, kListHeight);
        m->Font->Name = "Arial";
        m->Font->Size = kListPoints;
        return m;
    };
    // At full width this memo reaches from 10 to 835 and lies under the second one, which starts
    // at 432. For two columns FillResults narrows it to 400, so that it ends at 410.
    c.Elements = list("memo_Elements", 10, 825);
    c.Elements1 = list("memo_Elements1", 432, 400);
    Page4.Page->OnDblClick = [this](TObject *) { qr_AW_P4DblClick(); };
}

// Builds the single page that serves for every continued part of the list. The memos start 400
// wide; the page's handler widens the left one when the list has one column.
void Tform_ReportAW_PDF::MakePage4A()
{
    TControls &c = *C;
    Page4A = MakeDataPage("qr_AW_P4_A", "P4_A");
    TPanel *b = QRSubDetail_AW_A = Band(Page4A.Area, "QRSubDetail_AW_A", 35, 1167);
    c.ContinuedName = Label(b, "lb3_NameSE_A", 10, 5, 822, 20, 16, true);
    c.ContinuedHeading = Label(b, "lb3_Text7b_A", 10, 30, 822, 20, 13, true);
    auto list = [&](const char *name, int left) {
        auto *m = Create<TRichEdit>(name, b, left, kContinuedListTop, 400, kContinuedListHeight);
        m->Font->Name = "Arial";
        m->Font->Size = kListPoints;
        return m;
    };
    c.ContinuedLeft = list("memo_Elements_A", 10);
    c.ContinuedRight = list("memo_Elements1_A", 432);
    Page4A.Page->OnDblClick = [this](TObject *) { qr_AW_P4_ADblClick(); };
}

// Without data the band stays shown, as does the SIA 181 band below, so an empty form displays its
// complete layout.
bool Tform_ReportAW_PDF::LSD_Sub1BeforePrint() const { return !FData || AWRequirementBandShown(FData->NumData); }

bool Tform_ReportAW_PDF::LSD_Sub3BeforePrint() const { return !FData || AWSiaBandShown(FData->NumData, CalcNorm == 2); }

void Tform_ReportAW_PDF::qr_AW_P4DblClick()
{
    TakeCurrent();
    // Every result band is shown again first, because an earlier element may have hidden two of
    // them. The requirement band and the SIA 181 band are decided after the filling, just before
    // stacking.
    for (TPanel *band : LSD_Sub)
        band->Visible = true;
    FillDataFrame(Page4);
    if (FData)
        FillResults();
    LSD_Sub[1]->Visible = LSD_Sub1BeforePrint();
    LSD_Sub[3]->Visible = LSD_Sub3BeforePrint();
    StackBands({LSD_Sub[0], LSD_Sub[1], LSD_Sub[2], LSD_Sub[3], LSD_Sub[4], QRSubDetail_AW}, 35);
}

// Writes the results page from the prepared texts; FData must be set. The order matters: captions
// and values come first, because counting wrapped lines and chaining labels depend on the text in
// them.
void Tform_ReportAW_PDF::FillResults()
{
    TControls &c = *C;
    const TNumericData_AW &n = FData->NumData;
    const bool sia = CalcNorm == 2;
    const TAWResultTexts t = AWResultTexts(n, sia);
    // The design heights of the five bands, in the order of LSD_Sub and equal to those in
    // MakePage4. They are scaled here and have to be in place before the handler stacks the bands.
    const int heights[5] = {110, 110, 36, 88, 20};
    for (size_t i = 0; i < LSD_Sub.size(); ++i)
        LSD_Sub[i]->Height = int(heights[i] * PageScale);
    auto set = [](TLabel *l, const std::string &text) { l->Caption = text; };
    // The values with and without the margins: u-prog, under SIA 181 Kp.
    const char *without = sia ? LngKey("Rep_AW_no_Kp_KAL") : LngKey("Rep_AW_no_VHM_KAL");
    const std::pair<TLabel *, const char *> captions[] = {
        {c.Z1a, LngKey("Rep_AW_Schallschutz")},
        {c.Z2a, LngKey("Rep_AW_Rwges_DIN")},
        {c.Z2b, without},
        {c.Z2c, sia ? LngKey("Rep_AW_Kp_KAL") : LngKey("Rep_AW_VHM_KAL")},
        {c.Z3a, LngKey("Rep_AW_DIN")},
        {c.Z4a, LngKey("Rep_AW_DnTw")},
        {c.Z4b, without},
        {c.Z5a, LngKey("Rep_SIA")},
        {c.Z5b, LngKey("Rep_SIA_Ded")}};
    for (const auto &[label, key] : captions)
        set(label, GetLngText(key));
    // A caption of two lines stands centred on its row's line.
    for (int row = 0; row < 2; ++row) {
        TLabel *l = row == 0 ? c.Z2b : c.Z2c;
        // Counted after the captions above have been set, since the wrapping depends on the text
        // in the current language.
        const int lines = int(ReportLabelLines(l).size());
        l->Top = int((kMarginRowTop[row] - (lines > 1 ? LinePitch(l->Font->Size()) / 2 : 0)) * PageScale);
    }
    set(c.ErfRw1, GetLngText("Abb_Requirement") + " R'");
    set(c.ErfRw2, GetLngText("Abb_Requirement") + " R'");
    // Every value is written on every fill: nothing of an earlier element remains.
    const std::pair<TLabel *, const std::string *> values[] = {{c.Z3c, &t.LevelCaption},
                                                               {c.Z3f, &t.CorrectionCaption},
                                                               {c.Index1, &t.CorrectionIndex},
                                                               {c.Index2, &t.CorrectionIndex},
                                                               {c.RwGes, &t.RwTotal},
                                                               {c.RwDin, &t.RwWithMargins},
                                                               {c.Z3b, &t.RoomType},
                                                               {c.ErfRw, &t.Required},
                                                               {c.Z3d, &t.Verdict},
                                                               {c.Z3e, &t.Note},
                                                               {c.La4, &t.Level},
                                                               {c.KRaumart, &t.Correction},
                                                               {c.DnTw, &t.DnTw},
                                                               {c.Detot, &t.Detot},
                                                               {c.Ded, &t.Ded},
                                                               {c.Cv, &t.Cv},
                                                               {c.FootNote, &t.FootNote}};
    for (const auto &[label, text] : values)
        set(label, *text);
    set(c.Mindestwert, t.MinimumHint.empty() ? std::string() : " " + t.MinimumHint);
    c.ImgDin->Picture->SetImage(MainWindowPicture(t.VerdictPicture));
    // Where the room type's minimum applies, it stands in place of the formula.
    const bool minimum = !t.MinimumHint.empty();
    // These four labels are switched in both directions, so the formula returns when the next
    // element has no minimum.
    for (TLabel *l : {c.Formula, c.FormulaA, c.FormulaK, c.Index2})
        l->Visible = !minimum;
    // The chain places each label behind the one before it, so it lists just the pieces that
    // print. With the hidden formula in it, the minimum text would stand too far to the right.
    if (minimum)
        ChainLabels({c.ErfRw1, c.ErfRw1b, c.Mindestwert});
    else
        ChainLabels({c.ErfRw1, c.ErfRw1b, c.Formula, c.FormulaA, c.FormulaK, c.Index2});
    ChainLabels({c.ErfRw2, c.ErfRw2b});
    ChainLabels({c.KSymbol, c.Index1});
    for (TLabel *l : c.CCtr)
        l->Caption = t.Term;
    if (t.TermKnown) {
        // A result mode of 0 has no spectrum term and takes the first row, with the margin
        // starting at 541. Modes 1 and 2 print a term behind the symbol and take the second row,
        // which starts at 574 to leave room for it.
        const int *left = kMarginLeft[n.RESULT_RwC == 0 ? 0 : 1];
        TLabel *margin[4] = {c.UprogA, c.UprogB, c.K, c.AL};
        for (int i = 0; i < 4; ++i)
            margin[i]->Left = int(left[i] * PageScale);
    }
    // Under SIA 181 the margin is Kp, and the value with margins is no longer the one judged.
    c.RwDin->Font->Style = sia ? TFontStyles() : TFontStyles() << fsBold;
    set(c.UprogA, sia ? "  -  Kp" : "- u");
    set(c.UprogB, sia ? "" : "prog");

    set(c.NameSE, GetLngText("Rep_AW_individual_results"));
    // Three rows of caption and grey explanation. Under SIA 181 the total's explanation is the
    // text about the value without Kp, the same key as in the table at the top.
    const char *const keys[3][2] = {{LngKey("Rep_AW_RemRes1a"), LngKey("Rep_AW_RemRes1b")},
                                    {LngKey("Rep_AW_RemRes2a"), LngKey("Rep_AW_RemRes2b")},
                                    {LngKey("Rep_AW_RemRes3a"), sia ? without : LngKey("Rep_AW_RemRes3b")}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k)
            set(c.Txt[r][k], GetLngText(keys[r][k]));
    set(c.RwValue[0], t.RwWall);
    set(c.RwValue[1], t.RwElements);
    set(c.RwValue[2], t.RwTotalLine);
    set(c.Text7b, GetLngText("Results_AW_SingleElements") + ":");
    const TAWListLayout &layout = ElementListLayout();
    // Set on every fill, because the form is reused: a long list narrows the memo, and the next
    // element with a short list needs the full 825 again.
    c.Elements->Width = layout.TwoColumns ? 400 : 825;
    FillElementList(layout.Results, c.Elements, c.Elements1);
    // The continuation pages that follow start again with the first part, even when the results
    // page is filled a second time for the same element.
    FListPage = 0;
}

void Tform_ReportAW_PDF::FillElementList(const TAWListPage &page, TControl *left, TControl *right)
{
    // Both columns are written even when one has no lines, so the text of an earlier fill is
    // replaced. The controls passed in must be TRichEdit, as the four list memos are, because the
    // result of the cast is used directly.
    for (auto [memo, lines] : {std::pair{left, &page.Left}, std::pair{right, &page.Right}}) {
        SetReportLines(dynamic_cast<TRichEdit *>(memo)->Lines, *lines);
    }
}

// Prints the part that FListPage points to and then moves on, so what the page shows depends on
// how often it has run since the results page or the last change of element.
void Tform_ReportAW_PDF::qr_AW_P4_ADblClick()
{
    TakeCurrent();
    TControls &c = *C;
    FillDataFrame(Page4A);
    c.ContinuedName->Caption = FittedCaption(c.ContinuedName, ElementName());
    c.ContinuedHeading->Caption =
        GetLngText("Results_AW_SingleElements") + " (" + GetLngText("Rep_AW_Continued") + "):";
    const TAWListLayout &layout = ElementListLayout();
    c.ContinuedLeft->Width = layout.TwoColumns ? 400 : 825;
    const TAWListPage none;
    // Past the last part an empty page is used, which keeps the index in range and clears both
    // memos. With two parts, runs one and two print parts 0 and 1, and a third run prints no
    // entries.
    FillElementList(FListPage < layout.Continued.size() ? layout.Continued[FListPage] : none, c.ContinuedLeft,
                    c.ContinuedRight);
    // Advanced after the filling, so the next run of the same page object takes the next part.
    ++FListPage;
}
