/*
 * Connects external walls to the project tree: the registered kind pairs each node type with its
 * read factory, and the folder supplies its own comparison dialog.
 */
#include "SrcFX/AW/AW_Folder.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/AW/AW_Vergleich.h"
#include "SrcFX/AW/AW_Data.h"

TElementPtr ReadFolderAW(TProjectNode *node) { return ReadWallFolder(std::make_unique<TFolder_AW>(), node); }

TForm *TFolder_AW::MakeDialog(TForm *owner, TProjectNode *node)
{
    return ComparisonFolder::Make<Tform_AWVergleich, Tform_AW>(owner, node, LngKey("External_Situation"));
}

void RegisterFolderKindAW()
{
    TFolderKind kind;
    kind.NodeType = {NT_FOLDER_AW,  "FOLDER_AW",  ReadFolderAW,  1, 1, 3, 3,
                     NT_ELEMENT_AW, "ELEMENT_AW", ReadElementAW, 0, 0};
    kind.Order = FOLDER_ORDER_AW;
    kind.CaptionKey = "EXTERNAL WALL";
    kind.InsertWhenMissing = true;
    // Each call builds a new element that carries just the given name, and the caller owns it.
    kind.CreateTemplate = [](const std::string &name) -> TElementPtr { return std::make_unique<TData_AW>(name); };
    RegisterFolderKind(kind);
}
