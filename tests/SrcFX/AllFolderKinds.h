#pragma once
// The program's folder kinds in the program's order, registered while the object lives;
// the reader expects the folder blocks in that order. Kinds registered before stay.
#include "SrcBA/UFolderKinds.h"
#include "SrcFX/AW_Folder.h"
#include "SrcFX/II_HTW_Folder.h"
#include "SrcFX/LW_Folder.h"
#include "SrcFX/RaumSituation_Data.h"

#include <vector>

class TAllFolderKinds {
public:
    TAllFolderKinds()
    {
        const struct {
            int Type;
            void (*Register)();
        } kinds[] = {{NT_FOLDER_ROOMSIT, RegisterFolderKindRaumSituation},
                     {NT_FOLDER_HTW, RegisterFolderKindHTW},
                     {NT_FOLDER_AW, RegisterFolderKindAW},
                     {NT_FOLDER_LW, RegisterFolderKindLW}};
        for (const auto &k : kinds)
            if (!FindFolderKind(k.Type)) {
                k.Register();
                Registered.push_back(k.Type);
            }
    }
    ~TAllFolderKinds()
    {
        for (int type : Registered)
            UnregisterFolderKind(type);
    }
    TAllFolderKinds(const TAllFolderKinds &) = delete;
    TAllFolderKinds &operator=(const TAllFolderKinds &) = delete;

private:
    std::vector<int> Registered;
};
