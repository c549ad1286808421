#pragma once
// The rows of a massive construction's layer grid as every kind declares them: each
// cell's type, bounds and column are written here once, the kind gives the key, the
// description, the default, the grid and its row, and the twin field.
//
//   using L = TLayerRows<LAYERS_T>;
//   L::D("$_L1_D", "RSF_L1_D", "0.0", "grid_$", 1, TWIN(L1_D)),
#include "SrcBA/DataItemRows.h"

template <class B> struct TLayerRows {
    using TNumber = TItemNumber (*)(B &);
    // Column 0: the layer's name.
    static constexpr TRowDef<B> Name(const char *key, const char *descr, TItemDefault def, const char *grid, int row)
    {
        return {key, descr, DIT_TEXT, def, "?", "?", {CK_GRIDCELL, grid}, 0, row};
    }
    // Column 1: the thickness d in m, up to 1 m.
    static constexpr TRowDef<B> D(const char *key, const char *descr, TItemDefault def, const char *grid, int row,
                                  TNumber twin)
    {
        return {key, descr, DIT_DECIMAL, def, "0.0", "1.0", {CK_GRIDCELL, grid}, 1, row, 0, twin};
    }
    // Column 2: the density in kg/m³.
    static constexpr TRowDef<B> Rho(const char *key, const char *descr, TItemDefault def, const char *grid, int row,
                                    TNumber twin)
    {
        return {key, descr, DIT_DECIMAL, def, "0.0", "9999.9", {CK_GRIDCELL, grid}, 2, row, 0, twin};
    }
    // Column 3 of the core layer: the masonry's strength class RDK.
    static constexpr TRowDef<B> Rdk(const char *key, const char *descr, TItemDefault def, const char *grid, int row,
                                    TNumber twin)
    {
        return {key, descr, DIT_DECIMAL, def, "0.0", "10.0", {CK_GRIDCELL, grid}, 3, row, 0, twin};
    }
    // Columns 4 to 7 of the core layer: the wall, mortar, thickness and RDK indices of
    // the masonry menus (-1: none).
    static constexpr TRowDef<B> Index(const char *key, const char *descr, TItemDefault def, const char *grid, int col,
                                      int row, TNumber twin)
    {
        return {key, descr, DIT_INTTEXT, def, "-1", "50", {CK_GRIDCELL, grid}, col, row, 0, twin};
    }
};
