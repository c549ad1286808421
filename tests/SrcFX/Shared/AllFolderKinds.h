#pragma once
// The program's folder kinds in the program's order, registered while the object lives;
// the reader expects the folder blocks in that order. Kinds registered before stay.
#include "SrcBA/UFolderKinds.h"
#include "SrcFX/AW/AW_Folder.h"
#include "SrcFX/HTW/II_HTW_Folder.h"
#include "SrcFX/LW/LW_Folder.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

#include <algorithm>
#include <string>
#include <vector>

class TAllFolderKinds {
public:
    TAllFolderKinds() : TAllFolderKinds(nullptr) {}
    // Only the kinds whose folder block the lines hold (a kind without its folder would
    // be inserted, which is no reading of the file).
    explicit TAllFolderKinds(const std::vector<std::string> &lines) : TAllFolderKinds(&lines) {}
    ~TAllFolderKinds()
    {
        for (int type : Registered)
            UnregisterFolderKind(type);
    }
    TAllFolderKinds(const TAllFolderKinds &) = delete;
    TAllFolderKinds &operator=(const TAllFolderKinds &) = delete;

private:
    explicit TAllFolderKinds(const std::vector<std::string> *lines)
    {
        const struct {
            const char *Folder; // the folder's block line
            int Type;
            void (*Register)();
        } kinds[] = {{"  BEGIN FOLDER_ROOMSIT", NT_FOLDER_ROOMSIT, RegisterFolderKindRaumSituation},
                     {"  BEGIN FOLDER_HTW", NT_FOLDER_HTW, RegisterFolderKindHTW},
                     {"  BEGIN FOLDER_AW", NT_FOLDER_AW, RegisterFolderKindAW},
                     {"  BEGIN FOLDER_LW", NT_FOLDER_LW, RegisterFolderKindLW}};
        for (const auto &k : kinds) {
            const bool wanted = !lines || std::find(lines->begin(), lines->end(), k.Folder) != lines->end();
            if (wanted && !FindFolderKind(k.Type)) {
                k.Register();
                Registered.push_back(k.Type);
            }
        }
    }
    std::vector<int> Registered;
};
