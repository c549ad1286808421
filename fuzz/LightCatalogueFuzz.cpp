// Any bytes as a catalogue of lightweight constructions (.DBL); the properties
// are those of CatalogueRoundTrip.h.
#include "CatalogueRoundTrip.h"
#include "catalogues/DB_Leicht.h"

namespace {

struct LightKind {
    using Categories = catalogues::DB_LEICHT_T;
    // Used only by CheckFault, which passes it to FaultBlock for the message about a file that
    // does not load.
    static constexpr catalogues::CatalogueKind kKind = catalogues::CatalogueKind::Light;
    static bool Parse(const catalogues::STRVECTOR_T &lines, Categories &categories, catalogues::ParseFault &fault)
    {
        return catalogues::ParseLightLines(lines, categories, fault);
    }
    static std::vector<std::string> Fields(const catalogues::DBL_CONSTRUCTION_T &e)
    {
        // The nine fixed texts come first, then the description lines, so two description lines
        // give eleven strings. A line lost or added on rereading changes the length, and the
        // comparison fails.
        std::vector<std::string> f{e.Category, e.Name, e.Picture, e.Rw, e.C, e.Ctr, e.DnFw, e.FlankC, e.FlankCtr};
        f.insert(f.end(), e.Description.begin(), e.Description.end());
        return f;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    catfuzz::CatalogueRoundTrip<LightKind>(data, size);
    return 0;
}
