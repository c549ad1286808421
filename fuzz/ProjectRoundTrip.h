// The body both project-file fuzz targets share: any bytes as a project file
// (read as files are); the reader either builds a project or throws its
// message, and what it builds writes out and reads back, as lines, as the same text.
#pragma once

#include "SrcBA/UProjectFile.h"
#include "SrcBA/UProjectIO.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <cstdlib>
#include <string>

inline void ProjectRoundTrip(const uint8_t *data, size_t size)
{
    TMessageBoxScript boxes; // records the boxes instead of showing them
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    try {
        auto root = ReadProjectText(bytes, "fuzz.son");
        const std::string written = WriteProjectText(root.get());
        auto again = ReadProjectLines(FileTextLines(written), "fuzz.son");
        if (WriteProjectText(again.get()) != written)
            std::abort();
    } catch (const EProjectRead &) {
    }
}
