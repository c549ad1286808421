// Any bytes as the document of the language editor: it loads or says why; what it
// loads writes out as a file that loads again with the same cells, and an edited
// cell survives the same way.
#include "FuzzSupport.h"
#include "SrcBA/LanguageDocument.h"

#include <cstddef>
#include <cstdint>

namespace {

bool SameCells(const TLanguageDocument &a, const TLanguageDocument &b)
{
    if (a.RowCount() != b.RowCount() || a.ColumnCount() != b.ColumnCount())
        return false;
    for (int r = 0; r < a.RowCount(); ++r)
        for (int c = 0; c < a.ColumnCount(); ++c)
            if (a.Cell(r, c) != b.Cell(r, c))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input = InputText(data, size);
    TLanguageDocument doc;
    std::string error;
    if (!doc.LoadText(input, error))
        return 0;
    TLanguageDocument again;
    Require(again.LoadText(doc.FileText(), error), "a written document loads");
    Require(SameCells(doc, again), "a written document has the same cells");
    if (doc.RowCount() > 0 && doc.ColumnCount() > 0) {
        TInputChoices choices(input);
        const int row = int(choices.Below(size_t(doc.RowCount())));
        const int column = int(choices.Below(size_t(doc.ColumnCount())));
        doc.SetCell(row, column, input.substr(0, choices.Below(64)));
        TLanguageDocument edited;
        Require(edited.LoadText(doc.FileText(), error), "an edited document loads");
        Require(SameCells(doc, edited), "an edited cell is written as it is shown");
    }
    return 0;
}
