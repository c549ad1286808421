/*
 * Moves row values between storage and the form controls the rows point at. InitDataTable writes a
 * stored value to its control, and GetFromControl takes the control's value back and tells whether
 * the stored one changed; the row's type picks the route and a dynamic_cast finds which kind of
 * control is there. A row without a control is passed over, while a control that does not suit the
 * type trips an assertion. ShowDefaultForUnknownChoice belongs after InitDataTable, since it
 * compares what the control shows with what is stored.
 */
#include "SrcBA/UBTdataIO.h"

#include "SrcBA/UBTdataIOStorage.h"
#include "platform/FormHelpers.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TMemo.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TStringGrid.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <utility>

using namespace DataItemStorage;

namespace {

template <class C> C *ControlAs(const TDataItem &row) { return dynamic_cast<C *>(row.Control); }

// The stored value takes the control's; true when it changed.
template <class T, class V> bool Assign(T &stored, V &&value)
{
    if (stored == value)
        return false;
    stored = std::forward<V>(value);
    return true;
}

void RequireSuitableControl(bool controlSuitsType) { SONITUS_ASSERT(controlSuitsType); }

std::string &ArrayElement(const TDataItem &row, int index)
{
    std::vector<std::string> &values = StoredArray(row);
    // The sign is tested before the cast, because -1 as a size_t would be a huge number.
    const bool indexInArray = index >= 0 && static_cast<size_t>(index) < values.size();
    SONITUS_ASSERT(indexInArray);
    return values[static_cast<size_t>(index)];
}

// Array element i sits along the grid row, or down the column when vertical.
std::pair<int, int> ArrayCell(const TDataItem &row, int i)
{
    // With Col 2 and Row 1, element 3 is cell (2, 4) when vertical and cell (5, 1) otherwise.
    const int col = row.Col, r = row.Row;
    return row.Vertical() ? std::pair{col, r + i} : std::pair{col + i, r};
}

// Types 5 to 7: a grid cell at the row's column and row, or an edit's text.
void PutText(const TDataItem &row, const std::string &text)
{
    if (auto *grid = ControlAs<TStringGrid>(row)) {
        grid->Cells[row.Col][row.Row] = text;
        return;
    }
    auto *edit = ControlAs<TEdit>(row);
    RequireSuitableControl(edit != nullptr);
    SetTextSilently(edit, text);
}

std::string TakeText(const TDataItem &row)
{
    if (auto *grid = ControlAs<TStringGrid>(row))
        return grid->Cells[row.Col][row.Row];
    auto *edit = ControlAs<TEdit>(row);
    RequireSuitableControl(edit != nullptr);
    return edit->Text;
}

// A grid shows the whole array and ignores index; an edit shows only the element at index.
void PutArray(const TDataItem &row, int index)
{
    if (auto *grid = ControlAs<TStringGrid>(row)) {
        const std::vector<std::string> &values = StoredArray(row);
        for (size_t i = 0; i < values.size(); ++i) {
            const auto [col, r] = ArrayCell(row, static_cast<int>(i));
            grid->Cells[col][r] = values[i];
        }
        return;
    }
    auto *edit = ControlAs<TEdit>(row);
    RequireSuitableControl(edit != nullptr);
    SetTextSilently(edit, ArrayElement(row, index));
}

bool TakeArray(const TDataItem &row, int index)
{
    if (auto *grid = ControlAs<TStringGrid>(row)) {
        bool changed = false;
        std::vector<std::string> &values = StoredArray(row);
        for (size_t i = 0; i < values.size(); ++i) {
            const auto [col, r] = ArrayCell(row, static_cast<int>(i));
            // Assign stands first so that it runs for each cell; behind the || it would be skipped
            // once one cell had changed, and the remaining elements would keep their old texts.
            changed = Assign(values[i], grid->Cells[col][r].Get()) || changed;
        }
        return changed;
    }
    auto *edit = ControlAs<TEdit>(row);
    RequireSuitableControl(edit != nullptr);
    return Assign(ArrayElement(row, index), edit->Text.Get());
}

void PutFlag(const TDataItem &row)
{
    const bool checked = Stored<bool>(row);
    if (auto *box = ControlAs<TCheckBox>(row)) {
        SetCheckBoxSilently(box, checked);
        return;
    }
    auto *button = ControlAs<TRadioButton>(row);
    RequireSuitableControl(button != nullptr);
    SetRadioCheckedSilently(button, checked);
}

bool TakeFlag(const TDataItem &row)
{
    if (auto *box = ControlAs<TCheckBox>(row))
        return box->Checked;
    auto *button = ControlAs<TRadioButton>(row);
    RequireSuitableControl(button != nullptr);
    return button->Checked;
}

template <class C> C *Required(const TDataItem &row)
{
    C *c = ControlAs<C>(row);
    RequireSuitableControl(c != nullptr);
    return c;
}

} // namespace

void InitDataTable(const TDataItem &row, int index)
{
    if (!row.Control)
        return;
    switch (row.Type) {
    case DIT_CHECK: PutFlag(row); break;
    case DIT_COMBO: SetComboIndexSilently(Required<TComboBox>(row), Stored<int>(row)); break;
    case DIT_RADIO: SetRadioGroupIndexSilently(Required<TRadioGroup>(row), Stored<int>(row)); break;
    // These two types are accepted, but nothing is written to their control here.
    case DIT_INT:
    case DIT_MEMO: break;
    case DIT_INTTEXT:
    case DIT_DECIMAL:
    case DIT_TEXT: PutText(row, Stored<std::string>(row)); break;
    case DIT_INTARRAY:
    case DIT_DECARRAY:
    case DIT_TEXTARRAY: PutArray(row, index); break;
    default: RequireSuitableControl(false);
    }
}

// Replaces a choice that the control does not show. If 7 is stored and the control shows another
// index because it has only 3 entries, the row's default is chosen instead and the result is true.
// A choice that is shown as stored is left alone.
bool ShowDefaultForUnknownChoice(const TDataItem &row)
{
    if (!row.Control || (row.Type != DIT_COMBO && row.Type != DIT_RADIO))
        return false;
    auto *combo = ControlAs<TComboBox>(row);
    auto *group = ControlAs<TRadioGroup>(row);
    RequireSuitableControl(combo || group);
    auto shown = [&] { return combo ? int(combo->ItemIndex) : int(group->ItemIndex); };
    int &stored = Stored<int>(row);
    if (shown() == stored)
        return false;
    // A default that is not an integer counts as 0, the first entry.
    const int fallback = TextToIntDef(Trim(std::string(row.Default())), 0);
    if (combo)
        SetComboIndexSilently(combo, fallback);
    else
        SetRadioGroupIndexSilently(group, fallback);
    // The index is read back from the control and not copied from fallback, so storage agrees with
    // the control even if it did not take the fallback either.
    stored = shown();
    return true;
}

bool TDataIO::GetFromControl(TDataItem &row, int index)
{
    if (!row.Control)
        return false;
    switch (row.Type) {
    case DIT_CHECK: return Assign(Stored<bool>(row), TakeFlag(row));
    case DIT_COMBO: return Assign(Stored<int>(row), int(Required<TComboBox>(row)->ItemIndex));
    case DIT_RADIO: return Assign(Stored<int>(row), int(Required<TRadioGroup>(row)->ItemIndex));
    // No control value is taken for this type, so it counts as unchanged.
    case DIT_INT: return false;
    case DIT_INTTEXT:
    case DIT_DECIMAL:
    case DIT_TEXT: return Assign(Stored<std::string>(row), TakeText(row));
    case DIT_MEMO: return Assign(Stored<std::string>(row), Required<TMemo>(row)->Text.Get());
    case DIT_INTARRAY:
    case DIT_DECARRAY:
    case DIT_TEXTARRAY: return TakeArray(row, index);
    default: RequireSuitableControl(false);
    }
    return false;
}
