#pragma once
// The folder of the external walls and its folder kind.
#include "SrcFX/Shared/WallFolder.h"

class TFolder_AW : public TWallFolder {
public:
    TFolder_AW() : TWallFolder("FOLDER_AW", "Folder Aussenwand") {}
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override;
};

// The folder factory: the cursor stands on the folder's FLAGS line.
TElementPtr ReadFolderAW(TProjectNode *node);

// Registers the external-wall folder kind with the project reader; called once at start.
void RegisterFolderKindAW();
