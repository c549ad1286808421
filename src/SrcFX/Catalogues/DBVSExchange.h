#pragma once
// The lining dialog's hand-back: the calculator's lining into row 1 of the editor's
// lining grid.
#include "SrcFX/Catalogues/CatalogueHost.h"

struct TLiningValues {
    std::string Name;
    std::string DR;       // lb_VS_DR: the lining's improvement
    std::string SystemDR; // lb_VS_WDVS_DRw: the external system's improvement
    std::string S, M;
    int Type = 0;
    std::string F, R;
    bool Dowels = false;
    std::string DLw; // lb_VS_DLw
};

// The message that refuses s or m' (prefix "s: " or "m': "), empty when the text
// is a number from 0 to 9999.9.
std::string CheckLiningValue(const std::string &prefix, const std::string &text);

// Checks s and m' (a refusal shows its box and writes nothing), writes the grid by
// caller and position, then clears p_VSgrid, refreshes and marks the editor.
bool WriteLiningBack(TCatalogueHost &host, const TLiningValues &v);
