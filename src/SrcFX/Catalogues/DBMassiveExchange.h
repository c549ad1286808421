#pragma once
// The massive catalogue dialog's exchange with the calling editors, on the texts of
// its grids: the caller's construction into the dialog, the chosen entry back into
// the caller's controls by catalogue-caller code.
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "catalogues/DB_Massiv.h"

// The dialog's grids as texts: grid_DBMassive rows 1..3, grid_Rw (0,1),
// grid_CCtr (0,1) and (1,1), grid_DBMassive_VSS rows 1 and 2.
struct TMassiveGrids {
    std::string Layers[3][8];
    std::string Rw, C, Ctr;
    std::string VSS[2][10];
    int VSSHeight = 43;
};

// Controls of the editor for one caller code (1..9 room situation, 10..18 external wall).
struct TMassiveTarget {
    int Code;
    const char *Name, *Layers, *C, *Ctr, *UserSet, *Lining1Box, *Lining1Grid, *Lining2Box, *Lining2Grid;
};
const TMassiveTarget *MassiveTarget(int code);

// m' = d1·ρ1 + d2·ρ2 + d3·ρ3; false when a text is no number.
bool LayerAreaMass(const std::string (&layers)[3][8], long double &m);

// The entry as ShowElement puts it into the grids.
void ShowMassiveEntry(const catalogues::DB_MASSIVE_ELEMENT_T &e, TMassiveGrids &g);

// The caller's construction into the grids with its mass-law Rw (room situation and
// external wall).
void LoadMassiveFromCaller(const TCatalogueHost &host, TMassiveGrids &g);

// The chosen entry back into a room-situation or external-wall editor. makerShown:
// the maker's catalogue is shown (MakerCatalogueShown).
void AcceptMassiveIntoCaller(TCatalogueHost &host, const catalogues::DB_MASSIVE_ELEMENT_T &e, const TMassiveGrids &g,
                             bool makerShown);

// Name and area mass into one row of a double-wall or lift-shaft-wall flank table.
// False, and nothing written, when a layer text is no number.
bool AcceptMassiveIntoRow(TCatalogueHost &host, const std::string &grid, int row, const std::string &name,
                          const TMassiveGrids &g);

// Rows of the writer from the grids (external system rows at codes 10..14 of an external wall).
catalogues::DBM_NEW_ELEMENT MassiveEntryFromGrids(const std::string &category, const std::string &name,
                                                  const TMassiveGrids &g, bool externalSystem);

// The rule of grid_CCtr cells: cut to 6 characters, clamp to " 999.9" / "-999.9",
// a lone "-" kept, a text that is no number emptied.
std::string FilterCCtrCell(const std::string &text);
