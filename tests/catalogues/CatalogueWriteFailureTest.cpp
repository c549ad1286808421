#include "platform/base/Files.h"

#include <cerrno>
#include "catalogues/DB_Leicht.h"

#include "CatalogueTestSupport.h"
#include "SrcBA/Settings.h"

using namespace catalogues;
using cattest::CrLf;

namespace {

const std::string kHeader = CrLf({"@@" + std::string(76, '-'), "@@ DB: Lightweight Constructions", "@@---"});

std::string Row(const std::string &name)
{
    return "   \"Walls\",  \"" + name + "\",  \"p.jpg\",  \"40\",  \"\",  \"\",  \"0\",  \"\",  \"\"";
}

using CatalogueWriteFailure = cattest::LightCatalogueTest;

// A user file that reads, but in whose folder no temporary file can be made (a full
// disk): every write fails, also for a user who may write anywhere.
TEST_F(CatalogueWriteFailure, AFailedWriteSaysSoAndKeepsFileAndCatalogue)
{
    const std::string bytes = kHeader + CrLf({" ", Row("A"), " ", Row("B")});
    const std::string path = Put("user.DBL", bytes);
    SetFileWriteHook([](FileWriteStep step, size_t &) { return step == FileWriteStep::Create ? ENOSPC : 0; });
    p_DBLeicht = new DB_Leicht;
    DB_Leicht &db = *p_DBLeicht;
    db.Path = path;
    STRVECTOR_T msgs;
    ASSERT_TRUE(db.Load(msgs));
    ASSERT_EQ(db.Categories.size(), 1u);
    ASSERT_EQ(db.Categories[0].size(), 2u);
    const STRVECTOR_T loaded = db.Lines;

    DBL_NEW_CONSTRUCTION c{"Walls", "C", "p.jpg", 1, {"50", "", ""}, {}};
    const WriteResult added = db.AddConstruction(c);
    EXPECT_EQ(added.Status, WriteStatus::WriteFailed);
    EXPECT_FALSE(added.ReloadOk);

    const WriteResult deleted = db.DeleteConstruction(db.Categories[0][0]);
    EXPECT_EQ(deleted.Status, WriteStatus::WriteFailed);

    SetFileWriteHook({});
    EXPECT_EQ(cattest::ReadBytes(path), bytes);
    EXPECT_EQ(db.Lines, loaded); // no delete marks in memory that the file does not have
    ASSERT_EQ(db.Categories.size(), 1u);
    EXPECT_EQ(db.Categories[0].size(), 2u);
    EXPECT_TRUE(boxes.empty());
}

} // namespace
