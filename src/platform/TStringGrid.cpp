/*
 * Shows a scrollable grid of text cells with fixed rows and columns, one current cell and one
 * editor placed over it. Texts sit in a sparse map, widths and heights in vectors as long as the
 * counts. Mouse and keys move the cell through MoveCurrent, which asks OnSelectCell before it
 * changes anything. The scroll position is a row and a column number; ColLeft and RowTop turn it
 * into pixels for painting, hit tests and the editor. Changes of size or count call
 * UpdateScrollBars, and scrolling by code or by the bars meets in SetTopLeft.
 */
#include "platform/TStringGrid.h"

#include "platform/Application.h"
#include "platform/InputText.h"
#include "platform/Keys.h"
#include "platform/TCanvas.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace {
// The cell editor: Enter, Escape and the vertical keys belong to the grid.
class TInplaceEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
};
} // namespace

TStringGrid::TStringGrid(TComponent *AOwner)
    : QAbstractScrollArea(nullptr), TControl(AOwner, this),
      Cells([this](int c, int r) { return GetCell(c, r); },
            [this](int c, int r, const std::string &v) { SetCell(c, r, v); }),
      ColCount([this] { return FColCount; }, [this](const int &n) { SetColCount(n); }),
      RowCount([this] { return FRowCount; }, [this](const int &n) { SetRowCount(n); }),
      FixedCols([this] { return FFixedCols; },
                [this](const int &n) {
                    // At least one column stays movable: with 5 columns, a request for 9 fixed
                    // ones gives 4.
                    FFixedCols = std::clamp(n, 0, FColCount - 1);
                    Initialize();
                }),
      FixedRows([this] { return FFixedRows; },
                [this](const int &n) {
                    FFixedRows = std::clamp(n, 0, FRowCount - 1);
                    Initialize();
                }),
      DefaultColWidth([this] { return FDefaultColWidth; },
                      [this](const int &w) {
                          FDefaultColWidth = w;
                          // A new default also overwrites widths that were set column by column.
                          std::fill(FColWidths.begin(), FColWidths.end(), w);
                          UpdateScrollBars();
                      }),
      DefaultRowHeight([this] { return FDefaultRowHeight; },
                       [this](const int &h) {
                           FDefaultRowHeight = h;
                           std::fill(FRowHeights.begin(), FRowHeights.end(), h);
                           UpdateScrollBars();
                       }),
      GridLineWidth([this] { return FGridLineWidth; },
                    [this](const int &w) {
                        FGridLineWidth = std::max(0, w);
                        update();
                    }),
      ColWidths([this](int c) { return ColWidth(c); },
                [this](int c, const int &w) {
                    if (c >= 0 && c < FColCount) {
                        // Width 0 hides a column: ColLeft gives it no room, and painting and
                        // MouseToCell pass over it.
                        FColWidths[c] = std::max(0, w);
                        UpdateScrollBars();
                        // The current cell may lie right of the changed column, so an open editor
                        // has to move along with it.
                        PlaceEditor();
                    }
                }),
      RowHeights([this](int r) { return RowHeight(r); },
                 [this](int r, const int &h) {
                     if (r >= 0 && r < FRowCount) {
                         FRowHeights[r] = std::max(0, h);
                         UpdateScrollBars();
                         PlaceEditor();
                     }
                 }),
      Col([this] { return FCol; },
          [this](const int &c) {
              // Assigning the present column asks no handler and fires no click.
              if (c != FCol)
                  FocusCell(c, FRow);
          }),
      Row([this] { return FRow; },
          [this](const int &r) {
              if (r != FRow)
                  FocusCell(FCol, r);
          }),
      TopRow([this] { return FTopRow; }, [this](const int &r) { SetTopLeft(r, FLeftCol); }),
      LeftCol([this] { return FLeftCol; }, [this](const int &c) { SetTopLeft(FTopRow, c); }),
      Selection([this] { return FSelection; }, [this](const TGridRect &r) { SetSelection(r); }),
      Options([this] { return FOptions; },
              [this](const TGridOptions &o) {
                  FOptions = o;
                  // The new options may forbid editing, and an editor already open must not
                  // outlast that.
                  if (!CanEditCell())
                      HideEditor();
                  update();
              }),
      EditorMode([this] { return !FEditor->isHidden(); }, [this](const bool &v) { v ? ShowEditor() : HideEditor(); }),
      DefaultDrawing([this] { return FDefaultDrawing; },
                     [this](const bool &v) {
                         FDefaultDrawing = v;
                         update();
                     }),
      FixedColor([this] { return FFixedColor; },
                 [this](const TColor &c) {
                     FFixedColor = c;
                     update();
                 }),
      ScrollBars([this] { return FScrollBars; },
                 [this](const TScrollStyle &s) {
                     FScrollBars = s;
                     UpdateScrollBars();
                 }),
      VisibleColCount([this] { return FullyVisibleCols(); }), VisibleRowCount([this] { return FullyVisibleRows(); }),
      FEditor(new TInplaceEdit(viewport())), FIdleCanvas(new TCanvas(nullptr, Font))
{
    // Outside a paint FCanvas points to a canvas without a painter, so it is not null between
    // paints; paintEvent swaps in the real one.
    FCanvas = FIdleCanvas.get();
    FOptions << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine << goRangeSelect;
    // ColWidth and RowHeight check an index against the counts, not the vectors, so both vectors
    // must be filled before UpdateScrollBars reads them.
    FColWidths.assign(FColCount, FDefaultColWidth);
    FRowHeights.assign(FRowCount, FDefaultRowHeight);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusProxy(this);
    FEditor->setFrame(false);
    FEditor->setValidator(NewControlCharacterFilter(FEditor));
    FEditor->hide();
    Watch(FEditor);
    Watch(viewport());
    // textEdited comes from typing and not from setText, so loading a text into the editor does
    // not write it back to the cell.
    Connect(FEditor, &QLineEdit::textEdited, [this](const QString &t) { SetEditText(FCol, FRow, t.toStdString()); });
    Connect(horizontalScrollBar(), &QScrollBar::valueChanged, [this](int v) { SetTopLeft(FTopRow, v); });
    Connect(verticalScrollBar(), &QScrollBar::valueChanged, [this](int v) { SetTopLeft(v, FLeftCol); });
    UpdateScrollBars();
}

TStringGrid::~TStringGrid() { FCanvas = nullptr; }

// New fixed counts put the top-left corner, the current cell and the selection on the
// first non-fixed cell.
void TStringGrid::Initialize()
{
    // The editor belongs to the current cell, so it closes before FCol and FRow change.
    HideEditor();
    FLeftCol = FCol = FFixedCols;
    FTopRow = FRow = FFixedRows;
    FSelection = {FCol, FRow, FCol, FRow};
    UpdateScrollBars();
    viewport()->update();
}

std::string TStringGrid::GetCell(int c, int r) const
{
    if (c < 0 || r < 0 || c >= FColCount || r >= FRowCount)
        return std::string();
    const auto it = FCells.find({c, r});
    return it == FCells.end() ? std::string() : it->second;
}

void TStringGrid::SetCell(int c, int r, const std::string &v)
{
    // There is no upper limit here: a text beyond the counts is stored, but GetCell returns an
    // empty one until the grid grows to reach it.
    if (c < 0 || r < 0)
        return;
    // An empty text removes the entry, so the map holds filled cells only and a missing key means
    // an empty cell.
    if (v.empty())
        FCells.erase({c, r});
    else
        FCells[{c, r}] = v;
    // Code that writes the current cell refreshes the open editor. A text that came from the
    // editor is not sent back, since setText would move the caret to the end while the user types.
    if (!FStoringEdit && c == FCol && r == FRow && EditorMode) {
        const QSignalBlocker block(FEditor);
        FEditor->setText(QString::fromStdString(v));
    }
    viewport()->update();
}

void TStringGrid::SetEditText(int ACol, int ARow, const std::string &Value)
{
    // Taken before the cell is overwritten. It is the text before this one edit, so each keystroke
    // replaces it.
    FTextBeforeEdit = Cells[ACol][ARow];
    FStoringEdit = true;
    SetCell(ACol, ARow, Value);
    FStoringEdit = false;
    // The cell already holds the new text when the handler runs.
    FireEvent(OnSetEditText, ACol, ARow, Value);
}

void TStringGrid::SetColCount(int n)
{
    n = std::max(n, 1);
    FColCount = n;
    FColWidths.resize(n, FDefaultColWidth);
    // Texts of removed columns are dropped for good: going from 5 columns to 3 and back leaves
    // columns 3 and 4 empty.
    std::erase_if(FCells, [n](const auto &e) { return e.first.first >= n; });
    // The fixed count shrinks first because it is the lower bound for FLeftCol below, and
    // std::clamp needs a lower bound no greater than the upper. Going from 5 columns with 2 fixed
    // to 2 columns leaves 1 fixed column and FLeftCol at 1.
    FFixedCols = std::min(FFixedCols, n - 1 < 0 ? 0 : n - 1);
    FCol = std::min(FCol, n - 1);
    FLeftCol = std::clamp(FLeftCol, FFixedCols, n - 1);
    UpdateScrollBars();
    viewport()->update();
}

void TStringGrid::SetRowCount(int n)
{
    n = std::max(n, 1);
    FRowCount = n;
    FRowHeights.resize(n, FDefaultRowHeight);
    std::erase_if(FCells, [n](const auto &e) { return e.first.second >= n; });
    // The same order as in SetColCount: the fixed rows bound FTopRow.
    FFixedRows = std::min(FFixedRows, n - 1 < 0 ? 0 : n - 1);
    FRow = std::min(FRow, n - 1);
    FTopRow = std::clamp(FTopRow, FFixedRows, n - 1);
    UpdateScrollBars();
    viewport()->update();
}

// The client area from our own geometry: a hidden grid (hidden forms, reports) has not laid
// out its viewport yet.
int TStringGrid::ClientW() const
{
    const QScrollBar *bar = verticalScrollBar();
    // An as-needed bar counts as shown when its range is not empty; UpdateScrollBars gives a bar
    // that is not needed an empty range.
    const bool shown = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                       (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
    return contentsRect().width() - (shown ? bar->sizeHint().width() : 0);
}

int TStringGrid::ClientH() const
{
    const QScrollBar *bar = horizontalScrollBar();
    const bool shown = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                       (horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
    return contentsRect().height() - (shown ? bar->sizeHint().height() : 0);
}

int TStringGrid::ColWidth(int c) const { return c >= 0 && c < FColCount ? FColWidths[c] : 0; }
int TStringGrid::RowHeight(int r) const { return r >= 0 && r < FRowCount ? FRowHeights[r] : 0; }

// Left edge of a column in client coordinates; -1 when scrolled out of view.
int TStringGrid::ColLeft(int c) const
{
    // Fixed columns are never scrolled away; of the others, those before FLeftCol are.
    if (c < 0 || c >= FColCount || (c >= FFixedCols && c < FLeftCol))
        return -1;
    int x = 0;
    // The fixed columns come first, then the columns from FLeftCol on; those between are skipped.
    // With 1 fixed column, all widths 64, lines of 1 and FLeftCol 3, column 4 starts at 65 + 65 =
    // 130.
    for (int i = 0; i < FFixedCols && i < c; ++i)
        x += ColWidth(i) ? ColWidth(i) + FGridLineWidth : 0;
    for (int i = FLeftCol; i < c; ++i)
        x += ColWidth(i) ? ColWidth(i) + FGridLineWidth : 0;
    return x;
}

int TStringGrid::RowTop(int r) const
{
    // The same rule as in ColLeft, with FTopRow as the first scrolled row.
    if (r < 0 || r >= FRowCount || (r >= FFixedRows && r < FTopRow))
        return -1;
    int y = 0;
    for (int i = 0; i < FFixedRows && i < r; ++i)
        y += RowHeight(i) ? RowHeight(i) + FGridLineWidth : 0;
    for (int i = FTopRow; i < r; ++i)
        y += RowHeight(i) ? RowHeight(i) + FGridLineWidth : 0;
    return y;
}

int TStringGrid::FullyVisibleCols() const
{
    // Counts the scrolled columns only, not the fixed ones, and stops at the first whose right
    // edge passes the client area.
    int n = 0;
    for (int c = FLeftCol; c < FColCount; ++c, ++n)
        if (ColLeft(c) + ColWidth(c) > ClientW())
            break;
    return n;
}

int TStringGrid::FullyVisibleRows() const
{
    int n = 0;
    for (int r = FTopRow; r < FRowCount; ++r, ++n)
        if (RowTop(r) + RowHeight(r) > ClientH())
            break;
    return n;
}

TRect TStringGrid::CellRect(int ACol, int ARow) const
{
    const int x = ColLeft(ACol), y = RowTop(ARow);
    if (x < 0 || y < 0)
        return TRect{};
    return Rect(x, y, x + ColWidth(ACol), y + RowHeight(ARow));
}

void TStringGrid::MouseToCell(int X, int Y, int &ACol, int &ARow) const
{
    // The axes are searched apart: a point below the last row still gives its column, with ARow
    // left at -1.
    ACol = ARow = -1;
    for (int c = 0; c < FColCount; ++c) {
        const int x = ColLeft(c);
        // The grid line after a cell belongs to that cell, so a click on a line between cells
        // still finds one.
        if (x >= 0 && ColWidth(c) > 0 && X >= x && X < x + ColWidth(c) + FGridLineWidth)
            ACol = c;
    }
    for (int r = 0; r < FRowCount; ++r) {
        const int y = RowTop(r);
        if (y >= 0 && RowHeight(r) > 0 && Y >= y && Y < y + RowHeight(r) + FGridLineWidth)
            ARow = r;
    }
}

bool TStringGrid::FocusCell(int c, int r)
{
    // A refused move fires no click. The mouse path calls MoveCurrent directly instead, because
    // its click waits for the button's release.
    if (!MoveCurrent(c, r))
        return false;
    Click();
    return true;
}

bool TStringGrid::MoveCurrent(int c, int r)
{
    // Fixed cells and cells outside the grid are refused without asking the handler.
    if (c < FFixedCols || r < FFixedRows || c >= FColCount || r >= FRowCount)
        return false;
    bool canSelect = true;
    // Nothing has changed yet: the handler still reads the old Col and Row, and a refusal leaves
    // selection, scroll position and open editor as they were.
    FireEvent(OnSelectCell, c, r, canSelect);
    if (!canSelect)
        return false;
    HideEditor();
    FCol = c;
    FRow = r;
    FSelection = {c, r, c, r};
    ScrollIntoView();
    viewport()->update();
    // Opened after the scrolling, so that the editor is placed where the cell ends up.
    if (FOptions.Contains(goAlwaysShowEditor))
        ShowEditor();
    return true;
}

void TStringGrid::SetSelection(const TGridRect &r)
{
    FSelection = r;
    // The current cell goes to the bottom right corner of the selection, without OnSelectCell or a
    // click. A negative Left or Top leaves the current cell where it is.
    if (r.Left >= 0 && r.Top >= 0 && (r.Right != FCol || r.Bottom != FRow)) {
        HideEditor();
        FCol = std::clamp(r.Right, FFixedCols, FColCount - 1);
        FRow = std::clamp(r.Bottom, FFixedRows, FRowCount - 1);
        ScrollIntoView();
    }
    viewport()->update();
}

void TStringGrid::ScrollIntoView()
{
    int left = FLeftCol, top = FTopRow;
    // A cell before the view becomes the first one shown; for a cell behind it the loops below
    // scroll only as far as needed.
    if (FCol < left)
        left = FCol;
    if (FRow < top)
        top = FRow;
    // Tests a possible first column while FLeftCol still holds the old one, so it cannot use
    // ColLeft, which reads FLeftCol.
    auto colVisible = [&](int l) {
        int x = 0;
        for (int i = 0; i < FFixedCols; ++i)
            x += ColWidth(i) ? ColWidth(i) + FGridLineWidth : 0;
        for (int i = l; i < FCol; ++i)
            x += ColWidth(i) ? ColWidth(i) + FGridLineWidth : 0;
        return x + ColWidth(FCol) <= ClientW();
    };
    auto rowVisible = [&](int t) {
        int y = 0;
        for (int i = 0; i < FFixedRows; ++i)
            y += RowHeight(i) ? RowHeight(i) + FGridLineWidth : 0;
        for (int i = t; i < FRow; ++i)
            y += RowHeight(i) ? RowHeight(i) + FGridLineWidth : 0;
        return y + RowHeight(FRow) <= ClientH();
    };
    // With a client width of 200, 1 fixed column, widths of 64 and lines of 1, column 4 would end
    // at 324 from first column 1, at 259 from 2 and at 194 from 3, so the view starts at 3. The
    // loop also ends at the current column itself when that is wider than the view.
    while (left < FCol && !colVisible(left))
        ++left;
    while (top < FRow && !rowVisible(top))
        ++top;
    SetTopLeft(top, left);
}

void TStringGrid::SetTopLeft(int top, int left)
{
    top = std::clamp(top, FFixedRows, std::max(FFixedRows, FRowCount - 1));
    left = std::clamp(left, FFixedCols, std::max(FFixedCols, FColCount - 1));
    // Without a change there is no event and no relayout.
    if (top == FTopRow && left == FLeftCol)
        return;
    // Stored before the calls below, since UpdateScrollBars copies both into the bars and
    // PlaceEditor measures from them.
    FTopRow = top;
    FLeftCol = left;
    UpdateScrollBars();
    PlaceEditor();
    viewport()->update();
    Fire(OnTopLeftChanged);
}

void TStringGrid::UpdateScrollBars()
{
    const bool h = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    const bool v = FScrollBars == ssVertical || FScrollBars == ssBoth;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    int x = 0, y = 0;
    for (int c = 0; c < FColCount; ++c)
        x += ColWidth(c) + FGridLineWidth;
    for (int r = 0; r < FRowCount; ++r)
        y += RowHeight(r) + FGridLineWidth;
    // Decided from the whole contents area, not from the bars' last state: one bar may take
    // the room that makes the other needed, never the other way round.
    const int width = contentsRect().width(), height = contentsRect().height();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool needH = h && x > width, needV = v && y > height;
    // The first guess for the vertical bar decides the horizontal one, which then settles the
    // vertical one. In an area of 300 by 200 with bars 16 thick, contents of 290 by 210 need the
    // vertical bar; 290 exceeds the 284 left, so the horizontal bar comes too.
    needH = h && x > width - (needV ? barWidth : 0);
    needV = v && y > height - (needH ? barHeight : 0);
    {
        // Setting a range can move a bar's value; its signal would call SetTopLeft while the bars
        // are half updated.
        const QSignalBlocker bh(horizontalScrollBar()), bv(verticalScrollBar());
        // The bars count columns and rows, not pixels, and start at the first non-fixed one. An
        // empty range makes Qt hide an as-needed bar.
        horizontalScrollBar()->setRange(FFixedCols, needH ? FColCount - 1 : FFixedCols);
        verticalScrollBar()->setRange(FFixedRows, needV ? FRowCount - 1 : FFixedRows);
        horizontalScrollBar()->setValue(FLeftCol);
        verticalScrollBar()->setValue(FTopRow);
    }
    // With the bars' signals blocked the scroll area did not see the new ranges: it shows or
    // hides its bars now.
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layout);
}

bool TStringGrid::CanEditCell() const
{
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FCol >= FFixedCols &&
           FRow >= FFixedRows && FCol < FColCount && FRow < FRowCount;
}

void TStringGrid::ShowEditor()
{
    if (!CanEditCell() || EditorMode)
        return;
    std::string mask;
    FireEvent(OnGetEditMask, FCol, FRow, mask);
    std::string value = GetCell(FCol, FRow);
    // The handler may show another text in the editor than the cell holds; the cell itself changes
    // only when the text is edited.
    FireEvent(OnGetEditText, FCol, FRow, value);
    {
        const QSignalBlocker block(FEditor);
        FEditor->setText(QString::fromStdString(value));
    }
    FEditor->setFont(font());
    PlaceEditor();
    // Shown first, because a hidden widget cannot take the focus.
    FEditor->show();
    FEditor->setFocus();
    FEditor->selectAll();
}

void TStringGrid::HideEditor()
{
    if (FEditor->isHidden())
        return;
    // The grid takes the focus first, so that it never passes to the next control.
    if (FEditor->hasFocus())
        setFocus();
    FEditor->hide();
}

void TStringGrid::PlaceEditor()
{
    const TRect r = CellRect(FCol, FRow);
    FEditor->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

bool TStringGrid::MoveBy(int dc, int dr)
{
    // At an edge the target is the current cell itself, and FocusCell still runs for it, with its
    // handlers.
    return FocusCell(std::clamp(FCol + dc, FFixedCols, FColCount - 1),
                     std::clamp(FRow + dr, FFixedRows, FRowCount - 1));
}

bool TStringGrid::HandleEvent(QObject *watched, QEvent *event)
{
    if (watched == viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // The grid moves its current cell first; OnMouseDown then sees the new cell.
        auto *m = static_cast<QMouseEvent *>(event);
        const QPoint p = m->position().toPoint();
        setFocus(Qt::MouseFocusReason);
        int c, r;
        MouseToCell(p.x(), p.y(), c, r);
        // Cleared at each press, so that a release after a refused move or another button does not
        // count as a click.
        FSelecting = false;
        // The -1 that MouseToCell gives outside the cells fails this test too, since the fixed
        // counts are never negative.
        if (m->button() == Qt::LeftButton && c >= FFixedCols && r >= FFixedRows) {
            if (c == FCol && r == FRow && CanEditCell() &&
                (event->type() == QEvent::MouseButtonDblClick || HasSelection()))
                ShowEditor();
            else
                FSelecting = MoveCurrent(c, r);
        }
        if (event->type() == QEvent::MouseButtonDblClick)
            Fire(OnDblClick);
        else
            FireEvent(OnMouseDown,
                      m->button() == Qt::RightButton    ? mbRight
                      : m->button() == Qt::MiddleButton ? mbMiddle
                                                        : mbLeft,
                      TShiftState(0), p.x(), p.y());
        return true;
    }
    if (watched == viewport() && event->type() == QEvent::MouseButtonRelease && FSelecting) {
        // A left click that moved the current cell is the grid's click.
        FSelecting = false;
        auto *m = static_cast<QMouseEvent *>(event);
        FireEvent(OnMouseUp, mbLeft, TShiftState(0), m->position().toPoint().x(), m->position().toPoint().y());
        Click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool inEditor = watched == FEditor;
        // Enter goes to OnKeyPress first; then it opens or closes the editor, unless the
        // handler moved the current cell.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !FOptions.Contains(goAlwaysShowEditor)) {
            // Remembered to see afterwards whether a handler moved the current cell.
            const int c = FCol, r = FRow;
            TKeyChar key = 13;
            TKeyCode code = VK_RETURN;
            FireEvent(OnKeyDown, code, TShiftState(0));
            if (code)
                KeyPress(key);
            // The editor is left alone when the key is no longer 13 or the cell has moved, as the
            // handler has then used Enter for itself.
            if (key == 13 && c == FCol && r == FRow)
                EditorMode ? HideEditor() : ShowEditor();
            return true;
        }
        // Escape only closes the editor: the text typed so far stays, because SetEditText has
        // stored it at each edit.
        if (inEditor && k->key() == Qt::Key_Escape) {
            HideEditor();
            return true;
        }
        const bool vertical = k->key() == Qt::Key_Up || k->key() == Qt::Key_Down;
        const bool tab = k->key() == Qt::Key_Tab && FOptions.Contains(goTabs);
        if (inEditor && (vertical || tab)) {
            // The editor keeps left and right for its caret; these keys move the cell.
            TKeyCode code = KeyCodeOf(*k);
            // A handler that sets the code to 0 keeps the cell where it is. Otherwise the move
            // closes the editor through MoveCurrent.
            FireEvent(OnKeyDown, code, ShiftStateOf(k->modifiers()));
            if (code)
                MoveBy(tab ? 1 : 0, k->key() == Qt::Key_Up ? -1 : k->key() == Qt::Key_Down ? 1 : 0);
            return true;
        }
    }
    return false;
}

void TStringGrid::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Left: MoveBy(-1, 0); return;
    case Qt::Key_Right: MoveBy(1, 0); return;
    case Qt::Key_Up: MoveBy(0, -1); return;
    case Qt::Key_Down: MoveBy(0, 1); return;
    case Qt::Key_Home: FocusCell(FFixedCols, FRow); return;
    case Qt::Key_End: FocusCell(FColCount - 1, FRow); return;
    // At least one row, so that the key still moves when not even one row fits the view.
    case Qt::Key_PageUp: MoveBy(0, -std::max(1, FullyVisibleRows())); return;
    case Qt::Key_PageDown: MoveBy(0, std::max(1, FullyVisibleRows())); return;
    case Qt::Key_F2: ShowEditor(); return;
    case Qt::Key_Tab:
        if (FOptions.Contains(goTabs)) {
            MoveBy(1, 0);
            return;
        }
        break;
    default: break;
    }
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint() && CanEditCell()) {
        // A typed character opens the editor with that character as the new text.
        ShowEditor();
        if (EditorMode) {
            // setText does not raise textEdited, so the new text is stored in the cell by the
            // direct call that follows.
            FEditor->setText(t);
            SetEditText(FCol, FRow, t.toStdString());
        }
        return;
    }
    // Keys the grid has no use for are passed on to the parent widget.
    e->ignore();
}

void TStringGrid::mousePressEvent(QMouseEvent *e) { e->accept(); }
void TStringGrid::mouseDoubleClickEvent(QMouseEvent *e) { e->accept(); }

void TStringGrid::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollBars();
}

void TStringGrid::DrawCell(TCanvas &canvas, int c, int r, const TRect &rect)
{
    const bool fixed = c < FFixedCols || r < FFixedRows;
    // Fixed cells never count as selected, even inside the range, and a negative Left means no
    // selection at all.
    const bool inSelection = !fixed && FSelection.Left >= 0 && c >= FSelection.Left && c <= FSelection.Right &&
                             r >= FSelection.Top && r <= FSelection.Bottom;
    const bool focused = c == FCol && r == FRow && hasFocus();
    TGridDrawState state = 0;
    if (fixed)
        state |= gdFixed;
    if (inSelection)
        state |= gdSelected;
    if (focused)
        state |= gdFocused;
    // The focused cell keeps the normal colours within a selection, unless one of the two options
    // asks for the highlight.
    const bool highlight =
        inSelection && (!focused || FOptions.Contains(goDrawFocusSelected) || FOptions.Contains(goRowSelect));
    // One canvas serves all cells, so font and brush are set anew for each; otherwise a handler's
    // changes would carry over to the next cell.
    canvas.Font->Assign(*Font);
    canvas.Brush->Style = bsSolid;
    canvas.Brush->Color = fixed ? FFixedColor : highlight ? clHighlight : Color;
    if (highlight)
        canvas.Font->Color = clHighlightText;
    // OnDrawCell fires either way: with default drawing it paints over the finished cell, without
    // it the handler does all the drawing.
    if (FDefaultDrawing) {
        canvas.FillRect(rect);
        canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, GetCell(c, r));
    }
    FireEvent(OnDrawCell, c, r, rect, state);
}

void TStringGrid::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    TCanvas canvas(&p, Font);
    // Set for the length of this paint, so that code drawing through FCanvas in a cell handler
    // reaches this painter.
    FCanvas = &canvas;
    p.fillRect(viewport()->rect(), ColorToQColor(Color));
    auto forVisibleCells = [&](auto &&paintCell) {
        for (int r = 0; r < FRowCount; ++r) {
            const int y = RowTop(r);
            // Only the top edge is compared with the height, so a row that is cut off at the
            // bottom is still painted.
            if (y < 0 || RowHeight(r) == 0 || y > ClientH())
                continue;
            for (int c = 0; c < FColCount; ++c) {
                const int x = ColLeft(c);
                if (x >= 0 && ColWidth(c) > 0 && x <= ClientW())
                    paintCell(c, r, CellRect(c, r));
            }
        }
    };
    // The lines go first, so that whatever a cell handler paints over them stays.
    if (FGridLineWidth > 0)
        forVisibleCells([&](int c, int r, const TRect &rect) {
            const bool fixed = c < FFixedCols || r < FFixedRows;
            const bool vert = FOptions.Contains(fixed ? goFixedVertLine : goVertLine);
            const bool horz = FOptions.Contains(fixed ? goFixedHorzLine : goHorzLine);
            p.setPen(QPen(ColorToQColor(fixed ? clBlack : clSilver), FGridLineWidth));
            if (vert)
                p.drawLine(rect.Right, rect.Top, rect.Right, rect.Bottom);
            if (horz)
                p.drawLine(rect.Left, rect.Bottom, rect.Right, rect.Bottom);
        });
    forVisibleCells([&](int c, int r, const TRect &rect) { RunGuarded([&] { DrawCell(canvas, c, r, rect); }); });
    // The canvas above is local and ends with this method, so the pointer goes back to the idle
    // one first.
    FCanvas = FIdleCanvas.get();
}
