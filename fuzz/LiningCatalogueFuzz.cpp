// Any bytes as a catalogue of linings (.DBP); the properties are those of
// CatalogueRoundTrip.h.
#include "CatalogueRoundTrip.h"
#include "catalogues/DB_VS.h"

namespace {

struct LiningKind {
    using Categories = catalogues::DB_VS_T;
    static constexpr catalogues::CatalogueKind kKind = catalogues::CatalogueKind::Lining;
    // Called for the file, for the file written back and for the file with one entry marked
    // deleted, each time with new, empty categories. False for the first sends the lines to
    // CheckFault; false for a later one stops the run.
    static bool Parse(const catalogues::STRVECTOR_T &lines, Categories &categories, catalogues::ParseFault &fault)
    {
        return catalogues::ParseLiningLines(lines, categories, fault);
    }
    static std::vector<std::string> Fields(const catalogues::DB_VS_ELEMENT_T &e)
    {
        // The two members that are not texts are turned into strings, so one vector comparison
        // covers them too.
        std::vector<std::string> f{e.Category,
                                   e.Name,
                                   e.S,
                                   e.M,
                                   e.Type,
                                   e.F,
                                   e.R,
                                   e.Dowels,
                                   std::to_string(e.IsWDVS),
                                   std::to_string(e.ValueCount)};
        f.insert(f.end(), e.Description.begin(), e.Description.end());
        return f;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    catfuzz::CatalogueRoundTrip<LiningKind>(data, size);
    return 0;
}
