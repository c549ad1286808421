/*
 * Builds and fills the report of a room situation: a cover naming the two rooms, page 3 with the
 * rooms, the separating element and flank 1, and page 3A with flanks 2 to 4. The layout is made
 * once in the constructor, and the OnDblClick handlers write the values of the element held in
 * FData. Pages 3 and 3A are filled together by the handler of page 3, so page 3A does work of its
 * own only when page 3 was left out. The 3-D picture is shared by cover and page 3 through FView,
 * which is reset when another element is taken.
 */
#include "reports/RaumSituation/FReportRaumSituation_PDF.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/RaumSituation/RaumSituation_View.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "reports/Engine/ControlRenderer.h"

namespace {

constexpr TColor kGrey = TColor(0x808080);
// The 3-D picture: rendered once per element at the title page's size and stretched
// into the data page's box.
constexpr int kViewWidth = 700, kViewHeight = 588;
// With the header of 35, page 3 needs 35 + 765 + 385 = 1185 and page 3A 35 + 3 * 385 = 1190 units,
// so a higher band must be weighed against the page height.
constexpr int kFlankBandHeight = 385, kProjectBandHeight = 765;

// A lightweight construction's catalogue picture; none when the file is missing or unreadable.
void LoadCataloguePicture(TImage *image, const std::string &path)
{
    // Clearing first means that a missing file leaves the box empty and not with the picture of
    // the element before.
    image->Picture->Clear();
    if (path.empty() || !FileExists(path))
        return;
    // An unreadable picture must not stop the report. What a failed load may have left behind is
    // cleared, and the page prints without it.
    try {
        image->Picture->LoadFromFile(path);
    } catch (const std::exception &) {
        image->Picture->Clear();
    }
}

} // namespace

// The controls of the cover that only this report has.
struct Tform_RSReport_PDF::TControls {
    TLabel *RM_Text_4, *RM_Text_5, *RM_Text_6, *RM_Text_7, *Text2, *room1, *Text3, *room2;
    // Page 3: names, geometry and the separating element.
    TLabel *lb2_Project, *lb2_RoomSit, *lb2_RaumGeo, *lb2_room1, *lb2_room1Geo, *lb2_room1Vol, *lb2_room2,
        *lb2_room2Geo, *lb2_room2Vol, *lb2_shift_vert, *lb2_shift_hor, *lb2_Text4, *lb_RepAnmGrafik, *lb_NameSE,
        *lb_SE_A, *lb_BTAufbauSE, *lb_flankBT;
    TImage *img_Grafik, *img_SE;
    TMemo *memo_SE;
    // The R1 controls belong to the side of room 1 and the R2 controls to that of room 2, called
    // side 0 and side 1 in FillFlankBand.
    struct TFlank {
        TLabel *nameR1, *roomR1, *Length, *Stoss, *nameR2, *roomR2, *AreaR1, *AreaR2, *BTAufbau;
        TImage *Junction, *ImgR1, *ImgR2;
        TMemo *MemoR1, *MemoR2;
    };
    // Flanks are numbered 1 to 4 in names and keys, so flank n is found at index n - 1, as in
    // NumData.Flank and QRBand_F.
    std::array<TFlank, 4> Flanks;
};

// The steps depend on each other: MakeCoverParticulars changes the controls that MakeCover made,
// and the renaming and moving below needs the remarks pages.
Tform_RSReport_PDF::Tform_RSReport_PDF(TComponent *owner)
    : TSnapshotReportForm(owner, ReportQueueRS, ReportQueueIndexRS), C(std::make_unique<TControls>())
{
    Name = "form_RSReport_PDF";
    // The renderer is held as a callable member, so it can be exchanged; ViewPicture copes with an
    // empty one.
    RenderViewPicture = [](const TData_Raum &data, int width, int height) {
        return RaumViewPicture(data, width, height);
    };
    MakeCover("qr_RS_P1", "lb_Norm_RS", {13, 16, 17, 17, 13, 29, 16, 16, false, 8, 60, 283, 695, 64, 392, 0, 1124});
    MakeCoverParticulars();
    MakeRemarks("qr_RS_");
    // The remarks pages of room situations: at the band's left edge, the texts 15 px high.
    Remark.Page->Name = "qr_RS_P2";
    Remark.PageContinued->Name = "qr_RS_P2_A";
    // The controls have different classes, so each is cast to TControl to give the list one
    // element type.
    for (TControl *c : {static_cast<TControl *>(Remark.Project), static_cast<TControl *>(Remark.Situation),
                        static_cast<TControl *>(Remark.Plan), static_cast<TControl *>(Remark.Memo),
                        static_cast<TControl *>(Remark.MemoContinued)})
        c->Left = 0;
    for (TControl *c : {static_cast<TControl *>(Remark.Situation), static_cast<TControl *>(Remark.Memo),
                        static_cast<TControl *>(Remark.MemoContinued)})
        c->Font->Size = ReportFontPoints(15);
    MakePage3();
    MakePage4();
}

Tform_RSReport_PDF::~Tform_RSReport_PDF() = default;

// With an element taken, the text follows that element's own data. Without one it falls back to
// the calculation standard currently set.
std::string Tform_RSReport_PDF::CoverStandardText() const
{
    return FData ? RSCoverStandardText(FData->NumData)
                 : GetLngText(KeyByCalcNorm(LngKey("E_DIN_4109_SE"), LngKey("E_SIA_181_SE")));
}

// The picture in FView belongs to the previous element. Without Forget the new one could be
// printed with the old rooms.
void Tform_RSReport_PDF::TakeElement(TTreeElement *element)
{
    TSnapshotReportForm::TakeElement(element);
    FView.Forget();
}

// FView gets the wanted size and a function that renders on demand. Without an element or a
// renderer that function gives a null image, which callers test with isNull. Do not keep the
// reference beyond the next TakeElement.
const QImage &Tform_RSReport_PDF::ViewPicture(int width, int height)
{
    return FView.At(width, height, [this](int w, int h) {
        return FData && RenderViewPicture ? RenderViewPicture(*FData, w, h) : QImage();
    });
}

std::vector<TReportPageRef> Tform_RSReport_PDF::DataPages(TTreeElement *element)
{
    // RemarkLines is called so that FData, read just below, belongs to this element; the lines and
    // the plan flag it delivers are not used here.
    if (TakenElement() != element) {
        std::vector<std::string> lines;
        bool plan = false;
        RemarkLines(element, lines, plan);
    }
    std::vector<TReportPageRef> pages{{Page3.Page, Page3.Footer.PageNr}};
    const auto &flanks = FData->NumData.Flank;
    // CHK set means that the flank is left out. Page 3A is dropped when flanks 2, 3 and 4 are all
    // out. Flank 1 is not asked, because its band is on page 3.
    if (!(flanks[1].CHK && flanks[2].CHK && flanks[3].CHK))
        pages.push_back({Page3A.Page, Page3A.Footer.PageNr});
    pages.push_back({Page4.Page, Page4.Footer.PageNr});
    return pages;
}

// --- cover ---------------------------------------------------------------------------

void Tform_RSReport_PDF::MakeCoverParticulars()
{
    // Adds the room names to the common cover in two sets of four labels. FillCoverParticulars
    // writes one set and leaves the other blank.
    TControls &c = *C;
    TCoverPage &p = CoverPage;
    TPanel *b = p.Body;
    p.lb_RM_Text_3->Height = 45;
    p.memo_Anm->Top = 551;
    p.lb_Text5->Top = 1003;
    p.lb_Name->Visible = false; // the single cover names the rooms, not the element
    // These four lie in the upper left and are used in a project report.
    c.RM_Text_4 = Label(b, "lb_RM_Text_4", 66, 170, 510, 23, 16);
    c.RM_Text_5 = Label(b, "lb_RM_Text_5", 66, 198, 510, 23, 17, true);
    c.RM_Text_6 = Label(b, "lb_RM_Text_6", 66, 221, 95, 18, 16);
    c.RM_Text_7 = Label(b, "lb_RM_Text_7", 66, 241, 510, 23, 17, true);
    // These four lie under the title and are used when the element is printed with a report of its
    // own.
    c.Text2 = Label(b, "lb_Text2", 66, 458, 760, 23, 16);
    c.room1 = Label(b, "lb_room1", 66, 480, 760, 23, 16, true);
    c.Text3 = Label(b, "lb_Text3", 66, 502, 143, 18, 16);
    c.room2 = Label(b, "lb_room2", 66, 521, 760, 23, 16, true);
    // Takes over the cover page's handler, so that the labels of this report are filled along with
    // the common ones.
    p.Page->OnDblClick = [this](TObject *) { qr_RS_P1DblClick(); };
}

// FillCover runs first, because FillCoverParticulars then blanks the element name and settles the
// remarks and the picture.
void Tform_RSReport_PDF::qr_RS_P1DblClick()
{
    TakeCurrent();
    FillCover(CoverStandardText());
    FillCoverParticulars();
}

void Tform_RSReport_PDF::FillCoverParticulars()
{
    TControls &c = *C;
    TCoverPage &p = CoverPage;
    const TData_Raum &e = *FData;
    const bool project = ReportKind == kReportKindProject;
    // All eight are emptied, since the cover may last have been filled for the other kind of
    // report.
    for (TLabel *l : {c.RM_Text_4, c.RM_Text_5, c.RM_Text_6, c.RM_Text_7, c.Text2, c.room1, c.Text3, c.room2})
        l->Caption = "";
    p.lb_Name->Caption = "";
    const std::string room1 = ItemText(e.DataItems, "R1_NAME"), room2 = ItemText(e.DataItems, "R2_NAME");
    // An earlier project cover without a picture may have left the flag on, so it is taken off
    // before the cases part.
    SetControlTagFlags(p.image_Project, kTagSkipImage, false);
    if (project) {
        c.RM_Text_4->Caption = GetLngText("Berechnung_der_Schalldaemmung");
        c.RM_Text_5->Caption = FittedCaption(c.RM_Text_5, room1);
        c.RM_Text_6->Caption = GetLngText("and");
        c.RM_Text_7->Caption = FittedCaption(c.RM_Text_7, room2);
        p.memo_Anm->Visible = true;
        p.image_Project->Picture->Clear();
        const int width = int(kViewWidth * PageScale), height = int(kViewHeight * PageScale);
        // The bounds are set directly in scaled pixels, so the picture is requested in that size
        // too. The first request tests for a null image, which the renderer gives when it cannot
        // draw.
        if (e.NumData.chk_GraficON && !ViewPicture(width, height).isNull()) {
            // The picture reaches from 360 to 948 and would cover the remarks, which start at 551,
            // so they are hidden while it is shown.
            p.memo_Anm->Visible = false;
            p.image_Project->Picture->SetImage(ViewPicture(width, height));
            p.image_Project->SetBounds(int(66 * PageScale), int(360 * PageScale), width, height);
            p.image_Project->Visible = true;
        } else {
            // Without graphics the remarks stay visible, and the flag has the empty picture box
            // passed over.
            SetControlTagFlags(p.image_Project, kTagSkipImage, true);
        }
        return;
    }
    p.memo_Anm->Visible = true;
    c.Text2->Caption = GetLngText("Berechnung_der_Schalldaemmung");
    c.room1->Caption = FittedCaption(c.room1, room1);
    c.Text3->Caption = GetLngText("and");
    c.room2->Caption = FittedCaption(c.room2, room2);
    // A single report keeps the common project picture but moves it down to 705, below the room
    // names and the start of the remarks.
    p.image_Project->Top = int(705 * PageScale);
}

// --- component data pages ------------------------------------------------------------

void Tform_RSReport_PDF::MakePage3()
{
    // Creates pages 3 and 3A together, as one handler fills both. Flank 1 follows the project band
    // on page 3, and the other three share page 3A.
    TControls &c = *C;
    Page3 = MakeDataPage("qr_RS_P3", "P3");
    Page3A = MakeDataPage("qr_RS_P3_A", "P3_A");
    Page3.HeaderText->SetBounds(2, 5, 839, 20);
    Page3A.HeaderText->SetBounds(0, 5, 839, 20);
    TPanel *b = Project_P3 = Band(Page3.Area, "Project_P3", 35, kProjectBandHeight);
    auto label = [&](const char *name, int l, int t, int w, int h, int px, bool bold = false) {
        return Label(b, name, l, t, w, h, px, bold);
    };
    // The left column describes the rooms and ends at 369, just before the picture box at 375.
    c.lb2_Project = label("lb2_Project", 0, 5, 369, 20, 16, true);
    c.lb2_RoomSit = label("lb2_RoomSit", 0, 30, 360, 90, 13);
    c.lb2_RoomSit->WordWrap = true;
    c.lb2_RaumGeo = label("lb2_RaumGeo", 0, 126, 360, 20, 16);
    c.lb2_room1 = label("lb2_room1", 0, 155, 360, 20, 13);
    c.lb2_room1Geo = label("lb2_room1Geo", 0, 174, 360, 20, 11);
    c.lb2_room1Vol = label("lb2_room1Vol", 0, 193, 360, 20, 11);
    c.lb2_room2 = label("lb2_room2", 0, 232, 360, 20, 13);
    c.lb2_room2Geo = label("lb2_room2Geo", 0, 251, 360, 20, 11);
    c.lb2_room2Vol = label("lb2_room2Vol", 0, 270, 360, 20, 11);
    c.lb2_shift_vert = label("lb2_shift_vert", 0, 298, 360, 20, 11);
    c.lb2_shift_hor = label("lb2_shift_hor", 0, 317, 360, 20, 11);
    c.img_Grafik = Picture(b, "img_Grafik", 375, 7, 457, 376, true);
    c.lb2_Text4 = label("lb2_Text4", 0, 400, 207, 18, 16);
    c.lb_RepAnmGrafik = label("lb_RepAnmGrafik", 0, 421, 369, 16, 11);
    c.lb_RepAnmGrafik->Font->Color = kGrey;
    c.lb_RepAnmGrafik->Font->Style = TFontStyles() << fsItalic;
    Cell(b, 0, 438, 839, 1); // the rule above the separating element
    c.lb_NameSE = label("lb_NameSE", 0, 448, 161, 35, 13, true);
    c.lb_NameSE->WordWrap = true;
    c.lb_SE_A = label("lb_SE_A", 170, 448, 134, 14, 11);
    c.lb_BTAufbauSE = label("lb_BTAufbauSE", 305, 448, 180, 13, 11);
    c.lb_BTAufbauSE->Font->Name = "Microsoft Sans Serif";
    c.lb_BTAufbauSE->Font->Color = kGrey;
    c.img_SE = Picture(b, "img_SE", 170, 466, 130, 122, true);
    c.memo_SE = Memo(b, "memo_SE", 306, 466, 533, 263, 11);
    c.memo_SE->Font->Name = "Microsoft Sans Serif";
    c.memo_SE->WordWrap = true;
    c.lb_flankBT = label("lb_flankBT", 0, 745, 297, 16, 13, true);
    // The tops are the places with all flanks present: 800 for flank 1 on page 3, then 35, 420 and
    // 805 for flanks 2 to 4 on page 3A. StackFlankBands arranges them again for each element.
    MakeFlankBand(1, Page3.Area, 35 + kProjectBandHeight);
    for (int n = 2; n <= 4; ++n)
        MakeFlankBand(n, Page3A.Area, 35 + (n - 2) * kFlankBandHeight);
    Page3.Page->OnDblClick = [this](TObject *) { qr_RS_P3DblClick(); };
    Page3A.Page->OnDblClick = [this](TObject *) { qr_RS_P3_ADblClick(); };
}

// Expects n from 1 to 4, as it indexes both arrays with n - 1. The number also goes into the
// control names, so flank 2 gets lb_F2_L and img_F2R1.
void Tform_RSReport_PDF::MakeFlankBand(int n, TPanel *area, int top)
{
    TControls::TFlank &f = C->Flanks[size_t(n - 1)];
    const std::string d = std::to_string(n);
    TPanel *b = QRBand_F[size_t(n - 1)] = Band(area, "QRBand_F" + d, top, kFlankBandHeight);
    // Flanks 3 and 4 lie two pixels higher in their bands; all but flank 2 open with a rule.
    const int up = n >= 3 ? 2 : 0, x = n >= 3 ? 306 : 307;
    if (n != 2)
        Cell(b, 0, 1, 839, 1);
    f.nameR1 = Label(b, "lb2_nameF" + d + "R1", 0, 15 - up, 168, 16, 13, true);
    f.roomR1 = Label(b, "lb1_nameF" + d + "R1", 0, 33 - up, 165, 35, 13);
    f.Length = Label(b, "lb_F" + d + "_L", 0, 93 - up, 127, 46, 11);
    f.Junction = Picture(b, "QRImg_F" + d, 0, 141 - up, 33, 33, false);
    f.Stoss = Label(b, "lb_F" + d + "Stoss", 38, 150 - up, 130, 15, 11);
    f.nameR2 = Label(b, "lb2_nameF" + d + "R2", 0, 199 - up, 168, 16, 13, true);
    f.roomR2 = Label(b, "lb1_nameF" + d + "R2", 0, 217 - up, 165, 35, 13);
    for (TLabel *l : {f.roomR1, f.Length, f.roomR2})
        l->WordWrap = true;
    // The shift upwards applies to the left column. Areas, pictures and constructions start at the
    // same height in every band, apart from the one unit in the lower picture.
    f.AreaR1 = Label(b, "lb_F" + d + "R1_A", 170, 15, 134, 14, 11);
    f.ImgR1 = Picture(b, "img_F" + d + "R1", 170, 32, 130, 122, true);
    f.AreaR2 = Label(b, "lb_F" + d + "R2_A", 170, 206, 134, 14, 11);
    f.ImgR2 = Picture(b, "img_F" + d + "R2", 170, n >= 3 ? 223 : 222, 130, 122, true);
    f.BTAufbau = Label(b, "lb_BTAufbauF" + d, 305, 15, 180, 13, 11);
    f.BTAufbau->Font->Name = "Microsoft Sans Serif";
    f.BTAufbau->Font->Color = kGrey;
    // The two texts run from 32 to 192 and from 206 to 366, inside the band height of 385.
    f.MemoR1 = Memo(b, "memo_F" + d + "R1", x, 32, 533, 160, 11);
    f.MemoR2 = Memo(b, "memo_F" + d + "R2", x, 206, 533, 160, 11);
    for (TMemo *m : {f.MemoR1, f.MemoR2}) {
        m->WordWrap = true;
        if (n <= 2)
            m->Font->Name = "Microsoft Sans Serif";
    }
}

// Fills page 3 and page 3A in one go from the element taken first. The flank bands are stacked
// last, once they have their full heights and contents.
void Tform_RSReport_PDF::qr_RS_P3DblClick()
{
    TakeCurrent();
    TControls &c = *C;
    // Flanks that are left out are not filled below, so their pictures are removed here, before
    // any new one is loaded.
    for (TImage *img : {c.img_SE, c.Flanks[0].ImgR1, c.Flanks[0].ImgR2, c.Flanks[1].ImgR1, c.Flanks[1].ImgR2,
                        c.Flanks[2].ImgR1, c.Flanks[2].ImgR2, c.Flanks[3].ImgR1, c.Flanks[3].ImgR2})
        img->Picture->Clear();
    // Puts the bands back to their layout heights, so that each element starts from the same
    // measures.
    Project_P3->Height = int(kProjectBandHeight * PageScale);
    for (TPanel *band : QRBand_F)
        band->Height = int(kFlankBandHeight * PageScale);
    FillDataFrame(Page3);
    FillDataFrame(Page3A);
    FillProjectBand();
    FillSeparatingElement();
    // A flank that is on gets its lines in place of the earlier ones; one that is off none.
    for (int n = 1; n <= 4; ++n) {
        // CHK is true for a flank that is left out, so the negated test selects the flanks to be
        // printed.
        if (!FData->NumData.Flank[size_t(n - 1)].CHK) {
            FillFlankBand(n);
            continue;
        }
        for (TMemo *m : {c.Flanks[size_t(n - 1)].MemoR1, c.Flanks[size_t(n - 1)].MemoR2})
            m->Clear();
    }
    StackFlankBands();
}

// Comparing the element before and after TakeCurrent shows whether page 3 has already done the
// work. If the element is the same nothing is written; if it changed, the handler of page 3 fills
// both pages.
void Tform_RSReport_PDF::qr_RS_P3_ADblClick()
{
    // Filled with page 3 of the same element; the page only takes it when it was left out.
    const TTreeElement *before = TakenElement();
    TakeCurrent();
    if (TakenElement() != before)
        qr_RS_P3DblClick();
}

// Hides the bands of flanks left out and then stacks each page by itself. The header leads each
// list, so stacking starts at 0. With flank 2 out, flanks 3 and 4 are the remaining candidates on
// page 3A.
void Tform_RSReport_PDF::StackFlankBands()
{
    const auto &flanks = FData->NumData.Flank;
    for (size_t i = 0; i < 4; ++i)
        QRBand_F[i]->Visible = !flanks[i].CHK;
    StackBands({Page3.Header, Project_P3, QRBand_F[0]}, 0);
    StackBands({Page3A.Header, QRBand_F[1], QRBand_F[2], QRBand_F[3]}, 0);
}

// Relies on FData and writes the project name, the geometry and volume of both rooms, their
// offsets and the 3-D picture.
void Tform_RSReport_PDF::FillProjectBand()
{
    TControls &c = *C;
    const TData_Raum &e = *FData;
    const TNumericData_Raum &n = e.NumData;
    auto item = [&](const char *key) { return ItemText(e.DataItems, key); };
    c.lb2_Project->Caption = FittedCaption(c.lb2_Project, ProjectText("NAME"));
    c.lb2_RoomSit->Caption = FittedCaption(c.lb2_RoomSit, ElementName());
    c.img_Grafik->Picture->Clear();
    // With graphics off the box is flagged to be skipped and no picture is requested, which saves
    // the rendering.
    SetControlTagFlags(c.img_Grafik, kTagSkipImage, !n.chk_GraficON);
    if (n.chk_GraficON)
        c.img_Grafik->Picture->SetImage(ViewPicture(c.img_Grafik->Width(), c.img_Grafik->Height()));
    c.lb2_RaumGeo->Caption = GetLngText("RepRoomGeo");
    // Both rooms pass through the same code. The prefix selects the data keys, so R2_ and L read
    // R2_L, and R refers to the numeric record of that room.
    const struct {
        TLabel *Name, *Geo, *Vol;
        const char *Room, *Prefix;
        const ROOM_T &R;
    } rooms[] = {{c.lb2_room1, c.lb2_room1Geo, c.lb2_room1Vol, "Room 1", "R1_", n.R1},
                 {c.lb2_room2, c.lb2_room2Geo, c.lb2_room2Vol, "Room 2", "R2_", n.R2}};
    for (const auto &r : rooms) {
        const std::string p = r.Prefix;
        auto text = [&](const char *key) { return ItemText(e.DataItems, p + key); };
        r.Name->Caption = FittedCaption(r.Name, GetLngText(r.Room) + LabelColon() + text("NAME"));
        r.Geo->Caption =
            FittedCaption(r.Geo, "L x W x H : " + text("L") + " x " + text("W") + " x " + text("H") + " [m]");
        // The volume is formatted from the numeric data with two decimals, while length, width and
        // height above are printed as the stored texts. CHK_V adds the note for a volume given by
        // the user.
        r.Vol->Caption = GetLngText("Volume") + " = " + ReportNumber(r.R.VOLUME, 2) + " " + GetLngText("UNIT_m3") +
                         (r.R.CHK_V ? " " + GetLngText("Rep_VolumeByUser") : std::string());
    }
    // ROOMSIT decides which offsets mean something. With 0 the Y and Z shifts are printed,
    // otherwise X and Z, each with captions of its own.
    const bool sideBySide = n.ROOMSIT == 0;
    c.lb2_shift_vert->Caption = sideBySide ? GetLngText("RepShiftHorY") + " " + item("SHIFT_Y") + " m"
                                           : GetLngText("RepShiftVertX") + " " + item("SHIFT_X") + " m";
    c.lb2_shift_hor->Caption = GetLngText(sideBySide ? "RepShiftHorZ" : "RepShiftVertZ") + " " + item("SHIFT_Z") + " m";
    c.lb2_Text4->Caption = GetLngText("RepElementData");
    c.lb_RepAnmGrafik->Caption = GetLngText("RepAnmGrafik");
}

void Tform_RSReport_PDF::FillSeparatingElement()
{
    TControls &c = *C;
    const TData_Raum &e = *FData;
    const TNumericData_Raum &n = e.NumData;
    c.lb_BTAufbauSE->Caption = GetLngText("ConstructionSE");
    c.lb_NameSE->Caption = FittedCaption(c.lb_NameSE, ItemText(e.DataItems, "SE_NAME"));
    c.lb_flankBT->Caption = GetLngText("RepFlanks");
    c.lb_SE_A->Caption = SeparatingElementArea(n);
    SetReportLines(c.memo_SE->Lines, SeparatingElementLines(e));
    // Type 0 is drawn as a section from its data, in the size of the box. Other types show the
    // catalogue picture named in the element, or an empty box when that cannot be loaded.
    if (n.SE.TYPE != 0)
        LoadCataloguePicture(c.img_SE, ItemText(e.DataItems, "IMAGE_SE"));
    else
        c.img_SE->Picture->SetImage(SectionSketch(SeparatingElementSketch(n), c.img_SE->Width(), c.img_SE->Height()));
}

// Expects a flank from 1 to 4 and is called for those that are not left out. Names and junction
// are written first, then both sides in one loop.
void Tform_RSReport_PDF::FillFlankBand(int flank)
{
    TControls::TFlank &f = C->Flanks[size_t(flank - 1)];
    const TData_Raum &e = *FData;
    const TNumericData_Raum &n = e.NumData;
    const std::string d = std::to_string(flank);
    auto item = [&](const std::string &key) { return ItemText(e.DataItems, key); };
    const FLANKE_T &k = n.Flank[size_t(flank - 1)];
    // The case of the letter tells the sides apart: F2_NAME is the flank in room 1 and f2_NAME the
    // one in room 2. The language keys F2 and f2 follow the same rule.
    f.nameR1->Caption = FittedCaption(f.nameR1, GetLngText("F" + d) + LabelColon() + item("F" + d + "_NAME"));
    f.roomR1->Caption = FittedCaption(f.roomR1, item("R1_NAME") + ":");
    // When the flank in room 2 is the same as in room 1, a blank replaces its name; area,
    // construction and picture of that side are still written below.
    f.nameR2->Caption = k.IdenticalToRoom1
                            ? " "
                            : FittedCaption(f.nameR2, GetLngText("f" + d) + LabelColon() + item("f" + d + "_NAME"));
    f.roomR2->Caption = FittedCaption(f.roomR2, item("R2_NAME") + ":");
    // The report's own caption (the editor's holds its unit), the symbol kept with its value.
    f.Length->Caption = GetLngText("Lenght_lf") + " lf" + kNoBreakSpace + "=" + kNoBreakSpace +
                        ReportQuantity(k.L, 2, GetLngText("UNIT_m"));
    f.Stoss->Caption = JunctionText(n, flank);
    f.Junction->Picture->SetImage(MainWindowPicture(JunctionPictureName(n, flank).c_str()));
    f.BTAufbau->Caption = GetLngText("RepConstruction");
    // The position in this table is the side number passed to the shared functions, so room 1 must
    // stay first.
    const struct {
        TLabel *Area;
        TMemo *Memo;
        TImage *Img;
    } sides[] = {{f.AreaR1, f.MemoR1, f.ImgR1}, {f.AreaR2, f.MemoR2, f.ImgR2}};
    for (int side = 0; side < 2; ++side) {
        const auto &s = sides[side];
        s.Area->Caption = FlankSideArea(n, flank, side);
        SetReportLines(s.Memo->Lines, FlankSideLines(e, flank, side));
        const TRSConstruction construction{flank, side};
        // Each side has a type of its own, F for room 1 and f for room 2, so one side can show a
        // catalogue picture while the other shows a drawn section. Suffix gives the ending of the
        // picture's key for this flank and side.
        if ((side == 0 ? k.F : k.f).TYPE != 0)
            LoadCataloguePicture(s.Img, item("IMAGE_" + construction.Suffix()));
        else
            s.Img->Picture->SetImage(SectionSketch(FlankSideSketch(n, flank, side), s.Img->Width(), s.Img->Height()));
    }
}
