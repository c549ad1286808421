#pragma once
// TStringGrid: our own grid widget with the class library's cell rules.
// - Cells[col][row], column first; reading outside the grid gives "". Setting cells fires nothing.
// - Moving the current cell (user, keys or Col/Row from code) asks OnSelectCell, which may
//   refuse; a move by keys or by Col/Row also fires OnClick, as does a click that moved it.
// - Selection is separate from the current cell; (-1,-1,-1,-1) shows no selected cell.
// - The cell editor asks OnGetEditMask and OnGetEditText when it opens and fires OnSetEditText
//   after every keystroke, once the cell holds the new text; a handler that sets the current
//   cell's text rewrites the text being edited.
// - OnDrawCell runs after the default drawing (or alone, DefaultDrawing false) with Canvas.
#include "platform/Control.h"
#include "platform/TCanvas.h"

#include <QAbstractScrollArea>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QLineEdit;

enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};
class TGridOptions {
public:
    TGridOptions &operator<<(TGridOption o)
    {
        FBits |= 1u << o;
        return *this;
    }
    TGridOptions &operator>>(TGridOption o)
    {
        FBits &= ~(1u << o);
        return *this;
    }
    bool Contains(TGridOption o) const { return FBits & (1u << o); }
    bool operator==(const TGridOptions &o) const { return FBits == o.FBits; }

private:
    unsigned FBits = 0;
};

struct TGridRect {
    int Left = -1, Top = -1, Right = -1, Bottom = -1;
    bool operator==(const TGridRect &o) const = default;
};
enum TGridDrawStateBit { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

using TSelectCellEvent = std::function<void(TObject *Sender, int ACol, int ARow, bool &CanSelect)>;
using TDrawCellEvent = std::function<void(TObject *Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSetEditEvent = std::function<void(TObject *Sender, int ACol, int ARow, const std::string &Value)>;
using TGetEditEvent = std::function<void(TObject *Sender, int ACol, int ARow, std::string &Value)>;

class TStringGrid : public QAbstractScrollArea, public TControl {
    Q_OBJECT
public:
    explicit TStringGrid(TComponent *AOwner);
    ~TStringGrid() override;

    TIndexedProperty2<std::string> Cells;
    TProperty<int> ColCount, RowCount, FixedCols, FixedRows, DefaultColWidth, DefaultRowHeight;
    TProperty<int> GridLineWidth;
    TIndexedProperty<int> ColWidths, RowHeights;
    TProperty<int> Col, Row, TopRow, LeftCol;
    TProperty<TGridRect> Selection;
    TProperty<TGridOptions> Options;
    TProperty<bool> EditorMode, DefaultDrawing;
    TProperty<TColor> FixedColor;
    TProperty<TScrollStyle> ScrollBars;
    TReadOnlyProperty<int> VisibleColCount, VisibleRowCount;
    // The drawing surface; during OnDrawCell it draws into the cell being painted.
    TCanvas *Canvas() const { return FCanvas; }
    QLineEdit *InplaceEditor() const { return FEditor; }

    TSelectCellEvent OnSelectCell;
    TDrawCellEvent OnDrawCell;
    TSetEditEvent OnSetEditText;
    TGetEditEvent OnGetEditText, OnGetEditMask;
    TNotifyEvent OnTopLeftChanged;

    void MouseToCell(int X, int Y, int &ACol, int &ARow) const;
    TRect CellRect(int ACol, int ARow) const;
    bool HasSelection() const { return FSelection.Left >= 0; }
    void ShowEditor();
    void HideEditor();
    // What typing a character into the open editor does (tests drive the editor with it too).
    void SetEditText(int ACol, int ARow, const std::string &Value);
    // During OnSetEditText: the cell's text before this change of its editor (a paste
    // may have replaced it as a whole), so that a handler can keep it.
    const std::string &TextBeforeEdit() const { return FTextBeforeEdit; }

protected:
    TColor DefaultColor() const override { return clWindow; }
    bool ClickOnMouseUp() const override { return false; }
    bool WantsTabKey() const override { return FOptions.Contains(goTabs); }
    bool HandleEvent(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void scrollContentsBy(int, int) override {}

private:
    std::string GetCell(int c, int r) const;
    void SetCell(int c, int r, const std::string &v);
    void SetColCount(int n);
    void SetRowCount(int n);
    void Initialize();
    int ClientW() const;
    int ClientH() const;
    int ColWidth(int c) const;
    int RowHeight(int r) const;
    int ColLeft(int c) const;
    int RowTop(int r) const;
    int FullyVisibleCols() const;
    int FullyVisibleRows() const;
    bool FocusCell(int c, int r);
    bool MoveCurrent(int c, int r);
    void SetSelection(const TGridRect &r);
    void ScrollIntoView();
    void SetTopLeft(int top, int left);
    void UpdateScrollBars();
    void PlaceEditor();
    bool CanEditCell() const;
    bool MoveBy(int dc, int dr);
    void DrawCell(TCanvas &canvas, int c, int r, const TRect &rect);

    std::map<std::pair<int, int>, std::string> FCells;
    int FColCount = 5, FRowCount = 5, FFixedCols = 1, FFixedRows = 1;
    int FDefaultColWidth = 64, FDefaultRowHeight = 24, FGridLineWidth = 1;
    std::vector<int> FColWidths, FRowHeights;
    int FCol = 1, FRow = 1, FTopRow = 1, FLeftCol = 1;
    TGridRect FSelection{1, 1, 1, 1};
    TGridOptions FOptions;
    bool FDefaultDrawing = true;
    bool FStoringEdit = false;
    std::string FTextBeforeEdit;
    bool FSelecting = false;
    TColor FFixedColor = clBtnFace;
    TScrollStyle FScrollBars = ssBoth;
    QLineEdit *FEditor;
    TCanvas *FCanvas;
    std::unique_ptr<TCanvas> FIdleCanvas;
};
