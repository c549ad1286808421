/*
 * Settles a typed grid cell at the moment it is left. A key press first notes whether the editor
 * already held changes, the edit event then turns that note into the pending cell with a copy of
 * its row, and selecting a cell, leaving the grid or an outside call runs the rule through
 * CheckPending. One cell at most is pending over all watched grids. The wrapped handlers still
 * run, so the form's own behaviour stays.
 */
#include "SrcFX/Shared/TypedCellCheck.h"

#include "SrcBA/FormControls.h"
#include "SrcBA/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/TStringGrid.h"
#include "platform/base/TextUtil.h"

TTypedCellCheck::~TTypedCellCheck()
{
    // The handlers that Watch wrapped are not put back: each watched grid ends with none in these
    // four events.
    for (const TWatched &w : Grids) {
        w.Grid->OnKeyPress = nullptr;
        w.Grid->OnSetEditText = nullptr;
        w.Grid->OnSelectCell = nullptr;
        w.Grid->OnExit = nullptr;
    }
}

void TTypedCellCheck::Watch(TStringGrid *grid, TCellRule rule, TCellRestored restored)
{
    Grids.push_back({grid, std::move(rule), std::move(restored)});
    TKeyPressEvent key = grid->OnKeyPress;
    grid->OnKeyPress = [this, grid, key](TObject *s, TKeyChar &k) {
        const int col = grid->Col, row = grid->Row;
        // Once the cell is pending, its own typing may have marked a change, so only a key before
        // that takes the note. It is taken before the wrapped handler, which could mark the change
        // itself.
        if (!IsPending(grid, col, row))
            KeyCell = {grid, col, row, PendingChanges()};
        if (key)
            key(s, k);
        // A refused key changes no text: nothing to remember for it.
        if (k == 0)
            KeyCell = {};
    };
    TSetEditEvent edited = grid->OnSetEditText;
    grid->OnSetEditText = [this, grid, edited](TObject *s, int col, int row, const std::string &text) {
        Typed(grid, col, row);
        if (edited)
            edited(s, col, row, text);
    };
    TSelectCellEvent select = grid->OnSelectCell;
    grid->OnSelectCell = [this, select](TObject *s, int col, int row, bool &canSelect) {
        KeyCell = {};
        // The verdict does not reach canSelect: a refused cell is restored and the move goes on.
        CheckPending();
        if (select)
            select(s, col, row, canSelect);
    };
    TNotifyEvent exit = grid->OnExit;
    grid->OnExit = [this, exit](TObject *s) {
        KeyCell = {};
        CheckPending();
        if (exit)
            exit(s);
    };
}

void TTypedCellCheck::Typed(TStringGrid *grid, int col, int row)
{
    // Further typing in the same cell keeps the first record, so Before stays the text from before
    // the first change.
    if (IsPending(grid, col, row))
        return;
    // Another cell still waiting is left now, even if no move was announced.
    if (Pending.Grid)
        CheckPending();
    const bool keyed = KeyCell.Grid == grid && KeyCell.Col == col && KeyCell.Row == row;
    // With no key noted for this cell the state is asked now, still ahead of the form's own edit
    // handler.
    Pending = {grid, col, row, grid->TextBeforeEdit(), {}, keyed ? KeyCell.ChangesBefore : PendingChanges()};
    KeyCell = {};
    for (int c = 0; c < grid->ColCount; ++c)
        Pending.RowBefore.push_back(c == col ? grid->TextBeforeEdit() : grid->Cells[c][row].Get());
}

const TTypedCellCheck::TWatched *TTypedCellCheck::WatchedOf(const TStringGrid *grid) const
{
    for (const TWatched &w : Grids)
        if (w.Grid == grid)
            return &w;
    return nullptr;
}

bool TTypedCellCheck::CheckPending()
{
    const TPending cell = Pending;
    // Emptied before the rule and the boxes run, so an exit event they cause finds nothing to
    // check. With nothing pending the grid is null, no watch matches and the result is true.
    Pending = {};
    const TWatched *watched = WatchedOf(cell.Grid);
    if (!watched)
        return true;
    TStringGrid &grid = *cell.Grid;
    const std::string typed = grid.Cells[cell.Col][cell.Row];
    const TCellVerdict verdict = watched->Rule(grid, cell.Col, cell.Row, typed);
    if (verdict.Fault.empty()) {
        if (!verdict.Note.empty())
            AppMessageBox(verdict.Note, GetLngText("SONITUS"), MB_OK | MB_ICONINFORMATION);
        return true;
    }
    // The second bound covers a grid that has fewer columns now than when the typing began.
    for (int c = 0; c < static_cast<int>(cell.RowBefore.size()) && c < grid.ColCount; ++c)
        grid.Cells[c][cell.Row] = cell.RowBefore[static_cast<std::size_t>(c)];
    // The cell shows what it holds again, not an editor left open on it.
    if (grid.Col == cell.Col && grid.Row == cell.Row)
        grid.HideEditor();
    if (watched->Restored)
        watched->Restored(grid, cell.Col, cell.Row);
    // The cell is as it was: a change only its typing marked is none.
    if (!cell.ChangesBefore)
        ShowPending(false);
    AppMessageBox(verdict.Name.Caption + ":  " + verdict.Fault + "\r\n\r\n" +
                      (Trim(cell.Before).empty() ? GetLngText("Input_KeptEmpty")
                                                 : FillIn(GetLngText("Input_KeptBefore"), {cell.Before})),
                  InputErrorCaption(Title()), MB_OK | MB_ICONWARNING);
    return false;
}
