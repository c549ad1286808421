// Any bytes as a catalogue of massive constructions (.DBS); the properties are
// those of CatalogueRoundTrip.h.
#include "CatalogueRoundTrip.h"
#include "catalogues/DB_Massiv.h"

namespace {

struct MassiveKind {
    using Categories = catalogues::DB_MASSIV_T;
    static constexpr catalogues::CatalogueKind kKind = catalogues::CatalogueKind::Massive;
    static bool Parse(const catalogues::STRVECTOR_T &lines, Categories &categories, catalogues::ParseFault &fault)
    {
        return catalogues::ParseMassiveLines(lines, categories, fault);
    }
    // The list has 35 strings for every entry and is compared by position: a text that moved from
    // Layer1.D to Layer3.D would show at indexes 3 and 14. The line numbers stay out because
    // LastLine may grow, say from 7 to 9, when the next entry is deleted, while these strings must
    // stay equal.
    static std::vector<std::string> Fields(const catalogues::DB_MASSIVE_ELEMENT_T &e)
    {
        const auto &m = e.Layer2;
        const auto &v = e.VS1;
        return {e.Category,  e.Name,        e.Layer1.Name, e.Layer1.D,   e.Layer1.Rho, m.Name,
                m.D,         m.Rho,         m.RDK,         m.WallTyp,    m.MortarTyp,  m.DTyp,
                m.RDKTyp,    e.Layer3.Name, e.Layer3.D,    e.Layer3.Rho, e.Extra.Rw,   e.Extra.C,
                e.Extra.Ctr, v.Name,        v.DRw,         v.S,          v.M,          v.Type,
                v.DLw,       v.CI,          v.F,           v.R,          v.Dowels,     std::to_string(v.Kind),
                e.VS2.Name,  e.VS2.DRw,     e.VS2.S,       e.VS2.M,      e.VS2.Type};
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    catfuzz::CatalogueRoundTrip<MassiveKind>(data, size);
    // Reached for refused files as well, once CheckFault has passed; a property that does not hold
    // aborts before this.
    return 0;
}
