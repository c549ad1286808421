// Any bytes as a project file, read with the four element kinds of the
// program: the reader builds a project or throws its message, never more.
// What it builds writes out and reads back as the same text.
#include "SrcBA/UProjectFile.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW_Folder.h"
#include "SrcFX/II_HTW_Folder.h"
#include "SrcFX/LW_Folder.h"
#include "SrcFX/RaumSituation_Data.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <cstdlib>
#include <string>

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
    TMessageBoxScript boxes; // records the boxes instead of showing them
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    try {
        auto root = ReadProjectLines(FileTextLines(bytes), "fuzz.son");
        const std::string written = ProjectFileText(WriteProjectLines(root.get()));
        auto again = ReadProjectLines(FileTextLines(written), "fuzz.son");
        if (ProjectFileText(WriteProjectLines(again.get())) != written)
            std::abort();
    } catch (const EProjectRead &) {
    }
    return 0;
}
