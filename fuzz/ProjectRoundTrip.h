// The body both project-file fuzz targets share: any bytes as a project file
// (read as files are); the reader either builds a project or throws its
// message. What it builds writes out; that text read again as a file (and, with
// `asLinesToo`, as lines) writes out as the same text. The lines are split alike
// for every element kind, so one target reading them suffices.
#pragma once

#include "FuzzSupport.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/UProjectIO.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <memory>
#include <string>

inline void ProjectRoundTrip(const uint8_t *data, size_t size, bool asLinesToo)
{
    TMessageBoxScript boxes; // records the boxes instead of showing them
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::unique_ptr<TProjectNode> root;
    try {
        root = ReadProjectText(bytes, "fuzz.son");
    } catch (const EProjectRead &) {
        return;
    }
    const std::string written = WriteProjectText(root.get());
    try {
        auto again = ReadProjectText(written, "fuzz.son");
        Require(WriteProjectText(again.get()) == written, "a written project read as a file writes the same text");
        if (asLinesToo) {
            auto asLines = ReadProjectLines(FileTextLines(written), "fuzz.son");
            Require(WriteProjectText(asLines.get()) == written, "a written project read as lines writes the same text");
        }
    } catch (const EProjectRead &e) {
        PropertyFailed(std::string("a written project reads back: ") + e.what());
    }
}
