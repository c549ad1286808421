// The language table. The input, split at form feeds, is the header fragment and
// the module fragments of the assembler. A table it builds loads and checks, with
// every row's fields as the fragment gave them; one changed byte of it is refused
// unless the checked lines stay the same (a line end, the case of a checksum
// digit, a field after the checksum). The input itself as a table file loads or
// is refused, and a loaded one finds each of its keys.
#include "FuzzSupport.h"
#include "LngAssembler.h"
#include "SrcBA/LanguageTable.h"
#include "platform/base/LngCodec.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string_view> Parts(std::string_view input)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t stop = input.find('\f', start);
        parts.push_back(input.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
        if (stop == std::string_view::npos)
            return parts;
        start = stop + 1;
    }
}

void CheckRows(const TLanguageTable &table, const std::vector<std::string> &lines, const char *what)
{
    Require(table.Header() == SplitCsvLine(lines.front()), what);
    for (size_t r = 1; r < lines.size(); ++r) {
        const std::vector<std::string> fields = SplitCsvLine(lines[r]);
        for (size_t c = 0; c < fields.size(); ++c)
            Require(table.Field(fields[0], c) == fields[c], what);
    }
}

void LoadAnyFile(std::string_view input)
{
    TLanguageTable table;
    if (table.Parse(input) != LngLoadStatus::Ok)
        return;
    for (const std::string &key : table.Keys())
        Require(table.HasKey(key) && table.Field(key, 0) == key, "a loaded table finds its keys");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input = InputText(data, size);
    LoadAnyFile(input);

    const std::vector<std::string_view> parts = Parts(input);
    TLngAssembler assembler;
    if (!assembler.SetHeader("_header.csv", parts.front()))
        return 0;
    for (size_t i = 1; i < parts.size(); ++i)
        if (!assembler.AddFragment("m" + std::to_string(i) + ".csv", parts[i]))
            return 0;
    if (assembler.Errors() > 0)
        return 0;

    const std::vector<std::string> &lines = assembler.Lines();
    const std::string file = BuildLngFile(lines);
    TLanguageTable table;
    Require(table.Parse(file) == LngLoadStatus::Ok, "a built table loads and checks");
    CheckRows(table, lines, "a built table has the fragments' fields");

    const std::string checked = SplitLngFile(file).text;
    TInputChoices choices(input);
    for (int k = 0; k < 8; ++k) {
        std::string changed = file;
        const size_t at = choices.Below(changed.size());
        changed[at] = static_cast<char>(static_cast<unsigned char>(changed[at]) ^ (1 + choices.Below(255)));
        TLanguageTable other;
        if (other.Parse(changed) != LngLoadStatus::Ok)
            continue;
        Require(SplitLngFile(changed).text == checked, "a changed byte of the checked lines is refused");
        CheckRows(other, lines, "a table that still loads has the same fields");
    }
    return 0;
}
