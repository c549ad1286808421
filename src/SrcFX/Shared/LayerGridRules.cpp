/*
 * Decides, without touching a widget, which keys and texts the construction grids accept and where
 * Enter leads. A typed key is filtered first by its character and then by the length of the text,
 * and the outcome says what to hand on, whether it is an edit and why it was refused. The fit
 * functions judge the whole text afterwards. No state is kept, so callers pass in the cell's text
 * and position each time.
 */
#include "SrcFX/Shared/LayerGridRules.h"

#include "SrcBA/FormUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr TKeyChar kEnter = 13;

// A comma becomes the point; only Backspace, Enter, 127, digits and the point pass.
TKeyChar NumberFilter(TKeyChar key)
{
    if (key == kEnter)
        return key;
    return FilterNumberChar(key, NumberKeyClass::UnsignedDecimal);
}

// Once the text is longer than the limit only Backspace and Enter pass.
TKeyChar LengthRule(TKeyChar key, std::string_view text, int limit)
{
    // The text is measured before the key is added: with limit 6, a text of six characters still
    // takes a seventh, and an eighth is refused.
    if (Utf8Length(text) > limit && key != kKeyBackspace && key != kEnter)
        return 0;
    return key;
}

} // namespace

const char *CellKeyRefusal(TKeyChar typed, bool numberCell)
{
    // The filter runs again on the typed key to tell the causes apart: "x" in a number cell gives
    // Key_NumberOnly, "5" in a full one Key_FieldFull.
    return numberCell && NumberFilter(typed) == 0 ? "Key_NumberOnly" : "Key_FieldFull";
}

bool MassiveCellEditable(std::string_view wallTypeText, int col, int row)
{
    if (row == 1 || row == 3)
        return true;
    if (row != 2)
        return false;
    return wallTypeText == "6" || (wallTypeText == "5" && col == 1);
}

TKeyChar MassiveCellKey(TKeyChar key, bool numberCell, std::string_view cellText)
{
    if (numberCell)
        return LengthRule(NumberFilter(key), cellText, MassiveNumberLength);
    return LengthRule(key, cellText, MassiveNameLength);
}

TFieldFit MassiveCellFit(bool numberCell, std::string_view text, std::string_view before)
{
    return FitFieldText(text, before, MassiveNameLength, numberCell);
}

TMassiveKeyOutcome MassiveGridKey(TKeyChar key, int col, int row, std::string_view wallTypeText,
                                  std::string_view cellText, bool editorOpen)
{
    // Key starts as 0, so the early returns for cells outside the layers discard the key.
    TMassiveKeyOutcome out;
    if (col < 0 || row < 0 || col > 2)
        return out;
    if (row == 2 && !MassiveCellEditable(wallTypeText, col, row)) {
        // The masonry core comes from the menus: the locked cell takes no key, and only
        // Enter walks on, so that nothing typed lands in the next cell.
        out.Advance = key == kEnter;
        out.Key = key == kEnter ? key : 0;
        out.Refusal = "Key_CellFromMenu";
        return out;
    }
    if (row < 1 || row > 3)
        return out;
    const TKeyChar typed = key;
    key = MassiveCellKey(key, col != 0, cellText);
    out.Key = key;
    if (key == 0)
        out.Refusal = CellKeyRefusal(typed, col != 0);
    out.Modified = key != 0 && key != kEnter;
    out.Advance = key == kEnter && editorOpen;
    return out;
}

void NextGridCell(int col, int row, int lastCol, int lastRow, int &nextCol, int &nextRow)
{
    // With lastCol 2 and lastRow 3, (1, 2) leads to (2, 2), (2, 1) to (0, 2) and (2, 3) to (0, 1),
    // so the heading row is never entered.
    if (col == lastCol && row == lastRow) {
        nextCol = 0;
        nextRow = 1;
    } else if (col == lastCol) {
        nextCol = 0;
        nextRow = row + 1;
    } else {
        nextCol = col + 1;
        nextRow = row;
    }
}

TMasonryFlags CheckMasonryRule(int wallType, int densityClass, int thicknessIndex)
{
    // Above 0.24 m: the indices after 9, except the three later sizes 12.0 to 18.0 cm.
    const bool thick = thicknessIndex > 9 && thicknessIndex != 17 && thicknessIndex != 18 && thicknessIndex != 19;
    TMasonryFlags f;
    if (wallType == 1) {
        if (densityClass > 15)
            f.Flagged = true;
        // Class 8 with index 12 sets both flags; with index 17, which is not thick, it sets
        // neither.
        if (densityClass < 10 && thick)
            f.Flagged = f.JunctionCorrection = true;
    } else if (wallType == 2 || wallType == 3) {
        f.Flagged = densityClass < 9 || thick;
    }
    return f;
}

namespace {
int LightweightLength(int col) { return col == 0 ? 5 : 6; }
} // namespace

TMassiveKeyOutcome LightweightGridKey(TKeyChar key, int col, std::string_view cellText, bool editorOpen)
{
    TMassiveKeyOutcome out;
    // A minus in Rw is kept too: the cell is checked against its bounds when it is left.
    if (key != kEnter)
        key = FilterNumberChar(key, NumberKeyClass::SignedDecimal);
    out.Refusal = key == 0 ? "Key_NumberOnly" : nullptr;
    // Here a cell is full at its length, not one past it: in column 0 a text of five characters
    // refuses a sixth.
    if (key != 0 && key != kKeyBackspace && key != kEnter && Utf8Length(cellText) >= LightweightLength(col)) {
        key = 0;
        out.Refusal = "Key_FieldFull";
    }
    out.Key = key;
    out.Modified = key != 0 && key != kEnter;
    out.Advance = key == kEnter && editorOpen;
    return out;
}

TFieldFit LightweightCellFit(int col, std::string_view text, std::string_view before)
{
    TFieldFit fit = FitFieldText(text, before, LightweightLength(col), true);
    RefuseAPasteThatIsNoNumber(fit, text, before);
    return fit;
}

bool LimitDescriptionLines(std::vector<std::string> &lines)
{
    // Control characters go first so that they do not count towards the 64; dropping them alone
    // does not make the result true.
    for (std::string &line : lines)
        line = WithoutControlCharacters(line);
    bool cut = false;
    if (lines.size() > static_cast<std::size_t>(DescriptionLines)) {
        lines.resize(static_cast<std::size_t>(DescriptionLines));
        cut = true;
    }
    for (std::string &line : lines)
        if (Utf8Length(line) > DescriptionLineLength) {
            line = Utf8Left(line, DescriptionLineLength);
            cut = true;
        }
    return cut;
}

TKeyChar DescriptionKey(TKeyChar key, std::string_view lineText, int lineCount)
{
    if (key == kEnter)
        return lineCount >= DescriptionLines ? 0 : key;
    const bool character = key >= 32 && key != 127;
    return character && Utf8Length(lineText) >= DescriptionLineLength ? 0 : key;
}
