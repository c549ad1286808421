/*
 * Writes remarks into the memo of the element tree window and remembers tagged blocks of lines, so
 * that they can be replaced or removed later. A block is known by its first line index and its
 * text; before deleting, the text is compared with the memo, and afterwards the blocks further
 * down are moved up. Functions that touch the memo do nothing while FElementeTree is null.
 */
#include "SrcBA/URemarkList.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementeTree.h"
#include "platform/TLabel.h"
#include "platform/TRichEdit.h"

#include <map>

namespace {

// Without OwnColor the line keeps the colour in use before it, and the Color entry is ignored.
struct TRemarkKindRow {
    int Kind;
    bool OwnColor;
    TColor Color;
    bool Bold;
};

const TRemarkKindRow kRemarkKinds[] = {
    {RK_PLAIN, true, clBlack, false},         {RK_ERROR, true, clRed, false},     {RK_WARNING, true, clNavy, false},
    {RK_INFO, true, kRemarkInfoColor, false}, {RK_HEADING, false, clBlack, true},
};

// The lines each tagged block added last, and where.
struct TRemarkBlock {
    const TRichEdit *Memo;
    int First;
    std::vector<std::string> Lines;
};

// Goes up with a clear, an added line or a removed block, so a changed value tells a caller that
// the list was written to.
unsigned &Writes()
{
    static unsigned writes = 0;
    return writes;
}

std::map<std::string, TRemarkBlock> &Blocks()
{
    static std::map<std::string, TRemarkBlock> blocks;
    return blocks;
}

// Checks the range before the texts: in a memo of 10 lines, a block of 3 starting at index 8 would
// end at 11 and counts as gone.
bool StillShown(const TRichEdit *memo, const TRemarkBlock &block)
{
    const int count = static_cast<int>(block.Lines.size());
    if (block.Memo != memo || block.First + count > memo->Lines->Count)
        return false;
    for (int i = 0; i < count; ++i)
        if (memo->Lines->Get(block.First + i) != block.Lines[static_cast<size_t>(i)])
            return false;
    return true;
}

void RemoveBlock(TRichEdit *memo, const std::string &tag)
{
    auto at = Blocks().find(tag);
    if (at == Blocks().end())
        return;
    // Moved out before the erase destroys the entry; the loop at the end then meets only the other
    // blocks.
    const TRemarkBlock gone = std::move(at->second);
    Blocks().erase(at);
    // When the memo shows something else there, just the record goes and the lines stay.
    if (!StillShown(memo, gone))
        return;
    const int count = static_cast<int>(gone.Lines.size());
    ++Writes();
    // The index stays the same because the following lines move up after each deletion.
    for (int i = 0; i < count; ++i)
        memo->Lines->Delete(gone.First);
    // Removing 3 lines at index 2 moves a block from index 7 to 4; without this its text
    // comparison would look in the wrong place.
    for (auto &[other, block] : Blocks())
        if (block.First > gone.First)
            block.First -= count;
}

} // namespace

TRemarkLineStyle RemarkLineStyle(int kind, TColor previous)
{
    for (const TRemarkKindRow &row : kRemarkKinds)
        if (row.Kind == kind)
            return {row.OwnColor ? row.Color : previous, row.Bold};
    return {previous, false};
}

void ClearInfoMessages()
{
    if (!FElementeTree)
        return;
    ++Writes();
    FElementeTree->lb_Header->Caption = "";
    FElementeTree->lb_Header->Color = clWhite;
    FElementeTree->memo_Msg->Clear();
    // The records describe lines that have just been cleared.
    Blocks().clear();
    // A new list starts in black.
    FElementeTree->memo_Msg->SelAttributes->Color = clBlack;
    FElementeTree->memo_Msg->SelAttributes->Style = TFontStyles();
    FElementeTree->Repaint();
}

void AddInfoMessage(int kind, const std::string &text)
{
    if (!FElementeTree)
        return;
    ++Writes();
    FElementeTree->lb_Header->Color = kRemarkHeaderColor;
    FElementeTree->lb_Header->Caption = " " + GetLngText("Remarks_Infos");
    TRichEdit *memo = FElementeTree->memo_Msg;
    // The previous colour has to be read before it is overwritten: a heading after an error line
    // comes out red and bold.
    const TRemarkLineStyle style = RemarkLineStyle(kind, memo->SelAttributes->Color);
    memo->SelAttributes->Color = style.Color;
    memo->SelAttributes->Style = style.Bold ? TFontStyles() << fsBold : TFontStyles();
    memo->Lines->Add(text);
}

unsigned RemarkListWrites() { return Writes(); }

// The new block goes to the end of the list, not to the old one's place. Empty lines just remove
// the block.
void ReplaceInfoBlock(const std::string &tag, const std::vector<std::string> &lines)
{
    if (!FElementeTree)
        return;
    TRichEdit *memo = FElementeTree->memo_Msg;
    RemoveBlock(memo, tag);
    if (lines.empty())
        return;
    // Taken after the removal and before the adding, so it is the index the first new line will
    // get.
    const int first = memo->Lines->Count;
    for (const std::string &line : lines)
        AddInfoMessage(RK_PLAIN, line);
    Blocks()[tag] = {memo, first, lines};
    memo->ScrollToEnd();
}

void RemoveInfoBlocks(const std::string &tagStart)
{
    if (!FElementeTree)
        return;
    // The tags are copied first, since RemoveBlock erases from the map and would invalidate the
    // iterator of a loop over it. An empty tagStart matches all blocks.
    std::vector<std::string> tags;
    for (const auto &[tag, block] : Blocks())
        if (tag.starts_with(tagStart))
            tags.push_back(tag);
    for (const std::string &tag : tags)
        RemoveBlock(FElementeTree->memo_Msg, tag);
}

// These lines get no tag, so RemoveInfoBlocks does not find them; ClearInfoMessages takes them
// away.
void ShowInfoLines(TFElementeTree *, const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        AddInfoMessage(RK_PLAIN, line);
}
