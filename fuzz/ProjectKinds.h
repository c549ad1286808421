// The program's four element kinds, registered once for a fuzz target.
#pragma once
#include "SrcFX/AW/AW_Folder.h"
#include "SrcFX/HTW/II_HTW_Folder.h"
#include "SrcFX/LW/LW_Folder.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

inline void RegisterProgramKindsOnce()
{
    static const bool registered = [] {
        RegisterFolderKindRaumSituation();
        RegisterFolderKindHTW();
        RegisterFolderKindAW();
        RegisterFolderKindLW();
        return true;
    }();
    (void)registered;
}
