#pragma once
// Catalogue of linings, floating screeds and external insulation systems (".DBP").
#include "catalogues/CatalogueCommon.h"
#include "catalogues/CatalogueFile.h"

#include <cstdint>

namespace catalogues {

struct DB_VS_ELEMENT_T {
    std::string Category, Name;
    std::string S, M, Type;
    std::string F, R, Dowels; // rows of 8 fields only
    uint8_t IsWDVS = 0;       // 1 for a row of 8 fields
    int32_t ValueCount = 3;   // 3 or 6
    std::vector<std::string> Description;
    int32_t FirstLine = 0;
    int32_t LastLine = 0;
};
using DB_VS_CATEGORY_T = std::vector<DB_VS_ELEMENT_T>;
using DB_VS_T = std::vector<DB_VS_CATEGORY_T>;

// What the lining dialog hands to the writer.
struct DBVS_NEW_ELEMENT {
    std::string Category, Name, S, M, Type;
    bool LiningsOnly = true; // five-column target grid: 5 fields, else 8
    std::string F, Dowels;   // 8 fields only; r is written as "0.0"
};

// Lining types 0..8 shown as "A: " .. "I: " and the text of their key.
constexpr int kLiningTypeCount = 9;
std::string LiningTypeCaption(int type);

// The entry suits the caller when its row kind matches the target grid.
inline bool IsElementSuitable(const DB_VS_ELEMENT_T &e, bool liningsOnly) { return (e.IsWDVS != 0) != liningsOnly; }

class DB_VS {
public:
    DB_VS();
    ~DB_VS();
    DB_VS(const DB_VS &) = delete;
    DB_VS &operator=(const DB_VS &) = delete;

    bool Load(STRVECTOR_T &messages);
    bool Reload();
    void AddToCategory(const DB_VS_ELEMENT_T &entry);
    WriteResult AddElement(const DBVS_NEW_ELEMENT &element);
    WriteResult DeleteElement(const DB_VS_ELEMENT_T &entry);

    STRVECTOR_T Lines;
    std::string Path;
    DB_VS_T Categories;
    TextEncoding Encoding = TextEncoding::Ansi;
};

extern DB_VS *p_DBVS;
bool ReloadLiningCatalogue();

bool ParseLiningLines(const STRVECTOR_T &lines, DB_VS_T &categories, ParseFault &fault);
CatalogueRows LiningEntryRows(const DBVS_NEW_ELEMENT &element);

} // namespace catalogues
