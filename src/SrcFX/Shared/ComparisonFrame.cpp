/*
 * Builds the window that compares a folder's variants and carries each user action from the
 * controls to the table or chart. The constructor creates the controls and then connects their
 * handlers; the kind's constructor finishes with InitForm. A button click changes Variants, after
 * which the list boxes are refilled from its two vectors and FillComparison receives the compared
 * one. List box rows and vector entries share their indices, so a vector that changes needs its
 * box refilled before the next click. Closing hands the order of the compared variants back to the
 * folder's element, where the next window's first collect reads it.
 */
#include "SrcFX/Shared/ComparisonFrame.h"

#include "platform/FormHelpers.h"
#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/PendingEdits.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/Shared/ComparisonContent.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "platform/AllControls.h"
#include "platform/ComponentNamed.h"
#include "platform/base/Assert.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kMargin = 18, kAreaWidth = 727, kButtonBarHeight = 41;

enum class TGlyph { Close, PrintGrey, PrintBlue, Help };

// The pictures of the bottom bar's buttons.
QImage Glyph(TGlyph kind)
{
    // A QImage of a given size starts with undefined pixels, so it is filled with transparency
    // before anything is painted on it.
    QImage image(26, 26, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case TGlyph::Close:
        p.setPen(QPen(QColor(180, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(6, 6, 20, 20);
        p.drawLine(20, 6, 6, 20);
        break;
    case TGlyph::PrintGrey:
    case TGlyph::PrintBlue: {
        // Both printer pictures share one drawing and differ only in the body colour. The drawing
        // order matters: the body covers the lower edge of the first sheet, and the second sheet
        // covers part of the body.
        const QColor body = kind == TGlyph::PrintBlue ? QColor(40, 90, 170) : QColor(150, 150, 150);
        p.setPen(QPen(body.darker(140), 1));
        p.setBrush(Qt::white);
        p.drawRect(7, 2, 12, 8); // the sheet going in
        p.setBrush(body);
        p.drawRoundedRect(2, 9, 22, 10, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(7, 15, 12, 9); // the sheet coming out
        break;
    }
    case TGlyph::Help: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 170));
        p.drawEllipse(1, 1, 24, 24);
        // drawText takes its colour from the pen, which was switched off to draw the disc without
        // an outline.
        p.setPen(Qt::white);
        QFont f("Liberation Sans", 13, QFont::Bold);
        p.setFont(f);
        p.drawText(QRect(1, 1, 24, 24), Qt::AlignCenter, "?");
        break;
    }
    }
    return image;
}

// Pairs a control's name with the key of its caption. The name must equal the one
// CreateFrameControls gives the control, because InitForm looks the control up by it.
struct TFrameText {
    const char *Control, *Key;
};
const TFrameText kFrameTexts[] = {
    {"panel_Header1", LngKey("Choice")}, {"lb_1", LngKey("TotalVariants")}, {"lb_2", LngKey("CompareVariants")}};

} // namespace

// The two lambdas call virtual methods that are pure in this class, so nothing may collect
// variants until the kind's own constructor is running. Kind is kept as a reference, so the object
// passed in must outlive the window.
TComparisonFrame::TComparisonFrame(TComponent *AOwner, TProjectNode *node, const TComparisonKind &kind)
    : TForm(AOwner), FolderNode(node), Variants([this](const TTreeElement *e) { return IsKindFolder(e); },
                                                [this](const TTreeElement *e) { return IsKindElement(e); }),
      Kind(kind)
{
    CreateFrameControls();
    ConnectFrameHandlers();
}

// Repeats the clearing done in OnClose, for a window destroyed without being closed. The second
// call changes nothing, since ClearGlobal acts only on a pointer that still names this window.
TComparisonFrame::~TComparisonFrame() { Kind.ClearGlobal(this); }

void TComparisonFrame::CreateFrameControls()
{
    ClientWidth = kComparisonClientWidth;
    ClientHeight = Kind.ClientHeight;
    const int h = Kind.HeaderHeight;
    panel_Header1 = Create<TPanel>("panel_Header1", this, kMargin, 12, kAreaWidth, h);
    lb_1 = Create<TLabel>("lb_1", this, kMargin, 36, 330, 16);
    lb_2 = Create<TLabel>("lb_2", this, 388, 36, 330, 16);
    lbox_Project = Create<TListBox>("lbox_Project", this, kMargin, 55, 337, 97);
    lbox_Diagram = Create<TListBox>("lbox_Diagram", this, 388, 55, 339, 97);
    for (TListBox *box : {lbox_Project, lbox_Diagram})
        box->MultiSelect = true;
    // Stands directly at the right edge of the compared list (388 + 339 = 727) with the same top
    // and height.
    ud_Select = Create<TUpDown>("ud_Select", this, 727, 55, 18, 97);
    ud_Select->Hint = "Move";
    struct TMoveButton {
        TButton **Button;
        const char *Name, *Caption, *Hint;
    };
    // Each row holds the address of a member pointer, so that the loop below can both create the
    // button and store it in its member.
    const TMoveButton moves[] = {{&btn_ProjectToDia, "btn_ProjectToDia", ">", "Add"},
                                 {&btn_AllToDiagram, "btn_AllToDiagram", ">>", "AddAll"},
                                 {&btn_DiaToProject, "btn_DiaToProject", "<", "Remove"},
                                 {&btn_AllToProject, "btn_AllToProject", "<<", "RemoveAll"}};
    int top = 55;
    for (const TMoveButton &m : moves) {
        *m.Button = Create<TButton>(m.Name, this, 356, top, 31, 25);
        (*m.Button)->Caption = m.Caption;
        (*m.Button)->Hint = m.Hint;
        // The step is one less than the button height, so neighbours overlap by a pixel. The tops
        // are 55, 79, 103 and 127, and the last button ends at 152, level with the lists (55 +
        // 97).
        top += 24;
    }
    panel_Header2 = Create<TPanel>("panel_Header2", this, kMargin, Kind.Header2Top, kAreaWidth, h);
    for (TPanel *p : {panel_Header1, panel_Header2}) {
        p->BevelOuter = bvNone;
        p->Font->Color = clWhite;
        p->Font->Style = TFontStyles() << fsBold;
    }

    grid_Vgl = Create<TStringGrid>("grid_Vgl", this, kMargin, AreaTop(), kAreaWidth, 260);
    grid_Vgl->FixedCols = 0;
    grid_Vgl->FixedRows = Kind.FixedRows;
    // One row more than the fixed ones, as a grid needs a row that is not fixed; ShowRows keeps
    // the same minimum.
    grid_Vgl->RowCount = Kind.FixedRows + 1;
    grid_Vgl->DefaultRowHeight = 18;
    grid_Vgl->Hint = "MouseClick";
    // Creates ZAcopyGrid too, which ConnectFrameHandlers and InitForm use without a null check.
    ZA_PopUpGrid = CopyMenu(grid_Vgl, "ZA_PopUpGrid", "ZAcopyGrid", ZAcopyGrid);
    // Never shown; it receives the same text as the clipboard when the table is copied.
    memoGrid = Create<TMemo>("memoGrid", this, 0, 0, 10, 10);
    memoGrid->Visible = false;

    panel_Buttons = Create<TPanel>("panel_Buttons", this, 0, Kind.ClientHeight - kButtonBarHeight,
                                   kComparisonClientWidth, kButtonBarHeight);
    panel_Buttons->BevelOuter = bvNone;
    struct TBarButton {
        TBitBtn **Button;
        const char *Name, *Hint;
        int Left;
        TGlyph Picture;
    };
    // The two print buttons share the position 37. The grey one stays visible all the time, and
    // the blue one covers it while there is something to print.
    const TBarButton bar[] = {{&btnCancel, "btnCancel", "Close form", 1, TGlyph::Close},
                              {&btn_NoPrint, "btn_NoPrint", "Print", 37, TGlyph::PrintGrey},
                              {&btn_Print, "btn_Print", "Print", 37, TGlyph::PrintBlue},
                              {&btn_Help, "btn_Help", "Hint_Help", 73, TGlyph::Help}};
    for (const TBarButton &b : bar) {
        *b.Button = Create<TBitBtn>(b.Name, panel_Buttons, b.Left, 1, 36, 39);
        (*b.Button)->SetGlyph(Glyph(b.Picture));
        (*b.Button)->Hint = b.Hint;
    }
    // Lets the Escape key close the window.
    btnCancel->Cancel = true;
    // In front of the grey button, so that FillVariantLists switches the picture by changing the
    // visibility of this button alone.
    btn_Print->BringToFront();
    btn_Print->Visible = false;
}

// Needs all controls to exist, so it runs after CreateFrameControls. The lambdas capture this and
// are owned by the window or its controls.
void TComparisonFrame::ConnectFrameHandlers()
{
    btn_ProjectToDia->OnClick = [this](TObject *s) { btn_ProjectToDiaClick(s); };
    btn_AllToDiagram->OnClick = [this](TObject *s) { btn_AllToDiagramClick(s); };
    btn_DiaToProject->OnClick = [this](TObject *s) { btn_DiaToProjectClick(s); };
    btn_AllToProject->OnClick = [this](TObject *s) { btn_AllToProjectClick(s); };
    ud_Select->OnClick = [this](TObject *s, TUDBtnType b) { ud_SelectClick(s, b); };
    btnCancel->OnClick = [this](TObject *s) { btnCancelClick(s); };
    btn_Help->OnClick = [this](TObject *s) { btn_HelpClick(s); };
    btn_Print->OnClick = [this](TObject *s) { sbtn_ReportPreviewaClick(s); };
    btn_NoPrint->OnClick = [this](TObject *s) { sbtn_ReportPreviewaClick(s); };
    ZAcopyGrid->OnClick = [this](TObject *s) { ZAcopyGridClick(s); };
    // Goes through the virtual method, so a kind that overrides the drawing is reached without
    // connecting a handler of its own.
    grid_Vgl->OnDrawCell = [this](TObject *s, int c, int r, TRect rect, TGridDrawState state) {
        grid_VglDrawCell(s, c, r, rect, state);
    };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnCloseQuery = [](TObject *, bool &canClose) { canClose = true; };
    // The order is saved to the folder while the lists still exist; caFree then has the form
    // destroyed once closing is done.
    OnClose = [this](TObject *, TCloseAction &action) {
        action = caFree;
        DetachFromFolder();
        Kind.ClearGlobal(this);
    };
}

// Calls the pure virtual SetCaptions, which is why the kind's constructor calls this and the
// frame's constructor does not. The kind's captions come after the frame's, so a kind can replace
// one of them.
void TComparisonFrame::InitForm()
{
    FormStyle = fsMDIChild;
    // Sized once an MDI frame's title bar belongs to the frame.
    ClientWidth = kComparisonClientWidth;
    ClientHeight = Kind.ClientHeight;
    Position = poScreenCenter;
    // All controls stand at fixed coordinates, so the window gets neither a sizing border nor a
    // maximise button.
    BorderStyle = bsSingle;
    BorderIcons = TBorderIcons() << biSystemMenu << biMinimize;
    if (OpenFormsMinimized)
        WindowState = wsMinimized;
    ClearGridSelection(grid_Vgl);
    for (const TFrameText &t : kFrameTexts)
        ComponentNamed<TControl>(*this, t.Control)->Caption = GetLngText(t.Key);
    panel_Header2->Caption = GetLngText(Kind.HeaderKey);
    ZAcopyGrid->Caption = GetLngText("CopyTab");
    SetCaptions();
    Color = TElementEditorFrame::MainWindowFormColour();
    panel_Header1->Color = panel_Header2->Color = TElementEditorFrame::MainWindowTabColour();
    ApplyClassicFormStyle(this);
    Caption = GetLngText("Compare_FormTitle") + " " + GetLngText(Kind.CaptionKey);
}

// Menu and item are owned by the window. The item comes back through the reference without caption
// or handler, and the caller has to supply both.
TPopupMenu *TComparisonFrame::CopyMenu(TControl *control, const std::string &menuName, const std::string &itemName,
                                       TMenuItem *&item)
{
    auto *menu = new TPopupMenu(this);
    menu->Name = menuName;
    item = new TMenuItem(this);
    item->Name = itemName;
    menu->Items->Add(item);
    control->PopupMenu = menu;
    return menu;
}

// For example, a second band at 170 with a height of 20 gives 170 + 20 + 4 = 194.
int TComparisonFrame::AreaTop() const { return Kind.Header2Top + Kind.HeaderHeight + 4; }

// For example, a client height of 600 gives 600 - 41 - 2 = 557.
int TComparisonFrame::AreaBottom() const { return Kind.ClientHeight - kButtonBarHeight - 2; }

// The full path: flags are read again from the tree, then the boxes and the comparison follow.
// After the first collect this discards an order made with the up-down control, so actions that
// must keep it avoid this method.
void TComparisonFrame::RefreshVariants()
{
    CollectVariants();
    FillVariantLists();
    FillComparison(ComparedVariants);
}

void TComparisonFrame::CollectVariants()
{
    // A new window starts from the order the folder's last window showed; every later
    // rebuild puts the compared variants in tree order.
    const auto *kept = FolderNode ? dynamic_cast<const TComparedOrder *>(FolderNode->Element()) : nullptr;
    // Without a tree the project node is null and both lists end up empty. The kept order counts
    // only on the first pass.
    Variants.Collect(FElementeTree ? FElementeTree->ProjectNode() : nullptr,
                     FFirstCollect && kept ? kept->LastShown : std::vector<const TTreeElement *>{});
    FFirstCollect = false;
}

TProjectNode *TComparisonFrame::FindFolderNode() const
{
    return Variants.FindFolderNode(FElementeTree ? FElementeTree->ProjectNode() : nullptr);
}

// Fills both boxes in vector order, which makes a selected row usable as a vector index. Whether
// anything is compared also decides the blue print button and the kind's AnyCompared flag.
void TComparisonFrame::FillVariantLists()
{
    auto fill = [](TListBox *box, const std::vector<TTreeElement *> &list) {
        box->Items->BeginUpdate();
        box->Items->Clear();
        for (TTreeElement *e : list)
            box->Items->Add(e->GetName());
        box->Items->EndUpdate();
    };
    fill(lbox_Project, ProjectVariants);
    fill(lbox_Diagram, ComparedVariants);
    const bool any = lbox_Diagram->Items->Count() > 0;
    btn_Print->Visible = any;
    *Kind.AnyCompared = any;
}

// The result is in ascending order, and empty when nothing is selected.
std::vector<int> TComparisonFrame::SelectedIndices(const TListBox *box) const
{
    std::vector<int> selected;
    for (int i = 0; i < box->Items->Count(); ++i)
        if (box->Selected[i])
            selected.push_back(i);
    return selected;
}

// Works on the vectors without collecting again, so the compared variants keep their present
// order. With C, A compared, adding B shows C, A, B, whereas a new collect would show A, B, C if
// that is the tree order.
void TComparisonFrame::btn_ProjectToDiaClick(TObject *)
{
    Variants.AddSelected(SelectedIndices(lbox_Project));
    FillVariantLists();
    FillComparison(ComparedVariants);
}

void TComparisonFrame::btn_DiaToProjectClick(TObject *)
{
    Variants.RemoveSelected(SelectedIndices(lbox_Diagram));
    FillVariantLists();
    FillComparison(ComparedVariants);
}

// MarkAll changes only the flags, so the collect inside RefreshVariants is what moves the entries.
// It also puts the compared list in tree order.
void TComparisonFrame::btn_AllToDiagramClick(TObject *)
{
    Variants.MarkAll();
    RefreshVariants();
}

void TComparisonFrame::btn_AllToProjectClick(TObject *)
{
    Variants.UnmarkAll();
    RefreshVariants();
}

// Moves one compared variant a place up (btNext) or down. With none or several selected there is
// no single entry to move, so the selection is cleared and the order stays.
void TComparisonFrame::ud_SelectClick(TObject *, TUDBtnType Button)
{
    if (lbox_Diagram->Items->Count() < 2)
        return;
    const std::vector<int> selected = SelectedIndices(lbox_Diagram);
    if (selected.size() != 1) {
        lbox_Diagram->ClearSelection();
        return;
    }
    const int to = Variants.Move(selected[0], Button == btNext);
    // The entry already stands at that end; list and selection remain as they are.
    if (to < 0)
        return;
    // Only the order changed, so the project list, the print button and AnyCompared need no
    // update.
    lbox_Diagram->Items->BeginUpdate();
    lbox_Diagram->Items->Clear();
    for (TTreeElement *e : ComparedVariants)
        lbox_Diagram->Items->Add(e->GetName());
    lbox_Diagram->Items->EndUpdate();
    // Clearing the box dropped the selection. Selecting the new row lets repeated clicks carry the
    // same variant on, for example from row 2 to 1 and then to 0.
    lbox_Diagram->Selected[to] = true;
    FillComparison(ComparedVariants);
}

void TComparisonFrame::btnCancelClick(TObject *) { Close(); }

void TComparisonFrame::btn_HelpClick(TObject *) { OpenManualAtPage(Kind.HelpKey); }

// Keeps the tree in step with the active window by selecting its folder there.
void TComparisonFrame::FormActivate(TObject *)
{
    if (FolderNode && FElementeTree)
        FElementeTree->SelectNode(FolderNode);
}

// Ends the link between folder and window on closing, and leaves the shown order for
// CollectVariants of the next window.
void TComparisonFrame::DetachFromFolder()
{
    if (!FolderNode)
        return;
    TTreeElement *pData = FolderNode->Element();
    if (!pData || !IsKindFolder(pData))
        AssertionFailed("pData", Kind.SourceFile, __LINE__);
    // Cleared only if it still names this window, so a link to another form survives.
    if (pData->OpenForm == this)
        pData->OpenForm = nullptr;
    // The order is kept only by a folder element that is also a TComparedOrder; for others the
    // next window starts in tree order.
    if (auto *kept = dynamic_cast<TComparedOrder *>(pData))
        kept->LastShown.assign(ComparedVariants.begin(), ComparedVariants.end());
}

// Serves both print buttons. The grey one can be clicked while nothing is compared, which is when
// the message appears.
void TComparisonFrame::sbtn_ReportPreviewaClick(TObject *)
{
    if (!Kind.ReportKind)
        return;
    if (lbox_Diagram->Items->Count() == 0) {
        AppMessageBox(GetLngText("MSGBOX_NoVariantSelected"), "Information", MB_ICONINFORMATION | MB_OK);
        return;
    }
    RunPDFReport(Kind.ReportKind);
}

void TComparisonFrame::WidenColumnsToHeaders()
{
    constexpr int kCellPadding = 8;
    TCanvas measure(nullptr, grid_Vgl->Font);
    // A column is never narrowed. A header of 92 pixels needs 100 with the padding, so a column of
    // 80 grows to 100 and one of 120 stays.
    for (int c = 0; c < grid_Vgl->ColCount; ++c)
        grid_Vgl->ColWidths[c] =
            std::max(int(grid_Vgl->ColWidths[c]), measure.TextWidth(grid_Vgl->Cells[c][0]) + kCellPadding);
}

void TComparisonFrame::ShowRows(const std::vector<std::vector<std::string>> &rows)
{
    // With two fixed rows, three data rows give a row count of 5, and no data gives 3 with a blank
    // last row. Cells missing from a short row are written as empty text, which removes what an
    // earlier fill left there. Values beyond ColCount are not shown, so the column count must be
    // set first.
    const int fixed = Kind.FixedRows;
    // A grid keeps one row below its header rows, empty when nothing is shown.
    grid_Vgl->RowCount = fixed + std::max<int>(1, int(rows.size()));
    for (int r = 0; r < std::max<int>(1, int(rows.size())); ++r)
        for (int c = 0; c < grid_Vgl->ColCount; ++c)
            grid_Vgl->Cells[c][fixed + r] = std::size_t(r) < rows.size() && std::size_t(c) < rows[std::size_t(r)].size()
                                                ? rows[std::size_t(r)][std::size_t(c)]
                                                : std::string();
}

std::vector<std::string> TComparisonFrame::CopyRow(int row) const
{
    std::vector<std::string> cells;
    for (int c = 0; c < std::min(Kind.CopyColumns, int(grid_Vgl->ColCount)); ++c)
        cells.push_back(grid_Vgl->Cells[c][row]);
    return cells;
}

void TComparisonFrame::ZAcopyGridClick(TObject *)
{
    std::vector<std::vector<std::string>> rows;
    // Starts at row 0, so the header rows are copied as well. Each row goes through the virtual
    // CopyRow, where a kind can change what is taken.
    for (int r = 0; r < grid_Vgl->RowCount; ++r)
        rows.push_back(CopyRow(r));
    const std::string text = TableCopyText(rows, CopyFootnotes());
    memoGrid->Lines->Text = text;
    Clipboard()->AsText = text;
}

void TComparisonFrame::DrawCellMark(const TRect &cell, int dx, const std::string &text, TColor brush, TColor colour)
{
    TCanvas *canvas = grid_Vgl->Canvas();
    // TextOut fills the background of the text with the brush, which makes the coloured field of
    // the mark.
    canvas->Brush->Color = brush;
    canvas->Brush->Style = bsSolid;
    canvas->Font->Color = colour;
    canvas->TextOut(cell.Left + dx, cell.Top + 3, text);
    // The canvas is the grid's own, so the font colour is put back to keep later text from taking
    // the mark's colour.
    canvas->Font->Color = clBlack;
}

void TComparisonFrame::grid_VglDrawCell(TObject *, int ACol, int ARow, TRect Rect, unsigned)
{
    if (ACol != 0 || ARow < Kind.FixedRows || !Kind.BadgeOffset)
        return;
    // The term is read from the last column at drawing time, so the badge follows the cell text. A
    // text other than the two below gets no badge.
    const std::string spectrum = grid_Vgl->Cells[grid_Vgl->ColCount - 1][ARow];
    // The spaces around the term widen the coloured field.
    if (spectrum == "C")
        DrawCellMark(Rect, Kind.BadgeOffset, "  C  ", kSpectrumColourC, clWhite);
    else if (spectrum == "Ctr")
        DrawCellMark(Rect, Kind.BadgeOffset, " Ctr ", kSpectrumColourCtr, clWhite);
}

// True makes Make return null instead of a new window. The predicate limits the search among the
// main window's child forms to editors of the kind.
bool ComparisonFolder::EditorPending(bool (*ofKind)(TForm *), const char *captionKey)
{
    if (!ShowFirstChangedForm(MainChildForms(), ofKind))
        return false;
    AppMessageBox(GetLngText("MSGBOX_data_changed"), GetLngText(captionKey), MB_ICONWARNING | MB_OK);
    return true;
}

void ComparisonFolder::Refresh(TForm *open)
{
    // A null pointer or a form of another type fails the cast and is ignored, so a folder without
    // an open window may call this.
    if (auto *window = dynamic_cast<TComparisonFrame *>(open))
        window->RefreshVariants();
}
