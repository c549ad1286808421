#include "SrcBA/UElementBlocks.h"

#include "SrcBA/UProjectFile.h"
#include "platform/base/Assert.h"

void WriteElementBlock(TProjectNode *node, std::vector<std::string> &lines, int level, const std::string &block,
                       const TDataItems &items, const TAfterRowWrite &afterRow)
{
    SONITUS_ASSERT(!items.empty() && !items[0].IsEnd());
    const std::string in = Indent(level);
    lines.push_back(in);
    lines.push_back(in + "BEGIN " + block);
    lines.push_back(in + "  NAME = " + TDataIO::ValueToText(items[0]));
    lines.push_back(in + "  EXPND = " + std::string(node && node->Expanded ? "1" : "0"));
    lines.push_back(in + "  FLAGS = 0");
    TDataIO::WriteItems(items, lines, in + "  ", 1, afterRow);
    if (node)
        WriteChildrenToList(node->Element(), node, lines, level);
    lines.push_back(in + "END " + block);
    lines.push_back(in);
}

void WriteTemplateBlock(std::vector<std::string> &lines, int level, const std::string &block, const TDataItems &items)
{
    SONITUS_ASSERT(!items.empty() && !items[0].IsEnd());
    const std::string in = Indent(level);
    lines.push_back(in);
    lines.push_back(in + "BEGIN " + block);
    lines.push_back(in + "  NAME = " + items[0].Default);
    lines.push_back(in + "  EXPND = 0");
    lines.push_back(in + "  FLAGS = 0");
    TDataIO::WriteDefaults(items, lines, in + "  ", 1);
    lines.push_back(in + "END " + block);
    lines.push_back(in);
}

void WriteFolderBlock(TProjectNode *node, std::vector<std::string> &lines, int level, const std::string &block)
{
    WriteFolderFrame(node->Text, node->Expanded, node, lines, level, block);
}

void WriteFolderFrame(const std::string &caption, bool expanded, TProjectNode *node, std::vector<std::string> &lines,
                      int level, const std::string &block)
{
    const std::string in = Indent(level);
    lines.push_back(in);
    lines.push_back(in + "BEGIN " + block);
    lines.push_back(in + "  NAME    = " + caption);
    lines.push_back(in + "  EXPND   = " + std::string(expanded ? "1" : "0"));
    lines.push_back(in + "  FLAGS   = 0");
    if (node)
        WriteChildrenToList(node->Element(), node, lines, level);
    lines.push_back(in + "END " + block);
    lines.push_back(in);
}

bool ReadElementItems(TTreeElement &element, TDataItems &items, TReadRecovery recovery, const TAfterRowRead &afterRow)
{
    element.SetFlags(static_cast<uint32_t>(ReadKeyInt("FLAGS")));
    SONITUS_ASSERT(!items.empty() && ItemString(items[0]));
    *ItemString(items[0]) = ReaderNodeName;
    return TDataIO::ReadItems(items, 1, recovery, afterRow);
}
