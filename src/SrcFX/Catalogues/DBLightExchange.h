#pragma once
// The lightweight catalogue dialog's exchange with the calling editors by position code.
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "catalogues/DB_Leicht.h"

// Controls of the editor for one position code (1..9 room situation, 10..14 external wall).
struct TLightTarget {
    int Code;
    const char *Name, *Grid, *PictureEdit, *Image, *Memo, *DescriptionEdit;
};
const TLightTarget *LightTarget(int code);

// Place of the kind's first value among Rw, C, Ctr, DnFw, FlankC, FlankCtr: 0 or 3.
int LightValuePlace(int position);
// The kind's three values of an entry.
void LightValues(const catalogues::DBL_CONSTRUCTION_T &e, int place, std::string (&values)[3]);
// The entry's value at a place, read as a number, is not 0 (it is listed for the kind).
bool LightEntryListed(const catalogues::DBL_CONSTRUCTION_T &e, int place);

// Index of the first category of that name, -1 when none.
int FindLightCategory(const catalogues::DB_LEICHT_T &categories, const std::string &name);
// Index within category c of the entry shown at place k of the list, -1 when none.
int FindLightConstruction(const catalogues::DB_LEICHT_T &categories, int c, int k, int place);
// Names of the categories that list at least one entry of the kind.
std::vector<std::string> LightCategoryItems(const catalogues::DB_LEICHT_T &categories, int place);
std::vector<std::string> LightConstructionItems(const catalogues::DB_LEICHT_T &categories, int c, int place);

// Lines joined by the four characters \r\n.
std::string JoinEscapedLines(const std::vector<std::string> &lines);

// What the dialog shows of the caller's construction before a catalogue is loaded.
struct TLightShown {
    std::string Values[3];
    std::string PicturePath;
    std::vector<std::string> Description;
};
bool LoadLightFromCaller(const TCatalogueHost &host, int position, TLightShown &shown);

// The entry into the caller's controls (name, values, picture, description), then RefreshForm.
// False when the position has no target controls.
bool AcceptLightIntoCaller(TCatalogueHost &host, int position, const catalogues::DBL_CONSTRUCTION_T &e,
                           const std::string &folder);

// Picture files of the catalogue folder: regular files ending in ".JPG" in any case.
std::vector<std::string> ScanPictureFolder(const std::string &folder);
