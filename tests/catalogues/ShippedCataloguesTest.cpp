// The maker's catalogues shipped in data/DB load without a fault in every language.
#include "catalogues/DB_Leicht.h"
#include "catalogues/DB_Massiv.h"
#include "catalogues/DB_VS.h"

#include "CatalogueTestSupport.h"
#include "SrcBA/Settings.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#include <set>

using namespace catalogues;

namespace {

// Runs once for each language number. 3 is French and expects the files marked "_fr.", while 1 and
// 2 share the unmarked ones.
class ShippedCatalogues : public cattest::CatalogueTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The program folder is a setting of the whole process, so the old one is kept and put
        // back in TearDown.
        saved_ = ProgramFolder();
        SetProgramFolder(SONITUS_BIN_DIR);
        // Builds the three paths from the program folder, so it has to follow SetProgramFolder.
        SetCatalogueFiles(GetParam());
    }
    void TearDown() override
    {
        SetProgramFolder(saved_);
        CatalogueTest::TearDown();
    }

private:
    std::string saved_;
};

TEST_P(ShippedCatalogues, LoadWithoutFaultAndLeaveTheSettingsAlone)
{
    const bool french = GetParam() == 3;
    for (const std::string *file : {&CatalogueFileDBL, &CatalogueFileDBS, &CatalogueFileDBP}) {
        ASSERT_TRUE(FileExists(*file)) << *file;
        EXPECT_EQ(file->find("_fr.") != std::string::npos, french) << *file;
    }
    // One list serves all three loads. That works because it is expected to be empty after each,
    // so a note found later belongs to the load just made.
    STRVECTOR_T msgs;
    DB_Leicht light;
    light.Path = CatalogueFileDBL;
    // The size is checked before indexing, as a failure may leave fewer than six messages.
    ASSERT_TRUE(light.Load(msgs)) << (msgs.size() > 5 ? msgs[3] + " " + msgs[5] : "");
    EXPECT_TRUE(msgs.empty()) << "no note of mixed encoding: " << (msgs.size() > 3 ? msgs[3] : "");
    DB_Massiv massive;
    massive.Path = CatalogueFileDBS;
    ASSERT_TRUE(massive.Load(msgs)) << (msgs.size() > 5 ? msgs[3] + " " + msgs[5] : "");
    EXPECT_TRUE(msgs.empty()) << "no note of mixed encoding: " << (msgs.size() > 3 ? msgs[3] : "");
    DB_VS lining;
    lining.Path = CatalogueFileDBP;
    ASSERT_TRUE(lining.Load(msgs)) << (msgs.size() > 5 ? msgs[3] + " " + msgs[5] : "");
    EXPECT_TRUE(msgs.empty()) << "no note of mixed encoding: " << (msgs.size() > 3 ? msgs[3] : "");
    EXPECT_TRUE(boxes.empty());
    // "none" is the fallback passed in. Getting it back means that no catalogue path was stored
    // while loading.
    EXPECT_EQ(IniReadDB("DBL", "none"), "none");
    EXPECT_EQ(IniReadDB("DBM", "none"), "none");
    EXPECT_EQ(IniReadDB("DBP", "none"), "none");

    EXPECT_GE(light.Categories.size(), 3u);
    std::set<int> kinds, types;
    for (const auto &cat : massive.Categories)
        for (const auto &e : cat)
            kinds.insert(e.VS1.Kind);
    // An exact set: a kind missing from the shipped data fails just as an unknown one does.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    for (const auto &cat : lining.Categories)
        for (const auto &e : cat)
            types.insert(std::stoi(e.Type));
    // Collected in a set, so repeats do not count: the shipped linings have to use nine different
    // types between them.
    EXPECT_EQ(types.size(), 9u);

    // Every picture named in the lightweight catalogue lies beside it.
    const std::string folder = CatalogueFileDBL.substr(0, CatalogueFileDBL.rfind('/') + 1);
    for (const auto &cat : light.Categories)
        for (const auto &e : cat)
            EXPECT_TRUE(FileExists(folder + e.Picture)) << e.Picture;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedCatalogues, ::testing::Values(1, 2, 3));

TEST(CatalogueFiles, FrenchFallsBackToGermanPerCatalogue)
{
    const std::string folder = MakeTestFolder("prog");
    const std::string saved = ProgramFolder();
    SetProgramFolder(folder);
    for (const char *f : {"DB/DB_L", "DB/DB_M", "DB/DB_P"})
        std::filesystem::create_directories(folder + "/" + f);
    for (const char *f : {"DB/DB_L/Data.DBL", "DB/DB_L/Data_fr.DBL", "DB/DB_M/Data.DBS", "DB/DB_P/Data.DBP"})
        cattest::WriteBytes(folder + "/" + f, "");
    // Only the lightweight catalogue has a French file here, so the other two fall back one by one
    // and not all together.
    SetCatalogueFiles(3);
    EXPECT_EQ(CatalogueFileDBL, folder + "/DB/DB_L/Data_fr.DBL");
    EXPECT_EQ(CatalogueFileDBS, folder + "/DB/DB_M/Data.DBS");
    EXPECT_EQ(CatalogueFileDBP, folder + "/DB/DB_P/Data.DBP");
    // The French file still exists but must be ignored for language 1.
    SetCatalogueFiles(1);
    EXPECT_EQ(CatalogueFileDBL, folder + "/DB/DB_L/Data.DBL");
    // Put back before the folder is deleted, so that the setting does not point to a folder that
    // is gone.
    SetProgramFolder(saved);
    RemoveTestFolder(folder);
}

} // namespace
