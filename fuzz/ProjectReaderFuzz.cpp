// Any bytes as a project file: the reader either builds a project or throws
// its message; it never crashes, hangs or leaves a half-built tree. What it
// builds writes out and reads back as the same text.
#include "SrcBA/UProjectFile.h"
#include "SrcBA/UProjectIO.h"
#include "TestElementKind.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool registered = (RegisterTestFolderKinds(), true);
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
