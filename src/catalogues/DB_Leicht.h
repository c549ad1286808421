#pragma once
// Catalogue of lightweight constructions (".DBL").
#include "catalogues/CatalogueCommon.h"
#include "catalogues/CatalogueFile.h"

#include <cstdint>
#include <optional>

namespace catalogues {

struct DBL_CONSTRUCTION_T {
    std::string Category, Name, Picture;
    std::string Rw, C, Ctr;             // as separating element
    std::string DnFw, FlankC, FlankCtr; // as flanking component
    std::vector<std::string> Description;
    int32_t SENumber = -1;
    int32_t FlankNumber = -1;
    int32_t FirstLine = 0;
    int32_t LastLine = 0;
};
using DBL_CATEGORY_T = std::vector<DBL_CONSTRUCTION_T>;
using DB_LEICHT_T = std::vector<DBL_CATEGORY_T>;

// What the lightweight dialog hands to the writer.
struct DBL_NEW_CONSTRUCTION {
    std::string Category, Name, Picture; // Picture: file name without folder
    int Position = 1;                    // position code of the calling element
    std::string Values[3];               // the dialog grid's row 1
    std::vector<std::string> Description;
};

// Separating kind (values are Rw, C, Ctr): codes 1 and 10..14.
bool IsSeparatingPosition(int position);

class DB_Leicht {
public:
    DB_Leicht();
    ~DB_Leicht();
    DB_Leicht(const DB_Leicht &) = delete;
    DB_Leicht &operator=(const DB_Leicht &) = delete;

    bool Load(STRVECTOR_T &messages);
    void AddToCategory(const DBL_CONSTRUCTION_T &entry);
    void NumberConstructions();
    WriteResult AddConstruction(const DBL_NEW_CONSTRUCTION &construction);
    WriteResult DeleteConstruction(const DBL_CONSTRUCTION_T &entry);
    // Load with the messages passed on to the remark list.
    bool Reload();

    STRVECTOR_T Lines;
    DB_LEICHT_T Categories;
    std::string Path;
    TextEncoding Encoding = TextEncoding::Ansi;
};

extern DB_Leicht *p_DBLeicht;
bool ReloadLightCatalogue();
// Deletes the open catalogue (it remembers its file) and leaves the pointer null.
void FreeLightCatalogue();
std::string GetLightCatalogueFolder();

// The file grammar alone: fills categories (unnumbered) or reports the fault.
bool ParseLightLines(const STRVECTOR_T &lines, DB_LEICHT_T &categories, ParseFault &fault);
CatalogueRows LightEntryRows(const DBL_NEW_CONSTRUCTION &construction);
// The lines the writer appends for one construction (framing blank lines included).
STRVECTOR_T LightEntryLines(const DBL_NEW_CONSTRUCTION &construction);

} // namespace catalogues
