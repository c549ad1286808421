#pragma once
// The cell rules of the editors' construction grids, without widgets:
// which massive cell may be typed into (the same answer paints it white), the key
// rules, the set-edit-text checks and the walk from cell to cell.
#include "SrcBA/FormUtils.h"
#include "platform/Types.h"
#include "platform/base/TextUtil.h"

#include <string>
#include <string_view>
#include <vector>

// The longest name a layer cell keeps, and the longest numeric text typed on.
inline constexpr int MassiveNameLength = 128;
inline constexpr int MassiveNumberLength = 6;

// Whether cell (col, row) of a massive layer grid may be typed into. The wall-type
// cell's text decides: "5" (concrete) frees the core thickness, "6" (own input) the
// whole core row; the outer layers are always free. Only the exact texts count.
bool MassiveCellEditable(std::string_view wallTypeText, int col, int row);

// The key a typed layer cell takes: a number cell digits and the point (a comma becomes
// one), a name any character, until the text is longer than its length; Backspace and
// Enter always. 0 when the key is refused.
TKeyChar MassiveCellKey(TKeyChar key, bool numberCell, std::string_view cellText);
// Why MassiveCellKey refused a printable key: the language key of "numbers only" or of
// "the cell is full".
const char *CellKeyRefusal(TKeyChar typed, bool numberCell);
// What a layer cell keeps of a text that reached it through its editor, typed or pasted,
// when `before` was its text: at most a name's length of characters, a name cut to it, a
// number beyond it refused whole (FitFieldText). A number within it is never cut: the key
// rule holds typing to its length, and a shorter number would be another value.
TFieldFit MassiveCellFit(bool numberCell, std::string_view text, std::string_view before);

// What a key pressed in a massive layer grid does.
struct TMassiveKeyOutcome {
    TKeyChar Key = 0;      // the key handed on; 0 discards it
    bool Modified = false; // the key counts as an edit
    bool Advance = false;  // the selection moves on to the next cell
    // Why a printable key was refused: a language key (%1 the key), none when it passed.
    const char *Refusal = nullptr;
};
// Key is the typed character, (col, row) the current cell (col < 0 for none),
// cellText its text before the key, editorOpen whether a cell editor was opened
// and Enter has not yet advanced.
TMassiveKeyOutcome MassiveGridKey(TKeyChar key, int col, int row, std::string_view wallTypeText,
                                  std::string_view cellText, bool editorOpen);

// The cell after (col, row) when lastCol, lastRow is the last visible cell: on along
// the row, then to the start of the next row, from the last cell back to (0, 1).
void NextGridCell(int col, int row, int lastCol, int lastRow, int &nextCol, int &nextRow);

// The masonry check of a core layer: whether the mass law may not be used for it
// (brick of a very dense or a light and thick class, concrete or lightweight concrete
// of a light class or a thick wall), and whether a flank's junction needs ΔKij.
struct TMasonryFlags {
    bool Flagged = false, JunctionCorrection = false;
};
TMasonryFlags CheckMasonryRule(int wallType, int densityClass, int thicknessIndex);

// A key in the value row of a lightweight construction (column 0 Rw or Dn,f,w, 5
// characters, its minus kept for the check on leaving; columns 1 and 2 C and Ctr, 6).
TMassiveKeyOutcome LightweightGridKey(TKeyChar key, int col, std::string_view cellText, bool editorOpen);
// The text a lightweight value cell keeps of a text that reached it when `before` was
// its text: as typed, but a number too long for the cell, or a pasted text that is no
// number, is refused whole (FitFieldText). Its range is told when the cell is left.
TFieldFit LightweightCellFit(int col, std::string_view text, std::string_view before);

// The description of a lightweight construction keeps at most ten lines of 64
// characters; the memo is held to the same limits, so that it shows what is stored.
inline constexpr int DescriptionLines = 10;
inline constexpr int DescriptionLineLength = 64;
// Cuts the lines to those limits and drops their control characters; whether anything
// was cut.
bool LimitDescriptionLines(std::vector<std::string> &lines);
// A key typed into a description whose caret line holds lineText, with lineCount lines
// in all: a character for a full line and an Enter for an eleventh line are refused (0).
TKeyChar DescriptionKey(TKeyChar key, std::string_view lineText, int lineCount);
