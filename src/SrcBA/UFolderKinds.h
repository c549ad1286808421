#pragma once
// The registry of folder kinds. Each element kind (room situation, double
// wall, external wall, lift-shaft wall) registers its folder once at start:
//
//   void RegisterFolderKindHTW()
//   {
//       TFolderKind k;
//       k.NodeType = {NT_FOLDER_HTW, "FOLDER_HTW", ReadFolderHTW, 1, 1, 2, 2,
//                     NT_ELEMENT_HTW, "ELEMENT_HTW", ReadElementHTW, 0, 0};
//       k.Order = FOLDER_ORDER_HTW;
//       k.CaptionKey = "DOUBLE WALL";
//       k.CreateTemplate = [](const std::string &name) -> TElementPtr { return std::make_unique<TData_HTW>(name); };
//       RegisterFolderKind(k);
//   }
//
// The project reader reads the folders of the registered kinds in their
// order and creates folders and elements through these records only.

#include "SrcBA/UTreeElement.h"

#include <string>
#include <vector>

// Positions of the folders in the project block.
enum : int { FOLDER_ORDER_ROOMSIT = 0, FOLDER_ORDER_HTW = 1, FOLDER_ORDER_AW = 2, FOLDER_ORDER_LW = 3 };

struct TFolderKind {
    NODE_TYPE_T NodeType;
    int Order = 0;
    // Language key of the folder's caption in a new project and of a folder
    // inserted into a file that lacks it.
    const char *CaptionKey = "";
    // A file without this folder's block gets an empty folder (else the
    // missing block ends the read).
    bool InsertWhenMissing = false;
    // The kind's element for a folder's template (object name given).
    TElementPtr (*CreateTemplate)(const std::string &objectName) = nullptr;
};

// Registers (or replaces) the kind with the record's folder type.
void RegisterFolderKind(const TFolderKind &kind);
void UnregisterFolderKind(int folderType);
const TFolderKind *FindFolderKind(int folderType);
std::vector<const TFolderKind *> FolderKindsInOrder();

// The folder's template element: a new element of the kind, or none.
TElementPtr CreateFolderDataObject(int folderType, const std::string &objectName);
