/*
 * Passes the folder's work on to shared helpers for writing, calculating and refreshing the
 * comparison window, with null nodes and a closed window skipped where this code tests for them.
 */
#include "SrcFX/Shared/WallFolder.h"

#include "SrcBA/UElementBlocks.h"
#include "SrcFX/Shared/ComparisonFrame.h"
#include "SrcBA/UProjectFile.h"

void TWallFolder::WriteToList(TProjectNode *node, TLineList &lines, int level)
{
    if (node)
        WriteFolderBlock(node, lines, level, Block);
}

void TWallFolder::PutData(TForm *form) { ComparisonFolder::Refresh(form); }

void TWallFolder::ChildrenChanged() { ComparisonFolder::Refresh(OpenForm); }

void TWallFolder::CloseForm()
{
    if (OpenForm)
        OpenForm->Close();
}

void TWallFolder::Calculate(TProjectNode *node)
{
    if (node)
        CalculateChildren(this, node);
}

TElementPtr ReadWallFolder(TElementPtr folder, TProjectNode *node)
{
    folder->SetFlags(static_cast<uint32_t>(ReadKeyInt("FLAGS")));
    // The cast is unchecked: the folder handed in must be a TWallFolder.
    static_cast<TWallFolder &>(*folder).Node = node;
    return folder;
}
