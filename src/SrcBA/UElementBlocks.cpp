/*
 * Writes elements, templates and folders as nested text blocks, and reads an element's head and
 * rows back. The writers share OpenBlock and CloseBlock; the two element writers also share
 * WriteBlockFrame and differ in whether the values come from bound rows or from a separate value
 * set. Row 0 of a table is the element's name: it goes out as NAME, so rows are written and read
 * from index 1. On reading, the name comes from the global ReaderNodeName, which must be set
 * before ReadElementHead runs.
 */
#include "SrcBA/UElementBlocks.h"

#include "SrcBA/UProjectFile.h"
#include "platform/base/Assert.h"

namespace {

// The lines every block starts and ends with.
void OpenBlock(TLineList &lines, const std::string &in, std::string_view block)
{
    lines.AddLine(in);
    lines.AddLine(in, "BEGIN ", block);
}

void CloseBlock(TLineList &lines, const std::string &in, std::string_view block)
{
    lines.AddLine(in, "END ", block);
    lines.AddLine(in);
}

char Flag(bool on) { return on ? '1' : '0'; }

// The frame of an element block around its rows, which `writeRows` writes (`name`
// appends the value of row 0).
template <class Name, class Rows>
void WriteBlockFrame(TProjectNode *node, TLineList &lines, int level, std::string_view block, Name name, Rows writeRows)
{
    const std::string in = Indent(level);
    const std::string rows = in + "  ";
    OpenBlock(lines, in, block);
    lines += rows;
    lines += "NAME = ";
    name();
    lines.EndLine();
    lines.AddLine(rows, "EXPND = ", Flag(node && node->Expanded));
    lines.AddLine(rows, "FLAGS = 0");
    writeRows(rows);
    if (node)
        WriteChildrenToList(node->Element(), node, lines, level);
    CloseBlock(lines, in, block);
}

} // namespace

void WriteElementBlock(TProjectNode *node, TLineList &lines, int level, std::string_view block, const TDataItems &items,
                       const TAfterRowWrite &afterRow)
{
    // The name is taken from row 0 without a further test, so an empty table or one that starts
    // with its end row must stop here.
    SONITUS_ASSERT(!items.empty() && !items[0].IsEnd());
    WriteBlockFrame(
        node, lines, level, block, [&] { TDataIO::AppendValueText(items[0], lines); },
        [&](const std::string &indent) { TDataIO::WriteItems(items, lines, indent, 1, afterRow); });
}

void WriteElementBlock(TProjectNode *node, TLineList &lines, int level, std::string_view block, const TDataItems &rows,
                       const TElementValues &values, const TAfterRowWrite &afterRow)
{
    SONITUS_ASSERT(!rows.empty() && !rows[0].IsEnd());
    WriteBlockFrame(
        node, lines, level, block, [&] { TDataIO::AppendValueText(rows[0], values, lines); },
        [&](const std::string &indent) { TDataIO::WriteValues(rows, values, lines, indent, 1, afterRow); });
}

void WriteTemplateBlock(TLineList &lines, int level, std::string_view block, const TDataItems &items)
{
    SONITUS_ASSERT(!items.empty() && !items[0].IsEnd());
    const std::string in = Indent(level);
    const std::string rows = in + "  ";
    OpenBlock(lines, in, block);
    lines.AddLine(rows, "NAME = ", items[0].Default());
    lines.AddLine(rows, "EXPND = 0");
    lines.AddLine(rows, "FLAGS = 0");
    // Starts at row 1 because the default of row 0 is already out as NAME.
    TDataIO::WriteDefaults(items, lines, rows, 1);
    CloseBlock(lines, in, block);
}

void WriteFolderBlock(TProjectNode *node, TLineList &lines, int level, std::string_view block)
{
    // The node must exist here, as its caption and state are read; WriteFolderFrame itself also
    // takes null and then writes no children.
    WriteFolderFrame(node->Text, node->Expanded, node, lines, level, block);
}

void WriteFolderFrame(std::string_view caption, bool expanded, TProjectNode *node, TLineList &lines, int level,
                      std::string_view block)
{
    const std::string in = Indent(level);
    OpenBlock(lines, in, block);
    lines.AddLine(in, "  NAME    = ", caption);
    lines.AddLine(in, "  EXPND   = ", Flag(expanded));
    lines.AddLine(in, "  FLAGS   = 0");
    if (node)
        WriteChildrenToList(node->Element(), node, lines, level);
    CloseBlock(lines, in, block);
}

void ReadElementHead(TTreeElement &element, TDataItems &items)
{
    // FLAGS is read first, so when that read fails the name row is still untouched.
    element.SetFlags(static_cast<uint32_t>(ReadKeyInt("FLAGS")));
    // Row 0 has to be bound to a string, as the name is written through the pointer ItemString
    // gives.
    SONITUS_ASSERT(!items.empty() && ItemString(items[0]));
    *ItemString(items[0]) = ReaderNodeName;
}

bool ReadElementItems(TTreeElement &element, TDataItems &items, TReadRecovery recovery, const TAfterRowRead &afterRow)
{
    ReadElementHead(element, items);
    return TDataIO::ReadItems(items, 1, recovery, afterRow);
}
