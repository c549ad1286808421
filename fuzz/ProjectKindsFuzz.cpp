// Any bytes as a project file, read with the four element kinds of the
// program: the reader builds a project or throws its message, never more.
// What it builds writes out and reads back as the same text.
#include "ProjectRoundTrip.h"
#include "SrcFX/AW/AW_Folder.h"
#include "SrcFX/HTW/II_HTW_Folder.h"
#include "SrcFX/LW/LW_Folder.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool registered = [] {
        RegisterFolderKindRaumSituation();
        RegisterFolderKindHTW();
        RegisterFolderKindAW();
        RegisterFolderKindLW();
        return true;
    }();
    (void)registered;
    ProjectRoundTrip(data, size);
    return 0;
}
