/*
 * Checks the text of CSV fragments and gathers the accepted lines, unchanged, into one table.
 * SetHeader has to come first: it restarts the line list and sets the column count that
 * AddFragment holds the rows to. Refusals go through Refuse, which queues a message for
 * TakeMessages and raises an error count that is not lowered again.
 */
#include "LngAssembler.h"

#include "platform/base/LngCodec.h"
#include "platform/base/LngHeader.h"
#include "platform/base/TextUtil.h"

// The result is always false, so a caller can return it directly; the row checks ignore it and go
// on to the next line.
bool TLngAssembler::Refuse(std::string message)
{
    messages_.push_back(std::move(message));
    ++errors_;
    return false;
}

bool TLngAssembler::SetHeader(const std::string &name, std::string_view text)
{
    // The program reads a table that is not UTF-8 as Windows-1252, every text with it.
    if (!IsValidUtf8(text))
        return Refuse(name + ": not UTF-8");
    // Marks at a fragment's start are dropped, as the program's reader drops them from the table.
    std::vector<std::string_view> headerLines = SplitLines(WithoutByteOrderMarks(text));
    if (headerLines.empty())
        return Refuse(name + ": empty");
    const std::vector<std::string> fields = SplitCsvLine(headerLines.front());
    if (!IsLngHeaderRow(fields))
        return Refuse(name + ": the first line is no header (key, \"Comment\", \"Default\", languages)");
    lines_.assign(1, std::string(headerLines.front()));
    columns_ = fields.size();
    return true;
}

bool TLngAssembler::AddFragment(const std::string &name, std::string_view text)
{
    if (!IsValidUtf8(text))
        return Refuse(name + ": not UTF-8");
    int n = 0;
    for (std::string_view line : SplitLines(WithoutByteOrderMarks(text))) {
        // Counted before the blank test, so that skipped lines do not shift the numbers in
        // messages.
        ++n;
        if (Trim(line).empty())
            continue;
        std::vector<std::string> f = SplitCsvLine(line);
        std::string where = name + ":" + std::to_string(n) + ": ";
        // The count is tested before f[0] is read, and the insert comes last, so a row refused
        // earlier does not claim its key. The keys are kept across fragments.
        if (f.size() != columns_)
            Refuse(where + std::to_string(f.size()) + " fields, the header has " + std::to_string(columns_));
        else if (f[0].empty() || f[0] == kLngChecksumKey)
            Refuse(where + "bad key \"" + f[0] + "\"");
        else if (!keys_.insert(f[0]).second)
            Refuse(where + "duplicate key \"" + f[0] + "\"");
        else
            lines_.emplace_back(line);
    }
    return true;
}

std::vector<std::string> TLngAssembler::TakeMessages()
{
    std::vector<std::string> taken;
    taken.swap(messages_);
    return taken;
}
