// The mouse side of Tform_AW's element tables: the context menu with its list
// commands, the copy buffers every external-wall editor shares, the colour swatch and
// the shift bar that moves an element within its host.
#include "SrcFX/AW/AW_ElementRules.h"
#include "SrcFX/AW/AW_Form.h"

#include "SrcBA/LanguageTable.h"
#include "platform/AllControls.h"
#include "platform/Dialogs.h"
#include "platform/FormHelpers.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

#include <QPoint>

namespace {

// One buffer of each kind for all open editors and the whole run; a copy empties all three.
T_AW_Area AreaCopyBuffer;
// An empty buffer means nothing of that kind was copied. CopyValid tells this from the texts, so
// no separate flag has to be kept in step.
T_AW_Line LineCopyBuffer;
T_AW_Point PointCopyBuffer;

// Assigning a fresh record empties every text, including the number texts that the copy checks
// need, so CopyValid then turns the buffer down.
void ClearCopyBuffers()
{
    AreaCopyBuffer = {};
    LineCopyBuffer = {};
    PointCopyBuffer = {};
}

// The switch has no default, and the return after it answers a kind outside the three tables with
// false.
bool CopyValid(TAWTable kind)
{
    switch (kind) {
    case TAWTable::Area: return IsAreaCopyValid(AreaCopyBuffer);
    case TAWTable::Line: return IsLineCopyValid(LineCopyBuffer);
    case TAWTable::Point: return IsPointCopyValid(PointCopyBuffer);
    }
    return false;
}

// Pos holds the host as decimal text, so host 2 is stored as "2".
std::string HostText(int host) { return std::to_string(host); }

// Text that is no number counts as 0. The mouse code relies on this: an area with an empty L or H
// has the product 0 and gets no shift bar.
long double CellValue(TStringGrid *g, int col, int row)
{
    std::string t = g->Cells[col][row];
    return TextToFloatDef(t, 0.0L);
}

// Runs parallel to kMenuKeys, index by index: the name finds the item later and the key gives its
// caption. The "-" entry is a separator and has an empty key as its partner, so insert or remove
// entries in both arrays together.
const char *const kMenuItems[] = {"mi_Copy_Element",   "mi_Replace_Element", "mi_Insert_New_Element",
                                  "mi_Delete_Element", "mi_Delete_Table",    "-",
                                  "mi_SetColor",       "mi_SetAlpha"};
const char *const kMenuKeys[] = {"CopyLine", "ReplaceLine",  "InsertLine",  "DeleteLine", "DeleteTable",
                                 "",         "ElementColor", "ElementTrans"};

// The menu is built once with this many example items. Tables with fewer examples hide the rest
// when the menu opens.
constexpr int kExampleItems = 5;

std::string ExampleItemName(int n) { return "mi_InsertExample_" + std::to_string(n); }

// The language keys of a table's example items: its header and the n-th example.
const char *ExampleHeaderKey(TAWTable kind)
{
    switch (kind) {
    case TAWTable::Area: return "AW_Samples_Area";
    case TAWTable::Line: return "AW_Samples_Line";
    case TAWTable::Point: return "AW_Samples_Point";
    }
    return "";
}

// Builds the key from the table word and the number: line example 2 gives "InsertLineExample_2".
std::string ExampleKey(TAWTable kind, int n)
{
    const char *table = kind == TAWTable::Area ? "Area" : kind == TAWTable::Line ? "Line" : "Point";
    return std::string("Insert") + table + "Example_" + std::to_string(n);
}

// Must not exceed kExampleItems, because callers look up a menu item for each number up to this
// count.
int ExampleCount(TAWTable kind) { return kind == TAWTable::Point ? 3 : kExampleItems; }

} // namespace

// The buffers live in this file's unnamed namespace, so code elsewhere can empty them only through
// this function.
void ClearElementCopyBuffers() { ClearCopyBuffers(); }

TMenuItem *Tform_AW::ElementMenuItem(const std::string &name) const { return ControlNamed<TMenuItem>(name); }

// Builds the menu once; captions and enabled states that depend on the clicked table are set
// later, by the mouse handler and the popup handler. Each named item gets its Name before
// ElementMenuItem looks it up to attach a command.
void Tform_AW::CreateElementMenu()
{
    PopupSubElements = new TPopupMenu(this);
    PopupSubElements->Name = "PopupSubElements";
    for (std::size_t i = 0; i < std::size(kMenuItems); ++i) {
        auto *mi = new TMenuItem(this);
        if (std::string(kMenuItems[i]) == "-") {
            mi->Caption = "-";
        } else {
            mi->Name = kMenuItems[i];
            mi->Caption = GetLngText(kMenuKeys[i]);
        }
        PopupSubElements->Items->Add(mi);
    }
    // A check mark stands for a see-through element, in line with the alpha of 0.5 that a default
    // area element has.
    ElementMenuItem("mi_SetAlpha")->Checked = true;
    auto *line = new TMenuItem(this);
    line->Caption = "-";
    PopupSubElements->Items->Add(line);
    auto *header = new TMenuItem(this);
    header->Name = "mi_HeaderExample";
    header->Default = true;
    PopupSubElements->Items->Add(header);
    for (int n = 1; n <= kExampleItems; ++n) {
        auto *mi = new TMenuItem(this);
        mi->Name = ExampleItemName(n);
        // The Tag carries the example number, which the shared click handler reads back, so the
        // numbering starts at 1 as in the language keys.
        mi->Tag = n;
        mi->OnClick = [this](TObject *Sender) { InsertExternalElementExampleClick(Sender); };
        PopupSubElements->Items->Add(mi);
    }
    PopupSubElements->OnPopup = [this](TObject *) { PopupSubElementsPopup(); };
    // Makes a click handler from a member function that takes a grid and a host. PopupUser and the
    // page's host are read when the item is clicked, not when the menu is built, so one handler
    // serves all three tables.
    auto onPopupUser = [this](void (Tform_AW::*command)(TStringGrid *, int), bool withHost) {
        return [this, command, withHost](TObject *) {
            SONITUS_ASSERT(PopupUser.Grid);
            (this->*command)(PopupUser.Grid, withHost ? GetPageHost() : 0);
            AfterListCommand(PopupUser.Grid);
        };
    };
    ElementMenuItem("mi_Insert_New_Element")->OnClick = onPopupUser(&Tform_AW::InsertElement, true);
    ElementMenuItem("mi_Replace_Element")->OnClick = onPopupUser(&Tform_AW::ReplaceElement, true);
    ElementMenuItem("mi_Delete_Element")->OnClick = [this](TObject *) {
        SONITUS_ASSERT(PopupUser.Grid);
        DeleteElement(PopupUser.Grid);
        AfterListCommand(PopupUser.Grid);
    };
    ElementMenuItem("mi_Delete_Table")->OnClick = [this](TObject *) {
        SONITUS_ASSERT(PopupUser.Grid);
        DeleteTable(PopupUser.Grid);
        AfterListCommand(PopupUser.Grid);
    };
    // Copying changes no list, so this command skips AfterListCommand and leaves the modified mark
    // and the view alone.
    ElementMenuItem("mi_Copy_Element")->OnClick = [this](TObject *) {
        SONITUS_ASSERT(PopupUser.Grid);
        CopyElement(PopupUser.Grid);
    };
    // The colour command's result is passed on, so a cancelled dialog or an unchanged colour does
    // not mark the form as modified.
    ElementMenuItem("mi_SetColor")->OnClick = [this](TObject *) {
        SONITUS_ASSERT(PopupUser.Grid);
        AfterListCommand(PopupUser.Grid, SetElementColour(PopupUser.Grid, PopupUser.Row));
    };
    ElementMenuItem("mi_SetAlpha")->OnClick = [this](TObject *) {
        SONITUS_ASSERT(PopupUser.Grid);
        SetElementAlpha(PopupUser.Grid);
        AfterListCommand(PopupUser.Grid);
    };
}

// Appends a row to the clicked table's list: the copied element if the buffer of that kind is
// valid, otherwise the default element. The form is read into WorkData first, because the grid is
// refilled from the list afterwards and cells typed since the last read would be lost.
void Tform_AW::InsertElement(TStringGrid *grid, int host)
{
    SONITUS_ASSERT(host >= AW_EXTERNAL && host <= AW_FLANK_3);
    const int left = grid->LeftCol, top = grid->TopRow;
    ReadFromFormIntoWorkData();
    switch (TableKind(*this, grid)) {
    case TAWTable::Area: {
        T_AW_Area e = CopyValid(TAWTable::Area) ? AreaCopyBuffer : DefaultAreaElement(host);
        // The copy may come from another wall, so its host is replaced by the one the command was
        // given.
        e.Pos = HostText(host);
        WorkData.AreaElements.push_back(e);
        FillAreaElements(WorkData);
        break;
    }
    case TAWTable::Line: {
        T_AW_Line e = CopyValid(TAWTable::Line) ? LineCopyBuffer : DefaultLineElement(host);
        e.Pos = HostText(host);
        WorkData.LineElements.push_back(e);
        FillLineElements(WorkData);
        break;
    }
    case TAWTable::Point: {
        T_AW_Point e = CopyValid(TAWTable::Point) ? PointCopyBuffer : DefaultPointElement(host);
        e.Pos = HostText(host);
        WorkData.PointElements.push_back(e);
        FillPointElements(WorkData);
        break;
    }
    }
    SetModified();
    grid->LeftCol = left;
    // The old scroll position is kept within the rows there are now, and row 0 stays the header.
    // With RowCount 4 a saved top row of 6 becomes 3.
    grid->TopRow = std::min(top, std::max(1, grid->RowCount - 1));
}

void Tform_AW::InsertExternalElementExampleClick(TObject *Sender)
{
    auto *item = dynamic_cast<TMenuItem *>(Sender);
    // Searching backwards from position 0 can match only at the start, so this tests the name's
    // prefix.
    SONITUS_ASSERT(item && item->Name.Get().rfind("mi_InsertExample_", 0) == 0);
    SONITUS_ASSERT(item->Tag >= 1 && item->Tag <= kExampleItems);
    SONITUS_ASSERT(PopupUser.Grid);
    InsertExample(PopupUser.Grid, item->Tag, GetPageHost());
    AfterListCommand(PopupUser.Grid);
}

// Same frame as InsertElement, except that AddExample supplies the element. It gets the table kind
// as a plain integer, so the order of TAWTable's values matters here.
void Tform_AW::InsertExample(TStringGrid *grid, int number, int host)
{
    SONITUS_ASSERT(host >= AW_EXTERNAL && host <= AW_FLANK_3);
    const int left = grid->LeftCol, top = grid->TopRow;
    ReadFromFormIntoWorkData();
    const TAWTable kind = TableKind(*this, grid);
    AddExample(static_cast<int>(kind), number, host);
    switch (kind) {
    case TAWTable::Area: FillAreaElements(WorkData); break;
    case TAWTable::Line: FillLineElements(WorkData); break;
    case TAWTable::Point: FillPointElements(WorkData); break;
    }
    SetModified();
    grid->LeftCol = left;
    grid->TopRow = std::min(top, std::max(1, grid->RowCount - 1));
}

// Runs as the menu opens and hides the example items the clicked table does not have: for points,
// items 4 and 5. Without a clicked grid the area table's count is used.
void Tform_AW::PopupSubElementsPopup()
{
    const TAWTable kind = PopupUser.Grid ? TableKind(*this, PopupUser.Grid) : TAWTable::Area;
    for (int n = 1; n <= kExampleItems; ++n)
        ElementMenuItem(ExampleItemName(n))->Visible = n <= ExampleCount(kind);
}

void Tform_AW::DeleteElement(TStringGrid *grid)
{
    // Row 0 of the grid is the header, so grid row 3 is list index 2.
    const int i = PopupUser.Row - 1;
    ReadFromFormIntoWorkData();
    // A grid row need not have a list entry behind it, so the index is checked against the list;
    // when it is out of range, nothing is erased and the grid is not refilled.
    auto erase = [i](auto &list) {
        if (i < 0 || i >= static_cast<int>(list.size()))
            return false;
        list.erase(list.begin() + i);
        return true;
    };
    switch (TableKind(*this, grid)) {
    case TAWTable::Area:
        if (erase(WorkData.AreaElements))
            FillAreaElements(WorkData);
        break;
    case TAWTable::Line:
        if (erase(WorkData.LineElements))
            FillLineElements(WorkData);
        break;
    case TAWTable::Point:
        if (erase(WorkData.PointElements))
            FillPointElements(WorkData);
        break;
    }
    SetModified();
}

// Empties the whole list of this kind, whichever host its elements belong to. The form need not be
// read first, since the rows that would be read are discarded; the menu handler then sets the
// modified mark through AfterListCommand.
void Tform_AW::DeleteTable(TStringGrid *grid)
{
    switch (TableKind(*this, grid)) {
    case TAWTable::Area:
        WorkData.AreaElements.clear();
        FillAreaElements(WorkData);
        break;
    case TAWTable::Line:
        WorkData.LineElements.clear();
        FillLineElements(WorkData);
        break;
    case TAWTable::Point:
        WorkData.PointElements.clear();
        FillPointElements(WorkData);
        break;
    }
}

// All buffers are emptied before the row is taken, so at most one kind is filled afterwards.
// Reading the form first makes the copy hold what the cells show now.
void Tform_AW::CopyElement(TStringGrid *grid)
{
    ClearCopyBuffers();
    ReadFromFormIntoWorkData();
    const int i = PopupUser.Row - 1;
    auto in = [i](const auto &list) { return i >= 0 && i < static_cast<int>(list.size()); };
    // Keeps a negative index from turning into a huge unsigned one. The value is used only after
    // the range check has passed.
    const auto at = static_cast<std::size_t>(std::max(i, 0));
    switch (TableKind(*this, grid)) {
    case TAWTable::Area:
        if (in(WorkData.AreaElements))
            AreaCopyBuffer = WorkData.AreaElements[at];
        break;
    case TAWTable::Line:
        if (in(WorkData.LineElements))
            LineCopyBuffer = WorkData.LineElements[at];
        break;
    case TAWTable::Point:
        if (in(WorkData.PointElements))
            PointCopyBuffer = WorkData.PointElements[at];
        break;
    }
}

// Overwrites the clicked row with the buffer of the same kind and gives it the passed host, so a
// copy from one wall can replace an element on another.
void Tform_AW::ReplaceElement(TStringGrid *grid, int host)
{
    SONITUS_ASSERT(host >= AW_EXTERNAL && host <= AW_FLANK_3);
    // A row copied from another table leaves this table's buffer empty: nothing to put in.
    if (!CopyValid(TableKind(*this, grid)))
        return;
    ReadFromFormIntoWorkData();
    const int i = PopupUser.Row - 1;
    auto replace = [i, host](auto &list, auto copy) {
        if (i < 0 || i >= static_cast<int>(list.size()))
            return false;
        copy.Pos = HostText(host);
        list[static_cast<std::size_t>(i)] = copy;
        return true;
    };
    switch (TableKind(*this, grid)) {
    case TAWTable::Area:
        if (replace(WorkData.AreaElements, AreaCopyBuffer))
            FillAreaElements(WorkData);
        break;
    case TAWTable::Line:
        if (replace(WorkData.LineElements, LineCopyBuffer))
            FillLineElements(WorkData);
        break;
    case TAWTable::Point:
        if (replace(WorkData.PointElements, PointCopyBuffer))
            FillPointElements(WorkData);
        break;
    }
    SetModified();
}

// Returns true only when a different colour was stored, so callers can tell a change from a
// cancel. The colour is kept as a decimal number in the column right of the swatch: column 9 for
// areas and lines, 8 for points.
bool Tform_AW::SetElementColour(TStringGrid *grid, int row)
{
    const int swatch = SwatchColumn(TableKind(*this, grid));
    if (row < 1 || row >= grid->RowCount)
        return false;
    const std::string before = grid->Cells[swatch + 1][row];
    TColorDialog dialog(this);
    // Colour text that is no integer opens the dialog on white.
    dialog.Color = TextToIntDef(before, clWhite);
    if (!dialog.Execute() || std::to_string(dialog.Color) == before)
        return false;
    grid->Cells[swatch + 1][row] = std::to_string(dialog.Color);
    grid->Cells[swatch][row] = "";
    return true;
}

// The table kind must be tested before the write: column 10 holds the alpha for areas but the host
// for lines. The check mark gives the present state, so a checked item writes "1.0", an unchecked
// one "0.5", and the mark then flips.
void Tform_AW::SetElementAlpha(TStringGrid *grid)
{
    TMenuItem *mi = ElementMenuItem("mi_SetAlpha");
    if (TableKind(*this, grid) != TAWTable::Area || PopupUser.Row < 1 || PopupUser.Row >= grid->RowCount)
        return;
    grid->Cells[10][PopupUser.Row] = mi->Checked ? "1.0" : "0.5";
    mi->Checked = !mi->Checked;
}

// Common end of the list commands. The selection goes back to the first column of row 1, because
// the row selected before may be gone. The geometry and the colour panels are refreshed even when
// nothing changed.
void Tform_AW::AfterListCommand(TStringGrid *grid, bool changed)
{
    TGridRect r;
    r.Left = r.Right = 0;
    r.Top = r.Bottom = 1;
    grid->Selection = r;
    if (changed)
        SetModified();
    ElementGeometryChanged();
    UpdateColourColumnPanels();
}

// Takes the data from cells to view in a fixed order: cells into WorkData's lists, lists into
// numbers, numbers into the view. Converting before all three tables are read would show the view
// old values.
void Tform_AW::ElementGeometryChanged()
{
    for (TStringGrid *g : {grid_AW_SubElements_Area, grid_AW_SubElements_Line, grid_AW_SubElements_Point})
        g->Invalidate();
    // The view draws the working copy's elements as the tables hold them now.
    ReadAreaElements(WorkData);
    ReadLineElements(WorkData);
    ReadPointElements(WorkData);
    WorkData.ConvertElements();
    UpdateViewGeometry();
}

void Tform_AW::UpdateColourColumnPanels()
{
    auto show = [this](const char *name, bool visible) { ControlNamed<TPanel>(name)->Visible = visible; };
    // RowCount includes the header row, so 7 stands for up to six area elements and 4 for up to
    // three lines or points.
    show("panel_ColArea", grid_AW_SubElements_Area->RowCount <= 7);
    show("panel_ColLine", grid_AW_SubElements_Line->RowCount <= 4);
    show("panel_ColPoint", grid_AW_SubElements_Point->RowCount <= 4);
}

// One handler for all three tables. A right click sets up the menu and opens it; another button
// selects the row, opens the colour dialog on the swatch, or offers the shift bar on the two
// offset columns.
void Tform_AW::grid_AW_SubElements_MouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    ShowAreaElementNote(false);
    for (TStringGrid *g : {grid_AW_SubElements_Area, grid_AW_SubElements_Line, grid_AW_SubElements_Point})
        g->Invalidate();
    HideElementShift();
    int col = -1, row = -1;
    grid->MouseToCell(X, Y, col, row);
    // A click beside the cells only drops the selection, but a right click there goes on, so that
    // the menu can still insert into an empty table.
    if ((row < 0 || col < 0) && Button != mbRight) {
        SelectedAreaRow = SelectedLineRow = SelectedPointRow = 0;
        return;
    }
    const TAWTable kind = TableKind(*this, grid);
    // The header row is never an element. The note and the editor are dealt with here only while
    // the table is empty.
    if (row == 0) {
        if (Button != mbRight && ElementCount(grid) == 0) {
            TableHasElements(grid);
            grid->HideEditor();
        }
        return;
    }
    const bool hit = row >= 1 && col >= 0;
    SelectedAreaRow = SelectedLineRow = SelectedPointRow = 0;
    const bool foreign = IsForeignElement(grid, row, col);
    const bool hasElements = ElementCount(grid) > 0;
    if (Button == mbRight) {
        PopupUser = {};
        ClearGridSelection(grid);
        TMenuItem *alpha = ElementMenuItem("mi_SetAlpha");
        alpha->Visible = false;
        // Everything that needs an existing element starts disabled and is enabled below only for
        // a row that belongs to this page's host.
        for (const char *name :
             {"mi_SetColor", "mi_Delete_Element", "mi_Copy_Element", "mi_Replace_Element", "mi_Delete_Table"})
            ElementMenuItem(name)->Enabled = false;
        if (hasElements && !foreign) {
            if (hit && row < grid->RowCount) {
                for (const char *name : {"mi_SetColor", "mi_Delete_Element", "mi_Copy_Element"})
                    ElementMenuItem(name)->Enabled = true;
                ElementMenuItem("mi_Replace_Element")->Enabled = CopyValid(kind);
                alpha->Visible = kind == TAWTable::Area;
            }
            // Deleting the table removes the elements of all hosts, so it is offered only on the
            // external wall's own page.
            if (pgctrl_AW->ActivePage.Get() == ts_AW)
                ElementMenuItem("mi_Delete_Table")->Enabled = true;
        }
        if (kind == TAWTable::Area && hasElements && hit && row < grid->RowCount)
            alpha->Checked = !foreign && CellValue(grid, 10, row) < 0.9L;
        ElementMenuItem("mi_HeaderExample")->Caption = GetLngText(ExampleHeaderKey(kind));
        for (int n = 1; n <= ExampleCount(kind); ++n)
            ElementMenuItem(ExampleItemName(n))->Caption = GetLngText(ExampleKey(kind, n));
        // Must be set before Popup: the popup handler reads the grid to choose the examples, and
        // the commands later use the grid and the row.
        PopupUser = {grid, row, col};
        const QPoint at = grid->viewport()->mapToGlobal(QPoint(X, Y));
        PopupSubElements->Popup(at.x(), at.y());
        return;
    }
    if (!TableHasElements(grid) || foreign) {
        grid->HideEditor();
        return;
    }
    // The limits come from the host of the clicked row, read from the row itself.
    long double hostX = 0, hostY = 0;
    GetHostExtent(GetRowHost(grid, row), hostX, hostY);
    const int swatch = SwatchColumn(kind);
    if (col == swatch && SetElementColour(grid, row))
        SetModified();
    (kind == TAWTable::Area ? SelectedAreaRow : kind == TAWTable::Line ? SelectedLineRow : SelectedPointRow) = row;
    // 0.3 m stands in for the sizes that are not typed, as in the cell rules: a line's height and
    // both sides of a point.
    long double height = 0.3L, length = 0.3L;
    bool opens = true;
    if (kind == TAWTable::Area) {
        height = CellValue(grid, 4, row);
        length = CellValue(grid, 3, row);
        opens = height * length > 0;
    } else if (kind == TAWTable::Line) {
        length = CellValue(grid, 3, row);
        opens = length > 0;
    }
    // An element larger than its host (the room shrank after it was typed) gets no bar.
    if (col == 1 && height > hostY)
        opens = false;
    if (col == 2 && length > hostX)
        opens = false;
    // Column 1 is the offset upwards and is limited by height, column 2 the offset sideways and
    // limited by length. In a host 2.5 m high, an element 1 m high gets a bar from 0 to 150, in
    // centimetres.
    if (opens && (col == 1 || col == 2)) {
        const int range = col == 1 ? ShiftBarRange(hostY, height) : ShiftBarRange(hostX, length);
        const long double pos = CellValue(grid, col, row);
        const TRect cell = grid->CellRect(col, row);
        ShiftUser = {grid, row, col};
        panel_Shift->Top = grid->Top + cell.Top + 20;
        // Centres the panel on the cell: a panel 120 wide over a column 60 wide starts 30 left of
        // it.
        panel_Shift->Left = grid->Left + cell.Left - (panel_Shift->Width - grid->ColWidths[col]) / 2;
        // Too close to the bottom, the bar of a point opens above its cell, pointing down.
        const bool flipped = kind == TAWTable::Point && panel_Shift->Top > panel_AWElements_right->Height - 30;
        if (flipped)
            panel_Shift->Top = grid->Top + cell.Top - 30;
        FlipElementShift(flipped);
        panel_Shift->Visible = true;
        panel_Shift->BringToFront();
        sb_Shift->Max = range;
        // The small addition keeps a product just under a whole number from being cut down by one,
        // so 1.85 m gives position 185 and not 184. A change event at this point would rewrite the
        // cell and mark the form as modified.
        SetScrollPosSilently(sb_Shift, static_cast<int>(pos * 100 + 1e-9L));
    } else {
        ShiftUser = {};
    }
    ElementGeometryChanged();
}

// Writes the bar's centimetres back as metres with two decimals, so 185 becomes 1.85, and updates
// the view at each step. Without a cell chosen for shifting, it does nothing.
void Tform_AW::sb_ShiftChange(TObject *)
{
    if (!ShiftUser.Grid)
        return;
    const long double value = sb_Shift->Position / 100.0L;
    ShiftUser.Grid->Cells[ShiftUser.Col][ShiftUser.Row] = FormatFixed(value, 5, 2);
    ElementGeometryChanged();
    SetModified();
}
