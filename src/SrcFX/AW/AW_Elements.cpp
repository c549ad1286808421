// The element tables of Tform_AW: the area, line and point elements of the wall and of
// flanks F1 to F3 in three grids that travel with the page shown. The grids are the
// live state; the working copy takes them when the form is read. The rules live in
// AW_ElementRules.
#include "SrcFX/AW/AW_ElementRules.h"
#include "SrcBA/RefusedKeys.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/Shared/LayerGrids.h"

#include "SrcBA/FormControls.h"
#include "SrcBA/LanguageTable.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"

#include <QImage>
#include <QPainter>

using namespace EditorLayout;

namespace {

// The shift bar's pointer to its cell: a red triangle, 17 x 9 pixels, apex up or down.
QImage ShiftPointer(bool up)
{
    QImage picture(17, 9, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Row y runs half pixels to both sides of column 8, so the width grows from 1 to 17. With the
    // apex up, y = 0 sets just x = 8 and y = 8 sets x = 0 to 16; with the apex down the rows come
    // in the reverse order.
    for (int y = 0; y < 9; ++y) {
        const int half = up ? y : 8 - y;
        for (int x = 8 - half; x <= 8 + half; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    }
    return picture;
}

// A TColor holds red in its lowest byte and blue in its highest, the reverse of Qt's packed RGB,
// so the bytes are taken apart here. 16767927 (0xFFDBB7) becomes red 183, green 219, blue 255.
QColor QtColour(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The pictograms of the offset columns: a double arrow standing on its baseline, upright
// for hy and lying for lz, on the header's own colour. 18 x 18 pixels read at a 28-pixel row.
constexpr int kPictogram = 18;

QImage ShiftPictogram(bool vertical)
{
    QImage picture(kPictogram, kPictogram, QImage::Format_RGB32);
    picture.fill(QtColour(kHeaderGrooveLight));
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Drawn upright; the lying one is the same picture turned a quarter to the right.
    p.drawRect(2, 16, 14, 2); // baseline
    p.drawRect(8, 4, 2, 11);  // shaft
    const QPoint up[3] = {{9, 0}, {4, 5}, {14, 5}}, down[3] = {{9, 15}, {4, 10}, {14, 10}};
    p.drawPolygon(up, 3);
    p.drawPolygon(down, 3);
    // The painter has to let go of the image before it is returned or transformed.
    p.end();
    if (vertical)
        return picture;
    QTransform turn;
    // Qt's y axis points down, so a positive angle turns clockwise and the baseline ends up on the
    // left. The picture is square, so the turned one keeps its 18 x 18 pixels.
    turn.rotate(90);
    return picture.transformed(turn);
}

// The pictogram of the colour column: a framed swatch in three colours.
QImage ColourPictogram()
{
    QImage picture(22, 16, QImage::Format_RGB32);
    picture.fill(QtColour(kHeaderGrooveLight));
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    const QColor fields[3] = {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 90, 220)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(fields[i]);
        // The first field is one pixel wider, so the three fill x = 3 to 8, 9 to 13 and 14 to 18
        // without a gap. The frame drawn afterwards runs along x = 2 and 19 and y = 2 and 13, just
        // around them.
        p.drawRect(3 + 5 * i + (i > 0 ? 1 : 0), 3, i > 0 ? 5 : 6, 10);
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(2, 2, 17, 11);
    p.end();
    return picture;
}
constexpr TColor kInactiveFlankText = 0x7C7CFA;

// Strips blanks and tabs at both ends. A text of nothing else gives "", which lets the callers
// treat a blank cell like an empty one.
std::string Trimmed(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// What the name columns gain over the other columns' fixed widths.
constexpr int kNameWidening = kElementTablesWidth - 354;

// Widths refers to a list that lives as long as the table it was written in, so a copy of a layout
// must not outlast that table. The number of widths is also the number of grid columns, hidden
// ones included.
struct TTableLayout {
    const char *Name, *Title, *TitleLabel, *ColourPanel;
    std::initializer_list<int> Widths; // the columns behind the swatch are never shown
    int Top, Height;
};

} // namespace

// Tells the tables apart by the form's grid pointers. Whatever is neither the line nor the point
// grid, null included, counts as the area table, so the form's pointers must be set before this is
// asked.
TAWTable TableKind(const Tform_AW &f, const TStringGrid *grid)
{
    if (grid == f.grid_AW_SubElements_Line)
        return TAWTable::Line;
    if (grid == f.grid_AW_SubElements_Point)
        return TAWTable::Point;
    return TAWTable::Area;
}

void Tform_AW::CreateElementTables()
{
    // The tables' panel ends above the wall's level, which stays on the wall's page.
    panel_AWElements_right = Create<TPanel>("panel_AWElements_right", ts_AW_Elements, 4, 4, kElementPanelWidth, 482);
    panel_AWElements_right->BevelOuter = bvNone;
    const TTableLayout tables[3] = {
        {"grid_AW_SubElements_Area",
         "AW_SubElement_Area",
         "lb_AreaElements",
         "panel_ColArea",
         {104 + kNameWidening, 33, 33, 33, 33, 29, 28, 27, 26, 0, 0, 0},
         20,
         160},
        {"grid_AW_SubElements_Line",
         "AW_SubElement_Line",
         "lb_LineElements",
         "panel_ColLine",
         {85 + kNameWidening, 33, 33, 29, 29, 57, 27, 27, 26, 0, 0}, // the Dn,e,lab,w head needs its width
         204,
         124},
        {"grid_AW_SubElements_Point",
         "AW_SubElement_Point",
         "lb_PointElements",
         "panel_ColPoint",
         {121 + kNameWidening, 33, 33, 30, 38, 33, 33, 26, 0, 0},
         352,
         124},
    };
    // Addresses of the form's members, so that the loop can store each new grid in its place. That
    // has to happen before TableKind is called for it, or the line and point grids would get the
    // heads and the swatch column of the area table.
    TStringGrid **grids[3] = {&grid_AW_SubElements_Area, &grid_AW_SubElements_Line, &grid_AW_SubElements_Point};
    for (int t = 0; t < 3; ++t) {
        const TTableLayout &l = tables[t];
        // The title stands 18 pixels above its table. The tops leave room for it: the area table
        // ends at 20 + 160 = 180 and the next title starts at 204 - 18 = 186.
        Label(this, l.TitleLabel, panel_AWElements_right, 4, l.Top - 18, kElementTablesWidth - 34, GetLngText(l.Title));
        TStringGrid *g = Grid(this, l.Name, panel_AWElements_right, 4, l.Top, l.Widths, 2);
        g->Height = l.Height;
        g->Width = kElementTablesWidth;
        g->DefaultRowHeight = 18;
        g->RowHeights[0] = 28;
        g->ScrollBars = ssVertical;
        g->FixedColor = kHeaderGrooveLight;
        *grids[t] = g;
        // The column heads: the header row's texts, drawn by the table itself.
        const TAWTable kind = TableKind(*this, g);
        for (int c = 0; c < SwatchColumn(kind); ++c)
            g->Cells[c][0] = ElementColumnHead(kind, c);
        // The end of the title key, such as "Area" from "AW_SubElement_Area", makes the picture
        // names unique for each table.
        const std::string table = std::string(l.Title).substr(std::string("AW_SubElement_").size());
        AddHeadPicture(g, 1, Create<TImage>("img_hy_" + table, g, 0, 0, 0, 0), ShiftPictogram(true), "AW_Shift_hy");
        AddHeadPicture(g, 2, Create<TImage>("img_lz_" + table, g, 0, 0, 0, 0), ShiftPictogram(false), "AW_Shift_lz");
        // The colour column's picture lies on a panel of its own, which a long table's scroll bar hides.
        const QImage swatch = ColourPictogram();
        TPanel *colour = Create<TPanel>(l.ColourPanel, g, 0, 0, swatch.width(), swatch.height());
        colour->BevelOuter = bvNone;
        colour->Color = kHeaderGrooveLight;
        colour->Hint = "ElementColor"; // a key: hints are looked up when shown
        const TRect cell = g->CellRect(SwatchColumn(TableKind(*this, g)), 0);
        colour->Left = g->frameWidth() + cell.Left + (cell.Width() - swatch.width()) / 2;
        colour->Top = g->frameWidth() + cell.Top + (cell.Height() - swatch.height()) / 2;
        // Column -1 leaves the picture at the corner of its panel, since the panel itself has
        // already been centred on the header cell.
        AddHeadPicture(g, -1, Create<TImage>("img_Col" + table, colour, 0, 0, 0, 0), swatch, "ElementColor");
    }
    // One shift bar serves the three tables. It stays hidden until a cell needs it, and ShiftUser
    // records the grid, row and column it belongs to.
    panel_Shift = Create<TPanel>("panel_Shift", panel_AWElements_right, 0, 0, 90, 24);
    panel_Shift->Color = clWhite;
    panel_Shift->Visible = false;
    auto *top = Create<TImage>("sb_img_Top", panel_Shift, 38, 0, 17, 9);
    top->Picture->SetImage(ShiftPointer(true));
    auto *frame = Create<TShape>("sb_Shape", panel_Shift, 0, 6, 90, 18);
    frame->Brush->Style = bsClear;
    frame->Pen->Color = clRed;
    auto *bottom = Create<TImage>("sb_img_Bottom", panel_Shift, 38, 16, 17, 9);
    bottom->Picture->SetImage(ShiftPointer(false));
    bottom->Visible = false;
    sb_Shift = Create<TScrollBar>("sb_Shift", panel_Shift, 1, 7, 88, 16);
    sb_Shift->PageSize = 0;
}

// Puts a picture on a header cell, or just sizes it when `column` is negative. The image must sit
// inside the grid, directly or on a panel, because its mouse positions are mapped up to the grid.
void Tform_AW::AddHeadPicture(TStringGrid *grid, int column, TImage *image, const QImage &picture, const char *hintKey)
{
    image->Picture->SetImage(picture);
    image->Width = picture.width();
    image->Height = picture.height();
    if (column >= 0) {
        // Centred on the header cell; the cells start inside the grid's frame.
        const TRect cell = grid->CellRect(column, 0);
        image->Left = grid->frameWidth() + cell.Left + (cell.Width() - picture.width()) / 2;
        image->Top = grid->frameWidth() + cell.Top + (cell.Height() - picture.height()) / 2;
    }
    image->Hint = hintKey;
    // A press on the picture is a press on the header cell beneath it.
    image->OnMouseDown = [this, image, grid](TObject *, TMouseButton b, TShiftState sh, int x, int y) {
        // The grid's mouse handler expects positions within the viewport, which starts inside the
        // frame. The point therefore goes from the picture to the grid and from there to the
        // viewport.
        const QPoint at = grid->viewport()->mapFrom(grid, image->Widget()->mapTo(grid, QPoint(x, y)));
        // Focus is taken before the press is passed on, because OnEnter puts the selection on the
        // first cell of row 1 and would otherwise do so after the handler had run.
        if (grid->CanFocus())
            grid->SetFocus();
        grid_AW_SubElements_MouseDown(grid, b, sh, at.x(), at.y());
    };
}

// Changes between the two forms of the shift bar: pointer above with the bar at 7, or bar at 1
// with the pointer below at 16. The parts are looked up by the names CreateElementTables gave
// them, and nothing changes when one is missing.
void Tform_AW::FlipElementShift(bool flipped)
{
    auto *top = ControlNamed<TImage>("sb_img_Top");
    auto *frame = ControlNamed<TShape>("sb_Shape");
    auto *bottom = ControlNamed<TImage>("sb_img_Bottom");
    if (!top || !frame || !bottom)
        return;
    top->Visible = !flipped;
    frame->Top = flipped ? 0 : 6;
    sb_Shift->Top = flipped ? 1 : 7;
    bottom->Visible = flipped;
    bottom->Left = 38;
    bottom->Top = 16;
}

// Needs the grids, the shift bar and the page controls to exist, so it comes after
// CreateElementTables.
void Tform_AW::ConnectElementHandlers()
{
    for (TStringGrid *g : {grid_AW_SubElements_Area, grid_AW_SubElements_Line, grid_AW_SubElements_Point}) {
        g->OnKeyPress = [this](TObject *s, TKeyChar &k) { grid_AW_SubElements_KeyPress(s, k); };
        g->OnSelectCell = [this](TObject *s, int c, int r, bool &can) {
            grid_AW_SubElements_AreaSelectCell(s, c, r, can);
        };
        g->OnDrawCell = [this](TObject *s, int c, int r, TRect rect, unsigned st) {
            grid_AW_SubElements_DrawCell(s, c, r, rect, st);
        };
        g->OnSetEditText = [this](TObject *s, int c, int r, const std::string &v) {
            grid_AW_SubElements_SetEditText(s, c, r, v);
        };
        // No mask is set. The event is used as the sign that a cell's editor is opening, which
        // counts as editing unless the element belongs to another page.
        g->OnGetEditMask = [this](TObject *s, int c, int r, std::string &v) {
            v.clear();
            FCellEditing = !IsForeignElement(dynamic_cast<TStringGrid *>(s), r, c);
        };
        // Entering a table starts at the name of the first row. Row 1 exists even in an empty
        // table, because FillElementTable keeps a blank row there.
        g->OnEnter = [](TObject *s) {
            if (auto *grid = dynamic_cast<TStringGrid *>(s)) {
                TGridRect r;
                r.Left = r.Right = 0;
                r.Top = r.Bottom = 1;
                grid->Selection = r;
            }
        };
        // Scrolling moves the cell away from under the shift bar, so the bar is closed and no
        // longer points at a wrong row.
        g->OnTopLeftChanged = [this](TObject *) {
            FCellEditing = false;
            HideElementShift();
        };
        g->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
            grid_AW_SubElements_MouseDown(s, b, sh, x, y);
        };
    }
    sb_Shift->OnChange = [this](TObject *s) { sb_ShiftChange(s); };
    sb_Shift->OnExit = [this](TObject *) { HideElementShift(); };
    // The tables follow the page; a page-change handler set before keeps running.
    auto chain = [this](TPageControl *pc) {
        // The earlier handler is copied into the new one and runs first. A handler assigned to
        // OnChange later without this chaining would cut off PlaceElementTables and leave the
        // tables on the page just left.
        TNotifyEvent before = pc->OnChange;
        pc->OnChange = [this, before](TObject *s) {
            if (before)
                before(s);
            PlaceElementTables();
        };
    };
    chain(pgctrl_AW);
    chain(pgctrl_AWall);
    for (int n = 0; n < 3; ++n)
        chain(Flank[static_cast<std::size_t>(n)].pgctrl);
}

// Moves the one panel with the three tables to the page shown. A row selection belongs to the page
// it was made on, so it is dropped first; row 0, the header, stands for no selection. A page that
// is neither the wall nor a flank leaves the tables with the wall.
void Tform_AW::PlaceElementTables()
{
    SelectedAreaRow = SelectedLineRow = SelectedPointRow = 0;
    HideElementShift();
    const int host = GetPageHost();
    TControl *page = ts_AW_Elements;
    if (host >= AW_FLANK_1)
        page = Flank[static_cast<std::size_t>(host - 1)].tsElements;
    if (panel_AWElements_right->Parent.Get() != page) {
        panel_AWElements_right->Parent = page;
        // Beside the flank's outdoor level on a flank page.
        panel_AWElements_right->Left = host >= AW_FLANK_1 ? kFlankElementTablesLeft : 4;
    }
    // The rows stay the same on each page, but which of them are grey depends on the page, so the
    // grids are redrawn even if the panel did not move.
    for (TStringGrid *g : {grid_AW_SubElements_Area, grid_AW_SubElements_Line, grid_AW_SubElements_Point})
        g->Invalidate();
}

// Replaces the contents of a grid. IsLoading keeps SetEditText from taking the writes for typing,
// and its former value is put back so that calls can be nested in a longer load.
void Tform_AW::FillElementTable(TStringGrid *grid, const std::vector<std::vector<std::string>> &rows)
{
    const bool loading = IsLoading;
    IsLoading = true;
    const std::size_t n = rows.size();
    TGridOptions o = grid->Options;
    if (n > 0) {
        o << goVertLine << goHorzLine;
        o >> goAlwaysShowEditor;
    } else {
        o >> goVertLine >> goHorzLine;
        o << goAlwaysShowEditor;
    }
    grid->Options = o;
    // The header row is added to the count: 3 elements give 4 rows. An empty table keeps 2, the
    // second one blank, so RowCount does not tell whether there are elements; ElementCount does.
    grid->RowCount = n > 0 ? static_cast<int>(n) + 1 : 2;
    for (int r = 1; r < grid->RowCount; ++r)
        for (int c = 0; c < grid->ColCount; ++c)
            grid->Cells[c][r] = "";
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < rows[i].size(); ++c)
            grid->Cells[static_cast<int>(c)][static_cast<int>(i) + 1] = rows[i][c];
    IsLoading = loading;
}

namespace {
template <class E> std::vector<std::vector<std::string>> RowsOf(const std::vector<E> &list)
{
    std::vector<std::vector<std::string>> rows;
    for (const E &e : list)
        rows.push_back(ElementToCells(e));
    return rows;
}

// Takes the hidden columns behind the swatch as well. They carry values such as the colour number
// and the host, which would be lost from the element if just the visible cells were read.
TElementCells RowCells(TStringGrid *grid, int row)
{
    TElementCells cells;
    for (int c = 0; c < grid->ColCount; ++c)
        cells.push_back(grid->Cells[c][row]);
    return cells;
}
} // namespace

void Tform_AW::FillAreaElements(TData_AW &data)
{
    FillElementTable(grid_AW_SubElements_Area, RowsOf(data.AreaElements.Items()));
}
void Tform_AW::FillLineElements(TData_AW &data)
{
    FillElementTable(grid_AW_SubElements_Line, RowsOf(data.LineElements.Items()));
}
void Tform_AW::FillPointElements(TData_AW &data)
{
    FillElementTable(grid_AW_SubElements_Point, RowsOf(data.PointElements.Items()));
}

// The number of elements comes from WorkData, since the grid of an empty table still has a blank
// row. It is read before the clear because `target` may be WorkData itself. The grid must have
// been filled since elements were last added or removed, as element i is read from row i + 1.
void Tform_AW::ReadAreaElements(TData_AW &target)
{
    const std::size_t n = WorkData.AreaElements.size();
    target.AreaElements.clear();
    for (std::size_t i = 0; i < n; ++i)
        target.AreaElements.push_back(AreaFromCells(RowCells(grid_AW_SubElements_Area, static_cast<int>(i) + 1)));
}

void Tform_AW::ReadLineElements(TData_AW &target)
{
    const std::size_t n = WorkData.LineElements.size();
    target.LineElements.clear();
    for (std::size_t i = 0; i < n; ++i)
        target.LineElements.push_back(LineFromCells(RowCells(grid_AW_SubElements_Line, static_cast<int>(i) + 1)));
}

void Tform_AW::ReadPointElements(TData_AW &target)
{
    const std::size_t n = WorkData.PointElements.size();
    target.PointElements.clear();
    for (std::size_t i = 0; i < n; ++i)
        target.PointElements.push_back(PointFromCells(RowCells(grid_AW_SubElements_Point, static_cast<int>(i) + 1)));
}

std::size_t Tform_AW::ElementCount(const TStringGrid *grid) const
{
    switch (TableKind(*this, grid)) {
    case TAWTable::Area: return WorkData.AreaElements.size();
    case TAWTable::Line: return WorkData.LineElements.size();
    case TAWTable::Point: return WorkData.PointElements.size();
    }
    return 0;
}

void Tform_AW::ReadFromFormIntoWorkData()
{
    try {
        WorkData.ReadFromForm(this);
    } catch (const std::exception &) {
        // Texts are taken as typed; the check at OK reports what is wrong.
    }
}

// The host code of the page shown: flank n of the loop gives n + 1, and -1 means a page that is
// neither the wall nor a flank.
int Tform_AW::GetPageHost() const
{
    const TTabSheet *page = pgctrl_AW->ActivePage;
    if (page == ts_AW)
        return AW_EXTERNAL;
    for (int n = 0; n < 3; ++n)
        if (page == Flank[static_cast<std::size_t>(n)].ts)
            return n + 1;
    return -1;
}

void Tform_AW::GetHostExtent(int host, long double &horizontal, long double &vertical) const
{
    // Row 1 of the room grid holds length, width and height in columns 0 to 2. An empty or
    // unreadable dimension counts as 0.
    auto dim = [this](int col) { return TextToFloatDef(Trimmed(grid_Room->Cells[col][1]), 0.0L); };
    HostExtent(host, dim(0), dim(1), dim(2), horizontal, vertical);
}

// Always gives a valid host code. The header, a row outside the grid and an empty, unreadable or
// out-of-range code fall back to the wall, so callers can index Flank with the result minus 1 once
// it is at least AW_FLANK_1.
int Tform_AW::GetRowHost(TStringGrid *grid, int row) const
{
    if (!grid || row < 1 || row >= grid->RowCount)
        return AW_EXTERNAL;
    const int pos = TextToIntDef(Trimmed(grid->Cells[PositionColumn(TableKind(*this, grid))][row]), AW_EXTERNAL);
    return pos >= AW_EXTERNAL && pos <= AW_FLANK_3 ? pos : AW_EXTERNAL;
}

// An element is foreign when its host is not the page shown; such rows are drawn grey and take no
// selection or typing. The header and the blank row of an empty table are not foreign, so a key
// typed there still reaches the hint of TableHasElements.
bool Tform_AW::IsForeignElement(TStringGrid *grid, int row, int col) const
{
    if (!grid || row < 0 || col < 0 || ElementCount(grid) == 0)
        return false;
    if (row < 1 || row > static_cast<int>(ElementCount(grid)))
        return false;
    return GetRowHost(grid, row) != GetPageHost();
}

bool Tform_AW::IsOnInactiveFlank(TStringGrid *grid, int row, int col) const
{
    if (!grid || row < 1 || col < 0 || ElementCount(grid) == 0)
        return false;
    const int host = GetRowHost(grid, row);
    // A ticked chkF means the flank is inactive. Elements of the wall never are.
    return host >= AW_FLANK_1 && Flank[static_cast<std::size_t>(host - 1)].chkF->Checked;
}

bool Tform_AW::TableHasElements(TStringGrid *grid)
{
    if (ElementCount(grid) > 0)
        return true;
    AppMessageBox(GetLngTextLines("AW_InsertElementHint"), GetLngText("AW_SubElements"), MB_ICONWARNING | MB_OK);
    return false;
}

namespace {
// Lists the names of elements whose C or Ctr cell is blank, one per line, whatever page or host
// they belong to. The result is "" when none is missing.
std::string ElementsWithout(const Tform_AW &f, bool ctr)
{
    std::string out;
    const struct {
        TStringGrid *Grid;
        const char *Key;
    } tables[3] = {{f.grid_AW_SubElements_Area, "AW_AreaElement"},
                   {f.grid_AW_SubElements_Line, "AW_LineElement"},
                   {f.grid_AW_SubElements_Point, "AW_PointElement"}};
    for (const auto &t : tables) {
        // Without this the blank row of an empty table would be listed as an element lacking its
        // value.
        if (f.ElementCount(t.Grid) == 0)
            continue;
        const TAWTable kind = TableKind(f, t.Grid);
        // C is column 5 in the point table and 6 in the other two, and Ctr follows it directly:
        // Ctr of a line element is 6 + 1 = 7.
        const int col = (kind == TAWTable::Point ? 5 : 6) + (ctr ? 1 : 0);
        for (int r = 1; r < t.Grid->RowCount; ++r)
            if (Trimmed(t.Grid->Cells[col][r]).empty())
                out += "- " + GetLngText(t.Key) + "  " + Trimmed(t.Grid->Cells[0][r]) + "\r\n";
    }
    return out;
}
} // namespace

std::string Tform_AW::ListElementsWithoutC() const { return ElementsWithout(*this, false); }
std::string Tform_AW::ListElementsWithoutCtr() const { return ElementsWithout(*this, true); }

// Closes the shift bar and frees it from its cell. May be called before the bar has been created.
void Tform_AW::HideElementShift()
{
    if (!panel_Shift)
        return;
    sb_Shift->Hint = "Shift_AWElement";
    panel_Shift->Visible = false;
    FlipElementShift(false);
    ShiftUser = {};
    // The position is reset silently, because a change event would be handled by sb_ShiftChange as
    // if the user had moved the bar.
    SetScrollPosSilently(sb_Shift, 0);
}

namespace {
// Returns a reference, so the same call serves to read the selected row and to set it.
int &SelectedRowOf(Tform_AW &f, TStringGrid *grid)
{
    switch (TableKind(f, grid)) {
    case TAWTable::Line: return f.SelectedLineRow;
    case TAWTable::Point: return f.SelectedPointRow;
    default: return f.SelectedAreaRow;
    }
}
} // namespace

void Tform_AW::grid_AW_SubElements_KeyPress(TObject *Sender, TKeyChar &Key)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    const int col = grid->Col, row = grid->Row;
    const TAWTable kind = TableKind(*this, grid);
    // Refused without a message, and before the test for an empty table, so that the swatch and
    // foreign rows stay quiet.
    if (col >= SwatchColumn(kind) || IsForeignElement(grid, row, col)) {
        Key = 0;
        return;
    }
    if (!TableHasElements(grid)) {
        // An empty table always shows its editor, so it is closed along with the hint.
        grid->HideEditor();
        Key = 0;
        return;
    }
    HideElementShift();
    // The filter overwrites Key, and TellRefusedKey needs both characters to see whether the typed
    // one was refused.
    const TKeyChar typed = Key;
    Key = ElementKeyFilter(kind, col, Key);
    TellRefusedKey(Sender, typed, Key);
    if (Key == 13)
        FCellEditing = false;
    SetModified();
}

void Tform_AW::grid_AW_SubElements_AreaSelectCell(TObject *Sender, int ACol, int ARow, bool &CanSelect)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    // The yellow mark spans a whole row, so both the row left and the row entered need redrawing,
    // not just the cell.
    grid->Invalidate();
    if (IsForeignElement(grid, ARow, ACol)) {
        HideElementShift();
        SelectedAreaRow = SelectedLineRow = SelectedPointRow = 0;
        CanSelect = false;
        return;
    }
    if (ShiftUser.Grid && (ShiftUser.Grid != grid || ShiftUser.Row != ARow || ShiftUser.Col != ACol))
        HideElementShift();
    FCellEditing = false;
    SelectedRowOf(*this, grid) = ARow;
    // The row has been noted as selected by now. A click on the swatch therefore marks its row,
    // although the cell itself does not take the cursor.
    if (ACol >= SwatchColumn(TableKind(*this, grid)))
        CanSelect = false;
}

void Tform_AW::grid_AW_SubElements_SetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid || IsLoading)
        return;
    if (IsForeignElement(grid, ARow, ACol)) {
        SelectedRowOf(*this, grid) = 0;
        return;
    }
    const TAWTable kind = TableKind(*this, grid);
    if (ACol < 0 || ACol >= ElementColumnCount(kind))
        return;
    // Cuts or refuses the text against what the cell held before the edit. The result has to be in
    // the grid before the check below, which reads the whole row from there.
    const TFieldFit fit = ElementCellFit(kind, ACol, Value, grid->TextBeforeEdit());
    if (grid->Cells[ACol][ARow] != fit.Text)
        grid->Cells[ACol][ARow] = fit.Text;
    // The view follows a value as soon as it fits as typed; what does not is told when the
    // cell is left.
    const TElementCellCheck check = CheckElementCellOf(*grid, ACol, ARow);
    // An offset that would have to move is left alone while typing goes on, since the value may
    // still be incomplete. The rule in WatchElementCells moves it when the cell is left.
    if (check.Fault.empty() && check.MovedColumn < 0)
        ElementGeometryChanged();
    SetModified();
    ReportFieldFit(fit);
}

// Checks against the host of the row, which need not be the page shown.
TElementCellCheck Tform_AW::CheckElementCellOf(TStringGrid &grid, int col, int row) const
{
    long double X = 0, Y = 0;
    GetHostExtent(GetRowHost(&grid, row), X, Y);
    const TAWTable kind = TableKind(*this, &grid);
    return CheckElementCell(kind, col, RowCells(&grid, row), X, Y, ElementCellName(grid, col, row));
}

TFieldName Tform_AW::ElementCellName(const TStringGrid &grid, int col, int row) const
{
    return ElementFieldName(TableKind(*this, &grid), row, grid.Cells[0][row], col);
}

void Tform_AW::WatchElementCells()
{
    // Judges a cell that was left. On a host 4 m long with lz = 3, an L of 1.5 fits the host but
    // would end at 4.5, so the value is taken and lz, column 2, is moved.
    auto rule = [this](TStringGrid &grid, int col, int row, const std::string &) {
        const TElementCellCheck check = CheckElementCellOf(grid, col, row);
        TCellVerdict verdict{check.Fault, ElementCellName(grid, col, row), {}};
        if (check.MovedColumn >= 0) {
            const std::string &moved = check.Cells[static_cast<std::size_t>(check.MovedColumn)];
            // The check worked on a copy of the row, so the moved offset is written to the grid
            // here, before the geometry is announced; the view then sees size and offset together.
            grid.Cells[check.MovedColumn][row] = moved;
            const TFieldName offset = ElementCellName(grid, check.MovedColumn, row);
            verdict.Note = FillIn(GetLngText("AW_ElementOffsetMoved"),
                                  {offset.Caption, FieldValueText(TextToFloatDef(moved, 0.0L), offset)});
        }
        if (verdict.Fault.empty())
            ElementGeometryChanged();
        return verdict;
    };
    for (TStringGrid *g : {grid_AW_SubElements_Area, grid_AW_SubElements_Line, grid_AW_SubElements_Point})
        TypedCells.Watch(g, rule, [this](TStringGrid &, int, int) { ElementGeometryChanged(); });
}

void Tform_AW::grid_AW_SubElements_DrawCell(TObject *Sender, int ACol, int ARow, TRect Rect, unsigned)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    TCanvas &canvas = *grid->Canvas();
    if (ARow == 0) {
        canvas.Brush->Color = kHeaderGrooveLight;
        canvas.FillRect(Rect);
        DrawGridHeaderLines(canvas, Rect);
        // A head wider than its column goes on two lines, broken at its last blank.
        canvas.Font->Color = clBlack;
        const std::string head = grid->Cells[ACol][0];
        const std::size_t blank = head.rfind(' ');
        // The 4 pixels are the margins left and right. A head such as "L [m]" would break before
        // its unit; one without a blank stays on a single line.
        if (canvas.TextWidth(head) > Rect.Right - Rect.Left - 4 && blank != std::string::npos) {
            TRect upper = Rect, lower = Rect;
            upper.Bottom = lower.Top = Rect.Top + 14;
            canvas.TextRect(upper, Rect.Left + 2, Rect.Top + 1, head.substr(0, blank));
            canvas.TextRect(lower, Rect.Left + 2, Rect.Top + 14, head.substr(blank + 1));
        } else {
            canvas.TextRect(Rect, Rect.Left + 2, Rect.Top + 2, head);
        }
        return;
    }
    const TAWTable kind = TableKind(*this, grid);
    const int swatch = SwatchColumn(kind);
    const bool foreign = IsForeignElement(grid, ARow, ACol), inactive = IsOnInactiveFlank(grid, ARow, ACol);
    TColor fill = clWhite;
    if (ACol == swatch) {
        // The colour is stored as a number in the hidden column behind the swatch, and an
        // unreadable one shows white. Foreign and inactive elements keep a white swatch whatever
        // their colour.
        if (ElementCount(grid) > 0 && !foreign && !inactive)
            fill = TextToIntDef(Trimmed(grid->Cells[swatch + 1][ARow]), clWhite);
    } else if (ACol < swatch && ARow == SelectedRowOf(*this, grid)) {
        fill = clYellow;
    }
    canvas.Brush->Color = fill;
    canvas.FillRect(Rect);
    // Foreign takes precedence: an element of an inactive flank is grey on other pages and turns
    // light red on its own.
    canvas.Font->Color = foreign ? clGray : inactive ? kInactiveFlankText : clBlack;
    canvas.TextRect(Rect, Rect.Left + 2, Rect.Top + 2, grid->Cells[ACol][ARow]);
}
