// Any bytes as a project file: the reader either builds a project or throws
// its message; it never crashes, hangs or leaves a half-built tree. What it
// builds writes out and reads back as the same text.
#include "ProjectRoundTrip.h"
#include "TestElementKind.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool registered = (RegisterTestFolderKinds(), true);
    (void)registered;
    ProjectRoundTrip(data, size, true);
    return 0;
}
