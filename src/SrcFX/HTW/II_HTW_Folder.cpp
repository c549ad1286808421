/*
 * Makes the double party wall known to the project. The registered record joins the folder and
 * element node types to their readers and supplies a factory for new elements. Reading goes
 * through the shared wall-folder reader, and the folder's dialog comes from the shared comparison
 * helper.
 */
#include "SrcFX/HTW/II_HTW_Folder.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/HTW/UHTWVergleich.h"
#include "SrcFX/HTW/II_HTW_Data.h"

TElementPtr ReadFolderHTW(TProjectNode *node) { return ReadWallFolder(std::make_unique<TFolder_HTW>(), node); }

TForm *TFolder_HTW::MakeDialog(TForm *owner, TProjectNode *node)
{
    return ComparisonFolder::Make<Tform_HTWVergleich, Tform_HTW>(owner, node, LngKey("Separation_Wall"));
}

void RegisterFolderKindHTW()
{
    TFolderKind kind;
    kind.NodeType = {NT_FOLDER_HTW,  "FOLDER_HTW",  ReadFolderHTW,  1, 1, 2, 2,
                     NT_ELEMENT_HTW, "ELEMENT_HTW", ReadElementHTW, 0, 0};
    kind.Order = FOLDER_ORDER_HTW;
    kind.CaptionKey = "DOUBLE WALL";
    kind.InsertWhenMissing = true;
    kind.CreateTemplate = [](const std::string &name) -> TElementPtr { return std::make_unique<TData_HTW>(name); };
    RegisterFolderKind(kind);
}
