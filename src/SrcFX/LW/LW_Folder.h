#pragma once
// The folder of the lift-shaft walls and its node-type record.

#include "SrcFX/Shared/WallFolder.h"

class TFolder_LW : public TWallFolder {
public:
    TFolder_LW() : TWallFolder("FOLDER_LW", "Folder LW") {}
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override;
};

TElementPtr ReadFolderLW(TProjectNode *node);

// Registers the lift-shaft-wall folder kind with the project reader; called once at start.
void RegisterFolderKindLW();
