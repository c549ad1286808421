/*
 * Drives the dB calculator: two grids and two edit fields feed Recalculate(), which reads
 * everything anew and rewrites all three result lines. No intermediate result is kept, so the
 * fields are the only state and the order of edits does not matter. The arithmetic lies in the Db
 * functions; the code here collects their input as text and words their results. SetCaptions()
 * ends in Recalculate(), so it may run only once all controls exist.
 */
#include "SrcMain/UdBCalc.h"

#include "SrcBA/RefusedKeys.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcMain/dBCalcRules.h"
#include "platform/FormHelpers.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TStringGrid.h"

#include <QPointer>

namespace {

// Enter (13) is let through unfiltered; other keys are judged by the expression filter, which also
// gets the sender.
void FilterExpressionKey(TObject *sender, TKeyChar &key)
{
    if (key == 13)
        return;
    key = FilterNumberKeyAt(sender, key, NumberKeyClass::Expression);
}

// Builds one input grid with a header row 0 and a number column 0, so input starts at column 1,
// row 1. It is created with no size, because the size depends on the grid's own line width and
// frame.
TStringGrid *MakeInputGrid(TFormDBCalc *f, const std::string &name, int left, int top, int cols)
{
    constexpr int kRowHeight = 22, kNumberWidth = 36, kColWidth = 64;
    auto *g = f->Create<TStringGrid>(name, f, left, top, 0, 0);
    g->ColCount = cols + 1;
    g->RowCount = TFormDBCalc::kRows + 1;
    g->FixedCols = 1;
    g->FixedRows = 1;
    g->DefaultRowHeight = kRowHeight;
    g->ColWidths[0] = kNumberWidth;
    for (int c = 1; c <= cols; ++c)
        g->ColWidths[c] = kColWidth;
    // Every row and column shows, with their grid lines, so no scroll bar takes room.
    const int line = g->GridLineWidth, frame = 2 * g->frameWidth();
    // There is one line for each column, the number column included. With one input column and a
    // line of 1 pixel the width is 36 + 64 + 2 = 102 plus the frame, and the height is 11 * 23 =
    // 253 plus the frame.
    g->Width = kNumberWidth + cols * kColWidth + (cols + 1) * line + frame;
    g->Height = (TFormDBCalc::kRows + 1) * (kRowHeight + line) + frame;
    for (int r = 1; r <= TFormDBCalc::kRows; ++r)
        g->Cells[0][r] = IntToText(r);
    TGridOptions options = g->Options;
    options << goEditing << goTabs;
    g->Options = options;
    g->OnKeyPress = [](TObject *s, TKeyChar &k) { FilterExpressionKey(s, k); };
    // Each edit of a cell recalculates through the form. The handler keeps a bare pointer to it,
    // so the grid must not outlive the form.
    g->OnSetEditText = [f](TObject *, int, int, const std::string &) { f->Recalculate(); };
    return g;
}

// The result line: the value with its unit, or the invalid note when a row is bad.
std::string ResultCaption(const TDbResult &r)
{
    if (r.Valid)
        return GetLngText("dBCalc_Result") + " " + DbResultText(r) + " dB";
    // An invalid result without bad rows has nothing to complain about and shows a dash; the
    // invalid note appears only when a row is named as bad.
    return r.BadRows.empty() ? GetLngText("dBCalc_Result") + " -" : GetLngText("dBCalc_Invalid");
}

} // namespace

TFormDBCalc::TFormDBCalc(TComponent *Owner) : TForm(Owner)
{
    Name = "FormDBCalc";
    ClientWidth = 520;
    ClientHeight = 392;
    lb_SumHead = Create<TLabel>("lb_SumHead", this, 12, 8, 200, 18);
    grid_Levels = MakeInputGrid(this, "grid_Levels", 12, 30, 1);
    // Symbol and unit are the same in every language, so they are set once here, unlike the area
    // heading in SetCaptions().
    grid_Levels->Cells[1][0] = "L [dB]";
    lb_SumResult = Create<TLabel>("lb_SumResult", this, 12, 294, 200, 18);

    lb_CompHead = Create<TLabel>("lb_CompHead", this, 240, 8, 270, 18);
    grid_Areas = MakeInputGrid(this, "grid_Areas", 240, 30, 2);
    grid_Areas->Cells[2][0] = "Rw [dB]";
    lb_CompResult = Create<TLabel>("lb_CompResult", this, 240, 294, 270, 18);

    lb_DiffHead = Create<TLabel>("lb_DiffHead", this, 12, 320, 200, 18);
    lb_L1 = Create<TLabel>("lb_L1", this, 12, 344, 30, 18);
    lb_L1->Caption = "L1";
    edit_L1 = Create<TEdit>("edit_L1", this, 40, 342, 60, 22);
    lb_L2 = Create<TLabel>("lb_L2", this, 110, 344, 30, 18);
    lb_L2->Caption = "L2";
    edit_L2 = Create<TEdit>("edit_L2", this, 138, 342, 60, 22);
    for (TEdit *e : {edit_L1, edit_L2}) {
        e->OnKeyPress = [](TObject *s, TKeyChar &k) { FilterExpressionKey(s, k); };
        e->OnChange = [this](TObject *) { Recalculate(); };
    }
    lb_DiffResult = Create<TLabel>("lb_DiffResult", this, 12, 370, 220, 18);

    btn_Clear = Create<TButton>("btn_Clear", this, 330, 352, 84, 28);
    btn_Clear->OnClick = [this](TObject *s) { btn_ClearClick(s); };
    btn_Close = Create<TButton>("btn_Close", this, 424, 352, 84, 28);
    btn_Close->Cancel = true;
    btn_Close->OnClick = [this](TObject *) { Close(); };
    // This has to follow the creation of all controls, since it reads both grids and both edit
    // fields and writes the result labels.
    SetCaptions();
    ApplyClassicFormStyle(this);
}

void TFormDBCalc::SetCaptions()
{
    Caption = GetLngText("dBCalc_Caption");
    lb_SumHead->Caption = GetLngText("dBCalc_LevelSum");
    lb_CompHead->Caption = GetLngText("dBCalc_Composite");
    grid_Areas->Cells[1][0] = GetLngText("dBCalc_Area");
    lb_DiffHead->Caption = GetLngText("dBCalc_Difference");
    btn_Clear->Caption = GetLngText("dBCalc_Clear");
    btn_Close->Caption = GetLngText("BTN_Close");
    // The result lines contain translated words too, so they are built again after a language
    // change.
    Recalculate();
}

void TFormDBCalc::Recalculate()
{
    std::vector<std::string> levels;
    std::vector<TDbAreaRow> areas;
    // Grid row r lands at index r - 1 of the vectors, because row 0 holds the headings. Empty rows
    // are passed on as well, which keeps the positions aligned.
    for (int r = 1; r <= kRows; ++r) {
        levels.push_back(grid_Levels->Cells[1][r]);
        areas.push_back({grid_Areas->Cells[1][r], grid_Areas->Cells[2][r]});
    }
    lb_SumResult->Caption = ResultCaption(DbLevelSum(levels));
    lb_CompResult->Caption = ResultCaption(DbCompositeReduction(areas));
    const std::string l1 = edit_L1->Text, l2 = edit_L2->Text;
    const TDbResult diff = DbLevelDifference(l1, l2);
    // Both fields empty is the resting state and shows a dash. As soon as one holds something, an
    // invalid difference shows the invalid note, so "60" beside text that cannot be used is not
    // passed over in silence.
    const bool anyGiven = ReadDbInput(l1).Kind != TDbInputKind::Empty || ReadDbInput(l2).Kind != TDbInputKind::Empty;
    if (!anyGiven)
        lb_DiffResult->Caption = GetLngText("dBCalc_Result") + " -";
    else
        lb_DiffResult->Caption = diff.Valid ? ResultCaption(diff) : GetLngText("dBCalc_Invalid");
}

void TFormDBCalc::btn_ClearClick(TObject *)
{
    for (int r = 1; r <= kRows; ++r) {
        grid_Levels->Cells[1][r] = "";
        grid_Areas->Cells[1][r] = "";
        grid_Areas->Cells[2][r] = "";
    }
    SetTextSilently(edit_L1, "");
    SetTextSilently(edit_L2, "");
    // One closing calculation brings all three result lines in step with the emptied fields,
    // whether or not the assignments above set off the edit handlers.
    Recalculate();
}

TFormDBCalc *ShowDBCalculator()
{
    // The pointer clears itself when the form is deleted, so the next call creates a new window;
    // otherwise the existing one, with its input, comes to the front.
    static QPointer<TFormDBCalc> form;
    if (!form)
        form = new TFormDBCalc(nullptr);
    form->Show();
    form->BringToFront();
    return form;
}
