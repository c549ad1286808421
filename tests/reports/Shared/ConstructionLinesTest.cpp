// The wording of a massive construction's layers and linings on the data pages.
#include "reports/Shared/ConstructionLines.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"

#include <gtest/gtest.h>

namespace {

// Compares the wording built from layer data, area masses, lining springs and density classes with
// exact expected strings. Before each test SetUp selects language 1 and loads the language table.
// Units and symbols are looked up there through L, so only the composition around them is fixed
// here.
class ConstructionLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    }
    static std::string L(const char *key) { return GetLngText(key); }
};

TEST_F(ConstructionLines, OnlyTheLayersThereEachWithItsUnitAndDensity)
{
    // Thicknesses are in metres and print with three decimals, so 0.01 becomes "0.010 m". The
    // class 2.0 follows the core's name; its density of 1800 stays unprinted for wall type 2.
    TReportLayers l{0.015L, 0.175L, 0.01L, 1800, 2, "Putz", "Kalksandstein", "Gips", "2.0"};
    EXPECT_EQ(LayerLines(l),
              (std::vector<std::string>{"0.015 m   Putz", "0.175 m   Kalksandstein (RDK 2.0)", "0.010 m   Gips"}));
    // A masonry core without a class, a concrete core without density, missing layers.
    const struct {
        long double L1, L2, L3, Density;
        int WallType;
        const char *Rdk;
        std::vector<std::string> Lines;
    } cases[] = {
        {0, 0.175L, 0, 1800, 2, "0.0", {"0.175 m   Kalksandstein"}},
        {0, 0.175L, 0, 1800, 2, "0", {"0.175 m   Kalksandstein"}},
        {0, 0.175L, 0, 1800, 2, "", {"0.175 m   Kalksandstein"}},
        {0, 0.2L, 0, 2400, 5, "1.8", {"0.200 m   Kalksandstein (2400 " + L("UNIT_kgm3") + ")"}},
        {0, 0.2L, 0, 0, 5, "0.0", {"0.200 m   Kalksandstein"}},
        {0.115L, 0, 0, 1800, 6, "0.0", {"0.115 m   Putz"}},
        {0, 0, 0, 0, 6, "0.0", {}},
    };
    for (const auto &c : cases) {
        // The material names stay as set above; only numbers, wall type and class change per case.
        l.L1_D = c.L1, l.L2_D = c.L2, l.L3_D = c.L3, l.L2_R = c.Density, l.WallType = c.WallType, l.L2Rdk = c.Rdk;
        EXPECT_EQ(LayerLines(l), c.Lines) << double(c.L2) << " " << c.WallType << " '" << c.Rdk << "'";
    }
}

TEST_F(ConstructionLines, LiningsNameTheirSpringAndImprovementWithTheirSymbols)
{
    EXPECT_EQ(AreaMassWithNote(12.5L), L("RepAreaMass1") + " m' = 12.5 " + L("UNIT_kgm2") + " " + L("RepAreaMass2"));
    EXPECT_EQ(LiningSpringText(0, 0.05L, 1), L("VSS_s") + " s = 0.05 " + L("UNIT_m"));
    EXPECT_EQ(LiningSpringText(2, 7.34L, 2), L("VSS_sdyn") + " s' = 7.34 " + L("UNIT_MNm3"));
    // Against the line before only the first argument differs: -1 leaves the text empty.
    EXPECT_EQ(LiningSpringText(-1, 7.34L, 2), "");
    EXPECT_EQ(LiningImprovementText(0, 2.2L, 146), "; \xCE\x94Rw = 2.2 dB (f0 = 146 Hz)");
    EXPECT_EQ(LiningImprovementText(1, 9.1L, 58), "; \xCE\x94(Rw+C) = 9.1 dB (f0 = 58 Hz)");
    EXPECT_EQ(LiningImprovementText(2, 9.1L, 58), "; \xCE\x94(Rw+Ctr) = 9.1 dB (f0 = 58 Hz)");
    // The first argument picks the symbol: 0, 1 and 2 give Rw, Rw+C and Rw+Ctr, while 3 yields no
    // text.
    EXPECT_EQ(LiningImprovementText(3, 9.1L, 58), "");
    EXPECT_EQ(DensityClassNote("1.8"), " (RDK 1.8)");
}

// The density class is abbreviated in the language of the report: no German RDK in French.
TEST_F(ConstructionLines, TheDensityClassInEachLanguage)
{
    for (const auto &[language, note] :
         {std::pair{1, " (RDK 1.8)"}, std::pair{2, " (RDK 1.8)"}, std::pair{3, " (Classe \xCF\x81 1.8)"}}) {
        // Switching the index is enough; the table is not loaded again.
        LanguageIndex = language;
        EXPECT_EQ(DensityClassNote("1.8"), note) << language;
    }
    LanguageIndex = 1;
}

} // namespace
