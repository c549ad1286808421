#pragma once
// A grid cell typed into is checked when it is left (another cell, another control) or
// when OK is pressed, never while the keys come: until then it keeps what was typed.
// A refused text goes back to what the cell held before the typing (with what the typing
// changed in the cell's row), and a box names the field, what was wrong and the value kept.
#include "SrcBA/FormUtils.h"

#include <functional>
#include <string>
#include <vector>

class TStringGrid;

// What a cell's rule says of its text: the fault ("" when it passes), the field's name,
// and what taking it changed elsewhere, told in a box of its own ("" nothing).
struct TCellVerdict {
    std::string Fault;
    TFieldName Name;
    std::string Note;
};
using TCellRule = std::function<TCellVerdict(TStringGrid &grid, int col, int row, const std::string &text)>;
// The cell holds its text from before the typing again.
using TCellRestored = std::function<void(TStringGrid &grid, int col, int row)>;

class TTypedCellCheck {
public:
    // `title` names the editor in the box's title; `pending` tells whether the editor holds
    // changes and `showPending` sets that state, so that a refused cell takes back the change
    // its typing marked.
    TTypedCellCheck(std::function<std::string()> title, std::function<bool()> pending,
                    std::function<void(bool)> showPending)
        : Title(std::move(title)), PendingChanges(std::move(pending)), ShowPending(std::move(showPending))
    {}
    // The grids outlive the check (the form's controls go after its members): they let go
    // of the handlers that would reach it.
    ~TTypedCellCheck();
    TTypedCellCheck(const TTypedCellCheck &) = delete;
    TTypedCellCheck &operator=(const TTypedCellCheck &) = delete;
    // The grid's cells follow the rule; its OnKeyPress, OnSetEditText, OnSelectCell and
    // OnExit are wrapped, so set them first.
    void Watch(TStringGrid *grid, TCellRule rule, TCellRestored restored = {});
    // Checks the cell typed into, if any: true when it passed or none was typed into.
    bool CheckPending();
    // A load filled the grids: nothing typed is pending.
    void Forget() { Pending = {}; }
    // The cell typed into and its text from before (tests).
    bool IsPending(const TStringGrid *grid, int col, int row) const
    {
        return Pending.Grid == grid && Pending.Col == col && Pending.Row == row;
    }

private:
    struct TWatched {
        TStringGrid *Grid;
        TCellRule Rule;
        TCellRestored Restored;
    };
    struct TPending {
        TStringGrid *Grid = nullptr;
        int Col = -1, Row = -1;
        std::string Before;
        // The row's cells before the typing.
        std::vector<std::string> RowBefore;
        // Whether the editor held changes before the typing.
        bool ChangesBefore = true;
    };
    // The editor's state as the first key of a cell came, before the key marked a change.
    struct TKeyCell {
        TStringGrid *Grid = nullptr;
        int Col = -1, Row = -1;
        bool ChangesBefore = true;
    };
    void Typed(TStringGrid *grid, int col, int row);
    const TWatched *WatchedOf(const TStringGrid *grid) const;

    std::function<std::string()> Title;
    std::function<bool()> PendingChanges;
    std::function<void(bool)> ShowPending;
    std::vector<TWatched> Grids;
    TPending Pending;
    TKeyCell KeyCell;
};
