// Any bytes as a project file, read with the four element kinds of the
// program: the reader builds a project or throws its message, never more.
// What it builds writes out and reads back as the same text.
#include "ProjectKinds.h"
#include "ProjectRoundTrip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RegisterProgramKindsOnce();
    ProjectRoundTrip(data, size, false);
    return 0;
}
