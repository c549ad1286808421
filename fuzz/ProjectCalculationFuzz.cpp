// Any bytes as a project file taken the whole way a planner takes it: read with the
// program's element kinds, every element calculated (its check, conversion and
// calculation, or its messages), written out; the written text reads again and
// calculates to the same text. Nothing crashes, hangs or leaks on the way.
#include "FuzzSupport.h"
#include "ProjectKinds.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "platform/MessageBox.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

std::unique_ptr<TProjectNode> ReadAndCalculate(std::string_view bytes)
{
    auto root = ReadProjectText(bytes, "fuzz.son");
    if (TTreeElement *project = root->Element())
        project->Calculate(root.get());
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RegisterProgramKindsOnce();
    TMessageBoxScript boxes; // records the boxes instead of showing them
    std::unique_ptr<TProjectNode> root;
    try {
        root = ReadAndCalculate(InputText(data, size));
    } catch (const EProjectRead &) {
        return 0;
    }
    const std::string written = WriteProjectText(root.get());
    try {
        auto again = ReadAndCalculate(written);
        Require(WriteProjectText(again.get()) == written, "a calculated project written and read writes the same");
    } catch (const EProjectRead &e) {
        PropertyFailed(std::string("a written project reads back: ") + e.what());
    }
    return 0;
}
