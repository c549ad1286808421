/*
 * Reads a block's lines into the table rows by key, using the project reader's shared cursor
 * ProjectFileLineIndex. ReadItemsByKey matches each line to an unread row, reads or skips it, and
 * afterwards gives defaults to rows that found no line. The loop ends only because each pass moves
 * the cursor on or meets a frame line or the end of the file.
 */
#include "SrcFX/ElementItemsByKey.h"

#include "SrcBA/UProjectFile.h"
#include "platform/base/TextUtil.h"

#include <string>
#include <vector>

namespace {

constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

bool IsBlockFrame(const std::string &line)
{
    const std::string_view t = Trim(line);
    // The blank belongs to the test, so a key that merely begins with END is not taken for a
    // frame.
    return t.starts_with("BEGIN ") || t.starts_with("END ");
}

std::size_t FindUnreadRow(const TDataItems &items, const std::string &key, const std::vector<bool> &read,
                          std::size_t first)
{
    // Rows already read are passed over, so a repeated key goes to the next row with that key, or
    // counts as unknown if there is none.
    for (std::size_t i = first; i < items.size() && !items[i].IsEnd(); ++i)
        if (!read[i] && items[i].Key == key)
            return i;
    return kNoRow;
}

void SkipUnknownLine(const std::string &line)
{
    ReaderMessageLine = ProjectFileLineIndex + 1;
    TDataIO::ShowReadMessage("File: " + ProjectFileName + "\r\nLine " + std::to_string(ReaderMessageLine) +
                             ":  Unknown entry '" + std::string(Trim(line)) + "' skipped.");
    // Without this step the caller's loop would meet the same line again.
    ++ProjectFileLineIndex;
}

void ReadRow(TDataItem &row)
{
    try {
        TDataIO::ReadItem(row);
    } catch (const EProjectRead &e) {
        TDataIO::ShowReadMessage(e.what());
        TDataIO::SetDefault(row);
    }
}

// The reader's own "entry expected" message for the row, offered the line that
// ends the block; the cursor stays on that line.
void DefaultMissingRow(TDataItem &row)
{
    // ReadItem may move the cursor although the line belongs to something else, so the position is
    // put back and the default is set whether or not it throws.
    const int stop = ProjectFileLineIndex;
    try {
        TDataIO::ReadItem(row);
    } catch (const EProjectRead &e) {
        TDataIO::ShowReadMessage(e.what());
    }
    ProjectFileLineIndex = stop;
    TDataIO::SetDefault(row);
}

} // namespace

void ReadItemsByKey(TDataItems &items, std::size_t first)
{
    std::vector<bool> read(items.size(), false);
    for (;;) {
        SkipCommentLines();
        if (ProjectFileLineIndex >= ProjectFileLineCount())
            break;
        const std::string line(ProjectFileLines[ProjectFileLineIndex]);
        if (IsBlockFrame(line))
            break;
        std::string key, value;
        const std::size_t row = SplitKeyLine(line, key, value) ? FindUnreadRow(items, key, read, first) : kNoRow;
        if (row == kNoRow) {
            SkipUnknownLine(line);
            continue;
        }
        // Marked before reading, so a row with a bad value is not reported again as missing below.
        read[row] = true;
        ReadRow(items[row]);
    }
    for (std::size_t i = first; i < items.size() && !items[i].IsEnd(); ++i)
        if (!read[i])
            DefaultMissingRow(items[i]);
}
