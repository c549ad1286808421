#include "SrcBA/UBTdataIO.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/UBTdataIOStorage.h"
#include "SrcBA/UProjectEvents.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <climits>
#include <cmath>
#include <limits>

using namespace DataItemStorage;

namespace {

long double Bound(long double bound, long double open) { return std::isnan(bound) ? open : bound; }

int IntBound(long double v, int open)
{
    if (!std::isfinite(v))
        return open;
    v = std::trunc(v);
    if (v < INT_MIN)
        return INT_MIN;
    if (v > INT_MAX)
        return INT_MAX;
    return static_cast<int>(v);
}

void CheckInt(const TDataItem &row, const std::string &text, const std::string &label, bool &valid,
              std::vector<std::string> &messages)
{
    CheckIntInput(valid, text, IntBound(row.MinValue(), INT_MIN), label, messages, IntBound(row.MaxValue(), INT_MAX));
}

bool CheckDecimal(const TDataItem &row, const std::string &text, const std::string &label, bool &valid,
                  std::vector<std::string> &messages, long double *value = nullptr)
{
    constexpr long double open = std::numeric_limits<long double>::infinity();
    return CheckFloatInput(valid, text, messages, label, Bound(row.MaxValue(), open), Bound(row.MinValue(), -open),
                           value);
}

// The range check of a decimal row: true, with the number the conversion gives, when
// the text passes. A plain number within the bounds needs no message label.
bool CheckDecimalRow(const TDataItem &row, const std::string &text, std::vector<std::string> &messages,
                     long double &value)
{
    if ((row.Flags() & DIF_EMPTY_ALLOWED) && Trim(text).empty()) {
        value = EmptyDecimalValue;
        return true;
    }
    constexpr long double open = std::numeric_limits<long double>::infinity();
    const long double minimum = Bound(row.MinValue(), -open), maximum = Bound(row.MaxValue(), open);
    if (PlainNumberInRange(text, minimum, maximum, value))
        return true;
    bool valid = true;
    CheckFloatInput(valid, text, messages, row.Description(), maximum, minimum, &value);
    return valid;
}

bool CheckIntTextRow(const TDataItem &row, const std::string &text, std::vector<std::string> &messages, int &value)
{
    const int minimum = IntBound(row.MinValue(), INT_MIN), maximum = IntBound(row.MaxValue(), INT_MAX);
    if (PlainNumberInRange(text, minimum, maximum, value))
        return true;
    bool valid = true;
    CheckIntInput(valid, text, minimum, row.Description(), messages, maximum, &value);
    return valid;
}

bool CheckIntRow(const TDataItem &row, int value, std::vector<std::string> &messages)
{
    bool valid = true;
    CheckIntRange(valid, value, IntBound(row.MinValue(), INT_MIN), row.Description(), messages,
                  IntBound(row.MaxValue(), INT_MAX));
    return valid;
}

void ConvertDecimal(const std::string &text, const std::string &name, long double &number)
{
    try {
        number = StrToFloatExpr(text, name);
    } catch (const ExprError &e) {
        NotifyMessage(e.what());
    }
}

// A typed row checked by the field it is shown in; true when it passes.
bool CheckNamedRow(const TDataItem &row, const std::string &text, std::vector<std::string> &messages)
{
    const TFieldName name = TDataIO::FieldNamer(row);
    const std::string fault = TDataIO::InputFault(row, text, name);
    if (!fault.empty())
        messages.push_back(FieldMessage(name, fault));
    return fault.empty();
}

} // namespace

TDataIO::TFieldNamer TDataIO::FieldNamer;

std::string TDataIO::InputFault(const TDataItem &row, const std::string &text, const TFieldName &name)
{
    if ((row.Flags() & DIF_EMPTY_ALLOWED) && Trim(text).empty())
        return "";
    return NumberFault(text, row.MinValue(), row.MaxValue(), name, row.Type == DIT_INTTEXT);
}

void TDataIO::TextToValue(TDataItem &row, int)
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
        if (int *n = NumberField<int>(row))
            TryTextToInt(Stored<std::string>(row), *n);
        return;
    case DIT_DECIMAL:
        if (long double *n = NumberField<long double>(row)) {
            const std::string &text = Stored<std::string>(row);
            if ((row.Flags() & DIF_EMPTY_ALLOWED) && Trim(text).empty())
                *n = EmptyDecimalValue;
            else
                ConvertDecimal(text, row.Key, *n);
        }
        return;
    case DIT_INTARRAY:
        if (auto *n = NumberField<std::vector<int>>(row)) {
            const auto &texts = StoredArray(row);
            n->resize(texts.size());
            for (size_t i = 0; i < texts.size(); ++i)
                TryTextToInt(texts[i], (*n)[i]);
        }
        return;
    case DIT_DECARRAY:
        if (auto *n = NumberField<std::vector<long double>>(row)) {
            const auto &texts = StoredArray(row);
            n->resize(texts.size());
            for (size_t i = 0; i < texts.size(); ++i)
                ConvertDecimal(texts[i], "<default_param>", (*n)[i]);
        }
        return;
    default: return;
    }
}

void TDataIO::CheckRange(const TDataItem &row, bool &valid, int, std::vector<std::string> &messages)
{
    if (FieldNamer && (row.Type == DIT_DECIMAL || row.Type == DIT_INTTEXT) && !row.ControlName().empty()) {
        if (!CheckNamedRow(row, Stored<std::string>(row), messages))
            valid = false;
        return;
    }
    switch (row.Type) {
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT:
        if (!CheckIntRow(row, Stored<int>(row), messages))
            valid = false;
        return;
    case DIT_INTTEXT: {
        int value = 0;
        if (!CheckIntTextRow(row, Stored<std::string>(row), messages, value))
            valid = false;
        return;
    }
    case DIT_DECIMAL: {
        long double value = 0;
        if (!CheckDecimalRow(row, Stored<std::string>(row), messages, value))
            valid = false;
        return;
    }
    case DIT_INTARRAY:
    case DIT_DECARRAY: {
        const auto &texts = StoredArray(row);
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string label = row.Description() + " (Par-Nr. " + IntToText(static_cast<long long>(i) + 1) + ")";
            if (row.Type == DIT_INTARRAY)
                CheckInt(row, texts[i], label, valid, messages);
            else
                CheckDecimal(row, texts[i], label, valid, messages);
        }
        return;
    }
    default: return;
    }
}

void TDataIO::TextToValues(TDataItems &items, int index)
{
    for (TDataItem &row : items)
        if (!row.IsEnd())
            TextToValue(row, index);
}

void TDataIO::CheckRanges(const TDataItems &items, bool &valid, std::vector<std::string> &messages, int index)
{
    for (const TDataItem &row : items)
        if (!row.IsEnd())
            CheckRange(row, valid, index, messages);
}
