#pragma once
// The folder of the double party walls and its node-type record.

#include "SrcFX/Shared/WallFolder.h"

class TFolder_HTW : public TWallFolder {
public:
    TFolder_HTW() : TWallFolder("FOLDER_HTW", "Folder HTW") {}
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override;
};

TElementPtr ReadFolderHTW(TProjectNode *node);

// Registers the double-wall folder kind with the project reader; called once at start.
void RegisterFolderKindHTW();
