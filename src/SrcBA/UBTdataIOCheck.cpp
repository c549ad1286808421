/*
 * Checks the texts and integers stored for table rows against each row's bounds, and turns them
 * into the numbers the rows are bound to. CheckRanges goes through the rows, collects messages and
 * marks the input invalid on a fault; given a TRowNumbers, it also keeps the numbers it has read.
 * TextToValues then fills the bound numbers, using the kept ones where their count fits and
 * converting the text otherwise. Kept numbers are not compared with the texts, so both passes must
 * see the same stored texts.
 */
#include "SrcBA/UBTdataIO.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UBTdataIOStorage.h"
#include "SrcBA/UProjectEvents.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <cmath>
#include <limits>

using namespace DataItemStorage;

namespace {

// A NaN bound stands for no limit. It is replaced by the infinity passed as open, because a
// comparison with NaN would be false whatever the number.
long double Bound(long double bound, long double open) { return std::isnan(bound) ? open : bound; }

bool CheckInt(const TDataItem &row, const std::string &text, const std::string &label, bool &valid,
              std::vector<std::string> &messages, int *value)
{
    return CheckIntInput(valid, text, row.MinInt(), label, messages, row.MaxInt(), value);
}

bool CheckDecimal(const TDataItem &row, const std::string &text, const std::string &label, bool &valid,
                  std::vector<std::string> &messages, long double *value = nullptr)
{
    constexpr long double open = std::numeric_limits<long double>::infinity();
    return CheckFloatInput(valid, text, messages, label, Bound(row.MaxValue(), open), Bound(row.MinValue(), -open),
                           value);
}

// While an editor checks its form, a row it shows is named by its field: the caption, the
// bound in the field's unit and digits. True, with the number, when the text passes.
bool IsNamed(const TDataItem &row) { return TDataIO::FieldNamer && !row.ControlName().empty(); }

// Call this only when IsNamed holds, since FieldNamer is called here without a test. The bounds go
// to NumberFault as the row has them, a NaN included, and an empty fault text means that the text
// passed.
bool CheckNamedRow(const TDataItem &row, const std::string &text, std::vector<std::string> &messages,
                   long double &value)
{
    const TFieldName name = TDataIO::FieldNamer(row);
    const std::string fault = NumberFault(text, row.MinValue(), row.MaxValue(), name, row.Type == DIT_INTTEXT, &value);
    if (!fault.empty())
        messages.push_back(FieldMessage(name, fault));
    return fault.empty();
}

// The range check of a decimal row: true, with the number the conversion gives, when
// the text passes. A plain number within the bounds needs no message label.
bool CheckDecimalRow(const TDataItem &row, const std::string &text, std::vector<std::string> &messages,
                     long double &value)
{
    // An empty text is settled before the range test, so EmptyDecimalValue is accepted even where
    // it lies outside the row's bounds.
    if ((row.Flags() & DIF_EMPTY_ALLOWED) && Trim(text).empty()) {
        value = EmptyDecimalValue;
        return true;
    }
    constexpr long double open = std::numeric_limits<long double>::infinity();
    const long double minimum = Bound(row.MinValue(), -open), maximum = Bound(row.MaxValue(), open);
    if (PlainNumberInRange(text, minimum, maximum, value))
        return true;
    if (IsNamed(row))
        return CheckNamedRow(row, text, messages, value);
    bool valid = true;
    CheckFloatInput(valid, text, messages, row.Description(), maximum, minimum, &value);
    return valid;
}

bool CheckIntTextRow(const TDataItem &row, const std::string &text, std::vector<std::string> &messages, int &value)
{
    const int minimum = row.MinInt(), maximum = row.MaxInt();
    if (PlainNumberInRange(text, minimum, maximum, value))
        return true;
    if (IsNamed(row)) {
        // The named check gives its number as a long double, so it is read into a local and cast
        // only after a pass; on a fault the caller's value stays as it was.
        long double number = 0;
        const bool passes = CheckNamedRow(row, text, messages, number);
        value = passes ? static_cast<int>(number) : value;
        return passes;
    }
    bool valid = true;
    CheckIntInput(valid, text, minimum, row.Description(), messages, maximum, &value);
    return valid;
}

bool CheckIntRow(const TDataItem &row, int value, std::vector<std::string> &messages)
{
    bool valid = true;
    CheckIntRange(valid, value, row.MinInt(), row.Description(), messages, row.MaxInt());
    return valid;
}

// When the expression cannot be evaluated, the assignment does not take place: number keeps its
// former value and the error text goes to NotifyMessage.
void ConvertDecimal(const std::string &text, const std::string &name, long double &number)
{
    try {
        number = StrToFloatExpr(text, name);
    } catch (const ExprError &e) {
        NotifyMessage(e.what());
    }
}

// The row's numbers as the check read them, or none (then the text is read).
std::span<const long double> CheckedNumbers(const TDataItem &row, const TRowNumbers *checked, std::size_t count)
{
    if (!checked)
        return {};
    const std::span<const long double> numbers = checked->Of(row.Index());
    // A count that differs from the number of texts makes the whole set unusable: with 4 texts and
    // 3 kept numbers the span is empty and the caller converts all 4 texts. The span points into
    // checked, so it holds only until the next Put.
    return numbers.size() == count ? numbers : std::span<const long double>();
}

// An array row's range check; all its numbers are put when every text reads.
void CheckArrayRow(const TDataItem &row, bool &valid, std::vector<std::string> &messages, TRowNumbers *checked)
{
    const auto &texts = StoredArray(row);
    std::vector<long double> numbers;
    bool read = true;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string label = row.Description() + " " +
                                  FillIn(GetLngText("Input_ArrayPosition"), {IntToText(static_cast<long long>(i) + 1)});
        long double number = 0;
        if (row.Type == DIT_INTARRAY) {
            int value = 0;
            // The check stands left of && so that it runs for each element; the other way round,
            // the first fault would silence the messages of the later elements.
            read = CheckInt(row, texts[i], label, valid, messages, &value) && read;
            number = value;
        } else {
            read = CheckDecimal(row, texts[i], label, valid, messages, &number) && read;
        }
        numbers.push_back(number);
    }
    if (checked && read)
        checked->Put(row.Index(), numbers);
}

} // namespace

TDataIO::TFieldNamer TDataIO::FieldNamer;

// Gives the fault of a text that need not be stored in the row yet, or an empty string when there
// is none. It adds no message and takes the name from the caller, so FieldNamer need not be set.
std::string TDataIO::InputFault(const TDataItem &row, const std::string &text, const TFieldName &name)
{
    if ((row.Flags() & DIF_EMPTY_ALLOWED) && Trim(text).empty())
        return "";
    return NumberFault(text, row.MinValue(), row.MaxValue(), name, row.Type == DIT_INTTEXT);
}

// All rows share one flat vector, and Rows holds where each row's part starts and how long it is.
// With one number kept so far, putting three for row 2 stores {1, 3} and grows Numbers to 4.
// Putting a row again appends its new numbers and points the row at them; the old ones stay behind
// unused.
void TRowNumbers::Put(int row, std::span<const long double> values)
{
    SONITUS_ASSERT(row >= 0);
    if (Rows.size() <= static_cast<std::size_t>(row))
        Rows.resize(static_cast<std::size_t>(row) + 1);
    // The start must be taken before the insert below, while Numbers.size() is still the index of
    // the first new number.
    Rows[static_cast<std::size_t>(row)] = {static_cast<int32_t>(Numbers.size()), static_cast<int32_t>(values.size())};
    Numbers.insert(Numbers.end(), values.begin(), values.end());
}

std::span<const long double> TRowNumbers::Of(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= Rows.size() || Rows[static_cast<std::size_t>(row)].Count < 0)
        return {};
    const TRange &r = Rows[static_cast<std::size_t>(row)];
    return std::span<const long double>(Numbers).subspan(static_cast<std::size_t>(r.First),
                                                         static_cast<std::size_t>(r.Count));
}

void TDataIO::TextToValue(TDataItem &row, int, const TRowNumbers *checked)
{
    switch (row.Type) {
    case DIT_CHECK:
        if (bool *n = NumberField<bool>(row))
            *n = Stored<bool>(row);
        return;
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT:
        if (int *n = NumberField<int>(row))
            *n = Stored<int>(row);
        return;
    case DIT_INTTEXT:
        // An unreadable text keeps the number; the range check reports it.
        if (int *n = NumberField<int>(row)) {
            if (const auto number = CheckedNumbers(row, checked, 1); !number.empty())
                *n = static_cast<int>(number[0]);
            else
                TryTextToInt(Stored<std::string>(row), *n);
        }
        return;
    case DIT_DECIMAL:
        if (long double *n = NumberField<long double>(row)) {
            const std::string &text = Stored<std::string>(row);
            if (const auto number = CheckedNumbers(row, checked, 1); !number.empty())
                *n = number[0];
            else if ((row.Flags() & DIF_EMPTY_ALLOWED) && Trim(text).empty())
                *n = EmptyDecimalValue;
            else
                ConvertDecimal(text, row.Key, *n);
        }
        return;
    case DIT_INTARRAY:
        if (auto *n = NumberField<std::vector<int>>(row)) {
            const auto &texts = StoredArray(row);
            // Resizing keeps the numbers already there, so an element whose text does not read
            // keeps its former number, or 0 when the element is new.
            n->resize(texts.size());
            const auto numbers = CheckedNumbers(row, checked, texts.size());
            for (size_t i = 0; i < texts.size(); ++i)
                if (numbers.empty())
                    TryTextToInt(texts[i], (*n)[i]);
                else
                    (*n)[i] = static_cast<int>(numbers[i]);
        }
        return;
    case DIT_DECARRAY:
        if (auto *n = NumberField<std::vector<long double>>(row)) {
            const auto &texts = StoredArray(row);
            const auto numbers = CheckedNumbers(row, checked, texts.size());
            if (!numbers.empty()) {
                n->assign(numbers.begin(), numbers.end());
                return;
            }
            n->resize(texts.size());
            for (size_t i = 0; i < texts.size(); ++i)
                ConvertDecimal(texts[i], "<default_param>", (*n)[i]);
        }
        return;
    default: return;
    }
}

void TDataIO::CheckRange(const TDataItem &row, bool &valid, int, std::vector<std::string> &messages,
                         TRowNumbers *checked)
{
    switch (row.Type) {
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT:
        // These rows are stored as int already, so nothing is put in checked; TextToValue copies
        // the stored int directly.
        if (!CheckIntRow(row, Stored<int>(row), messages))
            valid = false;
        return;
    case DIT_INTTEXT: {
        int value = 0;
        if (!CheckIntTextRow(row, Stored<std::string>(row), messages, value))
            valid = false;
        else if (checked)
            checked->Put(row.Index(), value);
        return;
    }
    case DIT_DECIMAL: {
        long double value = 0;
        if (!CheckDecimalRow(row, Stored<std::string>(row), messages, value))
            valid = false;
        else if (checked)
            checked->Put(row.Index(), value);
        return;
    }
    case DIT_INTARRAY:
    case DIT_DECARRAY: CheckArrayRow(row, valid, messages, checked); return;
    default: return;
    }
}

// An end row is skipped and not taken as a stop, so rows after it are converted too.
void TDataIO::TextToValues(TDataItems &items, int index, const TRowNumbers *checked)
{
    for (TDataItem &row : items)
        if (!row.IsEnd())
            TextToValue(row, index, checked);
}

// The caller sets valid to true beforehand, as it is not reset here; one flag can then gather the
// result of several tables.
void TDataIO::CheckRanges(const TDataItems &items, bool &valid, std::vector<std::string> &messages, int index,
                          TRowNumbers *checked)
{
    for (const TDataItem &row : items)
        if (!row.IsEnd())
            CheckRange(row, valid, index, messages, checked);
}
