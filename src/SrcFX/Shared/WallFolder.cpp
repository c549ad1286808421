#include "SrcFX/Shared/WallFolder.h"

#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UProjectFile.h"

void TWallFolder::WriteToList(TProjectNode *node, TLineList &lines, int level)
{
    if (node)
        WriteFolderBlock(node, lines, level, Block);
}

void TWallFolder::Calculate(TProjectNode *node)
{
    if (node)
        CalculateChildren(this, node);
}

TElementPtr ReadWallFolder(TElementPtr folder, TProjectNode *node)
{
    folder->SetFlags(static_cast<uint32_t>(ReadKeyInt("FLAGS")));
    static_cast<TWallFolder &>(*folder).Node = node;
    return folder;
}
