/*
 * Reads table rows from the project file's lines and writes them back as "key = value" lines.
 * ReadItems goes through the rows in order, and ReadItemAtCursor takes the line at the shared
 * ProjectFileLineIndex when its key fits; ReadValue then checks the text by row type and stores
 * it, or throws EProjectRead. ReadItems turns faults into notes and defaults. For writing, one
 * template formats values from either the bound storage or a TElementValues, so both follow the
 * same format. Rows must stand in the order of their lines, as the cursor does not search ahead.
 */
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/ElementValues.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/UBTdataIOStorage.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectFile.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <array>
#include <initializer_list>
#include <span>

using namespace DataItemStorage;

namespace {

// A lineIndex of -1 means there is no line to return to; ReadItems moves the cursor back only for
// an index of 0 or more.
[[noreturn]] void Fail(TReadErrorKind kind, std::string_view key, std::initializer_list<std::string_view> values,
                       int lineIndex = -1)
{
    throw EProjectRead(kind, ReaderMessage(key, values), lineIndex);
}

// A row as the planner knows it: by its description, not by its key in the file.
std::string FieldName(const TDataItem &row)
{
    return row.Description().empty() ? std::string(row.Key) : row.Description().str();
}

// Digits with at most one point and a sign: a finite number for sure. Files
// hold almost only such texts, so the full conversion runs for the rest only.
bool IsShortPlainDecimal(std::string_view text)
{
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    // At most 30 characters keep the number far inside the range of a long double. "-12.5", ".5"
    // and "5." pass; "." and a sign alone have no digit and fail, as does "1.2.3".
    if (text.empty() || text.size() > 30)
        return false;
    int points = 0, digits = 0;
    for (char c : text) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    return points <= 1 && digits > 0;
}

// A control character other than a tab or line break (a NUL, an escape ...) is never
// stored: whatever text it came with, it goes.
bool IsStrayControl(char c)
{
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20; the
    // cast keeps the bytes of UTF-8 letters from being dropped.
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F;
}

std::string WithoutStrayControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!IsStrayControl(c))
            out += c;
    return out;
}

// The comma-separated fields of an array line, trimmed; false unless there are exactly `count`.
bool SplitFields(std::string_view value, std::string_view *fields, size_t count)
{
    size_t n = 0, start = 0;
    for (;;) {
        const size_t comma = value.find(',', start);
        // Tested before the store, so an extra field cannot be written past the end of fields. "1,
        // 2," splits into three fields, the last one empty; with a count of 2 it is refused here.
        if (n == count)
            return false;
        fields[n++] = Trim(value.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return n == count;
        start = comma + 1;
    }
}

void ReadArray(TDataItem &row, std::string_view value)
{
    const size_t count = static_cast<size_t>(row.Count > 0 ? row.Count : 0);
    std::array<std::string_view, 32> few;
    std::vector<std::string_view> many(count > few.size() ? count : 0);
    const std::span<std::string_view> fields(count > few.size() ? many.data() : few.data(), count);
    if (!SplitFields(value, fields.data(), count))
        Fail(TReadErrorKind::Other, "READ_FieldValueCount",
             {FieldName(row), IntToText(row.Count), QuotedFileText(value)});
    int dummy = 0;
    // All fields are checked before the first is stored, so a faulty line leaves the row's array
    // as it was. A decimal comma cannot be read as a point here, since the comma parts the fields.
    for (std::string_view f : fields) {
        if (row.Type == DIT_INTARRAY && !TryTextToInt(f, dummy))
            Fail(TReadErrorKind::Other, "READ_FieldNotAnInteger", {FieldName(row), QuotedFileText(f)});
        if (row.Type == DIT_DECARRAY && !IsDecimalText(f))
            Fail(TReadErrorKind::BadDecimal, "READ_FieldNotANumber", {FieldName(row), QuotedFileText(f)});
    }
    std::vector<std::string> &stored = StoredArray(row);
    // The stored array must already have Count elements, as it is indexed and not resized. The
    // second trim is for blanks that end up at either end once a control character is removed.
    for (size_t i = 0; i < count; ++i)
        stored[i].assign(Trim(WithoutStrayControls(fields[i])));
}

// Checks only that the text reads as its type; the bounds are left to CheckRange. The kind of
// fault matters to ReadItems: after BadDecimal it goes on with a default, while Other can end the
// reading.
void ReadValue(TDataItem &row, std::string_view value)
{
    const std::string_view trimmed = Trim(value);
    int number = 0;
    switch (row.Type) {
    case DIT_CHECK:
        if (trimmed != "0" && trimmed != "1")
            Fail(TReadErrorKind::Other, "READ_FieldNotASwitch", {FieldName(row), QuotedFileText(trimmed)});
        Stored<bool>(row) = trimmed == "1";
        return;
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT:
    case DIT_INTTEXT:
        if (!TryTextToInt(trimmed, number))
            Fail(TReadErrorKind::Other, "READ_FieldNotAnInteger", {FieldName(row), QuotedFileText(trimmed)});
        if (row.Type == DIT_INTTEXT)
            Stored<std::string>(row).assign(trimmed);
        else
            Stored<int>(row) = number;
        return;
    case DIT_DECIMAL: {
        // A decimal comma is read as a point.
        std::string withPoint;
        // After a replacement this view points into withPoint, which is therefore declared outside
        // the if and lives until the text is stored.
        std::string_view text = trimmed;
        if (text.find(',') != std::string_view::npos)
            text = withPoint = ReplaceAll(text, ",", ".");
        if (!(text.empty() && (row.Flags() & DIF_EMPTY_ALLOWED)) && !IsDecimalText(text))
            Fail(TReadErrorKind::BadDecimal, "READ_FieldNotANumber", {FieldName(row), QuotedFileText(trimmed)});
        Stored<std::string>(row).assign(text);
        return;
    }
    // Text uses value and not trimmed, so blanks at its ends are kept as they were handed in.
    case DIT_TEXT: Stored<std::string>(row) = WithoutStrayControls(value); return;
    case DIT_MEMO: Stored<std::string>(row) = UnescapeMemo(value); return;
    default: SONITUS_ASSERT(IsArray(row.Type)); ReadArray(row, value);
    }
}

} // namespace

// Tries the cheap tests first and evaluates the text as an expression last. A std::exception from
// the evaluation is taken as a no, whatever its cause.
bool IsDecimalText(std::string_view text)
{
    long double value = 0;
    if (IsShortPlainDecimal(text) || TryTextToFloat(text, value))
        return true;
    try {
        StrToFloatExpr(text, "<default_param>");
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

namespace {

// The writer puts its text into a std::string or straight into the open line
// of a TLineList: Out is either.

// A line break would split the line and break the block: it becomes a blank.
template <class Out> void AppendSingleLine(std::string_view text, Out &out)
{
    size_t plain = 0; // start of the characters not yet appended
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n' && !IsStrayControl(c))
            continue;
        out += text.substr(plain, i - plain);
        // Each line break character gives one blank and a stray control gives nothing, so "a", CR,
        // LF, "b" becomes "a", two blanks, "b".
        if (!IsStrayControl(c))
            out += ' ';
        plain = i + 1;
    }
    out += text.substr(plain);
}

template <class Out> void AppendEscapedMemo(std::string_view text, Out &out)
{
    size_t plain = 0; // start of the characters not yet appended
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n' && c != '\\' && !IsStrayControl(c))
            continue;
        out += text.substr(plain, i - plain);
        plain = i + 1;
        if (IsStrayControl(c))
            continue;
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            // A backslash is doubled only where UnescapeMemo would otherwise take it for the start
            // of an escape. A real line break after it counts too, because that is written with a
            // backslash of its own. "C:\new" is written as "C:\\new", while "C:\temp" stays as it
            // is.
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            const bool pairs = next == 'r' || next == 'n' || next == '\\' || next == '\r' || next == '\n';
            out += pairs ? "\\\\" : "\\";
        }
    }
    out += text.substr(plain);
}

// The text of a value of the row type as the file holds it; `value` gives it as the
// type keeps it (Flag, Int, Text or Texts).
template <class Out, class Value> void AppendTypedText(int type, const Value &value, Out &out)
{
    switch (type) {
    case DIT_CHECK: out += value.Flag() ? '1' : '0'; return;
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT: out += IntToText(value.Int()); return;
    case DIT_INTTEXT:
    case DIT_DECIMAL: out += value.Text(); return;
    case DIT_TEXT: AppendSingleLine(value.Text(), out); return;
    case DIT_MEMO: AppendEscapedMemo(value.Text(), out); return;
    default: {
        SONITUS_ASSERT(IsArray(type));
        const std::vector<std::string> &texts = value.Texts();
        for (size_t i = 0; i < texts.size(); ++i) {
            if (i)
                out += ", ";
            AppendSingleLine(texts[i], out);
        }
    }
    }
}

// The value a table row is bound to.
struct TBoundValue {
    const TDataItem &Row;
    bool Flag() const { return Stored<bool>(Row); }
    int Int() const { return Stored<int>(Row); }
    const std::string &Text() const { return Stored<std::string>(Row); }
    const std::vector<std::string> &Texts() const { return StoredArray(Row); }
};

// The value an element keeps for row `Index` of its kind.
struct TKeptValue {
    const TElementValues &Values;
    int Index;
    bool Flag() const { return Values.Flag(Index); }
    int Int() const { return Values.Int(Index); }
    const std::string &Text() const { return Values.Text(Index); }
    const std::vector<std::string> &Texts() const { return Values.Texts(Index); }
};

template <class Out> void AppendRowText(const TDataItem &row, Out &out)
{
    AppendTypedText(row.Type, TBoundValue{row}, out);
}

} // namespace

void TDataIO::AppendValueText(const TDataItem &row, TLineList &line) { AppendRowText(row, line); }

std::string TDataIO::ValueToText(const TDataItem &row, int)
{
    std::string out;
    AppendRowText(row, out);
    return out;
}

// False means that the row's line is not at the cursor: the file has ended or another key stands
// there. The cursor then rests on that other line, past any comments, so the next row can try it.
bool TDataIO::ReadItemAtCursor(TDataItem &row)
{
    std::string_view plain;
    if (TakePlainKeyLine(row.Key, plain)) {
        ReadValue(row, plain);
        return true;
    }
    SkipCommentLines();
    if (ProjectFileLineIndex >= ProjectFileLineCount()) {
        ReaderMessageLine = ProjectFileLineCount();
        return false;
    }
    ReaderMessageLine = ProjectFileLineIndex + 1;
    std::string_view key, value;
    if (!SplitKeyView(ProjectFileLines[ProjectFileLineIndex], key, value) || key != row.Key)
        return false;
    // The cursor moves on before the value is read, so after a faulty value the next row starts at
    // the next line.
    ++ProjectFileLineIndex;
    ReadValue(row, value);
    return true;
}

void TDataIO::ReadItemValue(TDataItem &row, std::string_view value) { ReadValue(row, value); }

void TDataIO::ReadItem(TDataItem &row, int)
{
    if (ReadItemAtCursor(row))
        return;
    if (ProjectFileLineIndex >= ProjectFileLineCount())
        Fail(TReadErrorKind::MissingEntry, "READ_FieldMissing", {FieldName(row)});
    // The line is passed over, yet its index travels with the exception, so that a handler such as
    // the one in ReadItems can set the cursor back to it.
    const int offered = ProjectFileLineIndex++;
    Fail(TReadErrorKind::MissingEntry, "READ_FieldMissing", {FieldName(row)}, offered);
}

void TDataIO::ShowReadMessage(const std::string &text)
{
    if (TReaderNotes *notes = TReaderNotes::Current())
        notes->Lines.push_back(text);
    DebugText(text);
    NotifyInfoMessage(0, text);
    NotifyInfoMessage(0, "");
    NotifyProjectModified(true);
}

void TDataIO::NoteReadFault(const EProjectRead &fault) { NoteReadFault(fault.Kind, fault.what()); }

void TDataIO::NoteReadFault(TReadErrorKind kind, const std::string &text)
{
    ShowReadMessage(text);
    TReaderNotes *notes = TReaderNotes::Current();
    if (notes && kind == TReadErrorKind::BadDecimal)
        notes->ValueUnreadable = true;
    if (notes && kind == TReadErrorKind::MissingEntry)
        notes->RowMissing = true;
}

void TDataIO::NoteMissingItem(const TDataItem &row)
{
    NoteReadFault(TReadErrorKind::MissingEntry, ReaderMessage("READ_FieldMissing", {FieldName(row)}));
}

void TDataIO::NoteSkippedLine(std::string_view line)
{
    NoteSkipped(ReaderMessage("READ_UnknownEntry", {QuotedFileText(Trim(line))}));
}

void TDataIO::NoteSkipped(const std::string &message)
{
    ShowReadMessage(message);
    if (TReaderNotes *notes = TReaderNotes::Current())
        notes->LineSkipped = true;
}

// True means the rows were gone through to the end, not that they were free of faults; those are
// recorded in the current TReaderNotes, if there is one. With rows A, B, C and lines for A and C,
// B finds C's line, is noted as missing and takes its default, and C then reads that same line.
bool TDataIO::ReadItems(TDataItems &items, size_t first, TReadRecovery recovery, const TAfterRowRead &afterRow)
{
    for (size_t i = first; i < items.size() && !items[i].IsEnd(); ++i) {
        TDataItem &row = items[i];
        try {
            if (ReadItemAtCursor(row)) {
                if (afterRow)
                    afterRow(row);
                continue;
            }
            NoteMissingItem(row);
        } catch (const EProjectRead &e) {
            NoteReadFault(e);
            // The stop comes before SetDefault, so the faulty row and the rows after it keep what
            // they held.
            if (e.Kind == TReadErrorKind::Other && recovery == TReadRecovery::StopOnFault)
                return false;
            if (e.Kind == TReadErrorKind::MissingEntry && e.LineIndex >= 0)
                ProjectFileLineIndex = e.LineIndex;
        }
        SetDefault(row);
        NotifyProjectModified(true);
    }
    return true;
}

void TDataIO::WriteItems(const TDataItems &items, TLineList &lines, std::string_view indent, size_t first,
                         const TAfterRowWrite &afterRow)
{
    for (size_t i = first; i < items.size() && !items[i].IsEnd(); ++i) {
        const TDataItem &row = items[i];
        lines += indent;
        lines += row.Key;
        lines += " = ";
        AppendRowText(row, lines);
        lines.EndLine();
        // The line is already closed, so afterRow can add lines of its own below it.
        if (afterRow)
            afterRow(row, lines);
    }
}

void TDataIO::WriteValues(const TDataItems &rows, const TElementValues &values, TLineList &lines,
                          std::string_view indent, size_t first, const TAfterRowWrite &afterRow)
{
    for (size_t i = first; i < rows.size() && !rows[i].IsEnd(); ++i) {
        const TDataItem &row = rows[i];
        lines += indent;
        lines += row.Key;
        lines += " = ";
        // The kept values are looked up by the row's position in the table; the row itself gives
        // only the key and the type.
        AppendTypedText(row.Type, TKeptValue{values, static_cast<int>(i)}, lines);
        lines.EndLine();
        if (afterRow)
            afterRow(row, lines);
    }
}

void TDataIO::AppendValueText(const TDataItem &row, const TElementValues &values, TLineList &line)
{
    AppendTypedText(row.Type, TKeptValue{values, row.Index()}, line);
}

void TDataIO::WriteDefaults(const TDataItems &items, TLineList &lines, std::string_view indent, size_t first)
{
    for (size_t i = first; i < items.size() && !items[i].IsEnd(); ++i) {
        const TDataItem &row = items[i];
        lines += indent;
        lines += row.Key;
        lines += " = ";
        lines += row.Default();
        // An array row holds the default in every element, as its reader expects.
        for (int k = 1; IsArray(row.Type) && k < row.Count; ++k) {
            // The first default is written above, so k starts at 1: a Count of 3 with default 0
            // gives "0, 0, 0".
            lines += ", ";
            lines += row.Default();
        }
        lines.EndLine();
    }
}

std::string EscapeMemo(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 8);
    AppendEscapedMemo(text, out);
    return out;
}

std::string UnescapeMemo(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // At the end of the text next is NUL, so a last lone backslash is kept as it is.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'r' || next == 'n' || next == '\\')) {
            out += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
            // Skips the second character of the pair. Otherwise an escaped backslash before an n
            // would be used twice, first as a backslash and then as the start of a line break.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
