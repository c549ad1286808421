/*
 * Ties the lift-shaft-wall folder to the project reader: the registered record supplies readers
 * for folder and element nodes and a factory for new elements, while the folder itself opens the
 * comparison dialog.
 */
#include "SrcFX/LW/LW_Folder.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcFX/LW/LW_Form.h"
#include "SrcFX/LW/LW_FormVergleich.h"
#include "SrcFX/LW/LW_Data.h"

TElementPtr ReadFolderLW(TProjectNode *node) { return ReadWallFolder(std::make_unique<TFolder_LW>(), node); }

TForm *TFolder_LW::MakeDialog(TForm *owner, TProjectNode *node)
{
    return ComparisonFolder::Make<Tform_LWVergleich, Tform_LW>(owner, node, LngKey("LW_ComponentName"));
}

void RegisterFolderKindLW()
{
    TFolderKind kind;
    kind.NodeType = {NT_FOLDER_LW,  "FOLDER_LW",  ReadFolderLW,  1, 1, 5, 5,
                     NT_ELEMENT_LW, "ELEMENT_LW", ReadElementLW, 0, 0};
    kind.Order = FOLDER_ORDER_LW;
    kind.CaptionKey = "LIFT SHAFT WALL";
    kind.InsertWhenMissing = true;
    // The lambda captures nothing, so it stays callable after this function returns.
    kind.CreateTemplate = [](const std::string &name) -> TElementPtr { return std::make_unique<TData_LW>(name); };
    RegisterFolderKind(kind);
}
