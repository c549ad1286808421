// The maker's massive catalogues agree with the mass law the editors use, so the
// dialog and the editor show the same Rw for a picked construction.
#include "SrcFX/Catalogues/DBMassiveExchange.h"
#include "calc/MassLaw.h"
#include "catalogues/DB_Massiv.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"

#include <gtest/gtest.h>

using namespace catalogues;

TEST(ShippedMassiveCatalogue, RwIsTheMassLawValueOfTheLayers)
{
    const std::string saved = ProgramFolder();
    SetProgramFolder(SONITUS_BIN_DIR);
    for (int language : {1, 3}) {
        SetCatalogueFiles(language);
        DB_Massiv db;
        db.Path = CatalogueFileDBS;
        STRVECTOR_T msgs;
        ASSERT_TRUE(db.Load(msgs)) << db.Path;
        for (const auto &cat : db.Categories)
            for (const auto &e : cat) {
                TMassiveGrids g;
                ShowMassiveEntry(e, g);
                long double m = 0;
                ASSERT_TRUE(LayerAreaMass(g.Layers, m)) << e.Name;
                int wall = 0;
                ASSERT_TRUE(TryTextToInt(e.Layer2.WallTyp, wall));
                const MASSLAW_RW_T rw = MassLawRwRaum(wall, m);
                EXPECT_FALSE(rw.OutOfRange) << e.Name;
                EXPECT_EQ(FormatFixed(rw.Rw, 7, 1), e.Extra.Rw) << e.Name << " m' = " << static_cast<double>(m);
            }
    }
    SetProgramFolder(saved);
}
