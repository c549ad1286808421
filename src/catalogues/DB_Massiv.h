#pragma once
// Catalogue of massive constructions (".DBS"): three layers, Rw with C and Ctr, and
// up to two linings.
#include "catalogues/CatalogueCommon.h"
#include "catalogues/CatalogueFile.h"

#include <cstdint>

namespace catalogues {

struct DBM_LAYER1_T {
    std::string Name, D, Rho;
};
using DBM_LAYER3_T = DBM_LAYER1_T;
struct DBM_LAYER2_T {
    std::string Name, D, Rho, RDK, WallTyp, MortarTyp, DTyp, RDKTyp;
};
struct DBM_EXTRA_T {
    std::string Rw, C, Ctr;
};
struct DBM_VS1_T {
    std::string Name, DRw, S, M, Type, DLw, CI, F, R, Dowels;
    int32_t Kind = 3; // 0 impact values only, 1 lining, 2 external system, 3 no VS1 row
};
struct DBM_VS2_T {
    std::string Name, DRw, S, M, Type;
};

struct DB_MASSIVE_ELEMENT_T {
    std::string Category, Name;
    DBM_LAYER1_T Layer1;
    DBM_LAYER2_T Layer2;
    DBM_LAYER3_T Layer3;
    DBM_EXTRA_T Extra;
    DBM_VS1_T VS1;
    DBM_VS2_T VS2;
    int32_t FirstLine = 0;
    int32_t LastLine = 0;
};
using DB_MASSIV_CATEGORY_T = std::vector<DB_MASSIVE_ELEMENT_T>;
using DB_MASSIV_T = std::vector<DB_MASSIV_CATEGORY_T>;

// A VS1 name that names no lining: empty, "DLw_CID" or "Default_VS1".
bool IsImpactOnlyLiningName(const std::string &name);
DBM_VS1_T DefaultLining();

// What the massive dialog hands to the writer: the texts of its grids.
struct DBM_NEW_ELEMENT {
    std::string Category, Name;
    std::string Layers[3][8];    // grid_DBMassive rows 1..3, columns 0..7
    std::string Rw, C, Ctr;      // grid_Rw (0,1), grid_CCtr (0,1), (1,1)
    std::string VS1[10];         // grid_DBMassive_VSS row 1
    std::string VS2[5];          // grid_DBMassive_VSS row 2
    bool ExternalSystem = false; // external-wall caller at codes 10..14: 11-field VS1
};

class DB_Massiv {
public:
    DB_Massiv();
    ~DB_Massiv();
    DB_Massiv(const DB_Massiv &) = delete;
    DB_Massiv &operator=(const DB_Massiv &) = delete;

    bool Load(STRVECTOR_T &messages);
    bool Reload();
    void AddToCategory(const DB_MASSIVE_ELEMENT_T &entry);
    WriteResult AddElement(const DBM_NEW_ELEMENT &element);
    WriteResult DeleteElement(const DB_MASSIVE_ELEMENT_T &entry);

    STRVECTOR_T Lines;
    std::string Path;
    DB_MASSIV_T Categories;
    TextEncoding Encoding = TextEncoding::Ansi;
};

extern DB_Massiv *p_DBMassiv;
bool ReloadMassiveCatalogue();
// Deletes the open catalogue (it remembers its file) and leaves the pointer null.
void FreeMassiveCatalogue();

bool ParseMassiveLines(const STRVECTOR_T &lines, DB_MASSIV_T &categories, ParseFault &fault);
CatalogueRows MassiveEntryRows(const DBM_NEW_ELEMENT &element);

} // namespace catalogues
