// How messages name an element's fields: by the words the editor shows, in the planner's
// language, never by a key of the project file.
#include "AllFolderKinds.h"
#include "ReaderMessages.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "platform/MessageBox.h"
#include "platform/base/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

class FieldNames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadTheBuildsLanguageTable()); }
    void TearDown() override
    {
        ProjectEvents = TProjectEvents{};
        LanguageIndex = OldLanguage;
    }
    int OldLanguage = LanguageIndex;
    TAllFolderKinds Kinds;
};

// A description that names a key: a missed lookup ("#RSF_..."), a key's underscore, the
// key itself or a key in capitals ("SELECT"); a symbol that is also a key ("Ctr") may stand.
std::string KeyNamedIn(const TDataItem &row)
{
    const std::string d = row.Description().str(), key = row.Key.str();
    if (d.empty())
        return "no description";
    if (d == key || d.find('#') != std::string::npos || d.find('_') != std::string::npos)
        return d;
    const bool capitals = std::none_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (capitals && key.size() >= 4 && d.find(key) != std::string::npos)
        return d;
    return "";
}

void ExpectEveryRowNamed(const char *kind, const TDataItems &rows)
{
    std::map<std::string, std::string> keyOf; // description -> key of its first row
    for (const TDataItem &row : rows) {
        if (row.IsEnd())
            continue;
        EXPECT_EQ(KeyNamedIn(row), "") << kind << ", " << row.Key.str() << ", language " << LanguageIndex;
        // Two fields of one name could not be told apart in a message.
        const auto [at, fresh] = keyOf.emplace(row.Description().str(), row.Key.str());
        EXPECT_TRUE(fresh) << kind << ": " << row.Key.str() << " and " << at->second << " are both \"" << at->first
                           << "\" in language " << LanguageIndex;
    }
}

TEST_F(FieldNames, EveryRowOfEveryKindIsNamedAsThePlannerKnowsItInEachLanguage)
{
    for (int language = 1; language <= 3; ++language) {
        LanguageIndex = language;
        TProjectData project;
        TData_Raum raum("names");
        TData_AW aw("names");
        TData_HTW htw("names");
        htw.InitDataItems();
        TData_LW lw("names");
        ExpectEveryRowNamed("project", project.Items);
        ExpectEveryRowNamed("room situation", raum.DataItems);
        ExpectEveryRowNamed("external wall", aw.DataItems);
        ExpectEveryRowNamed("double wall", htw.DataItems);
        ExpectEveryRowNamed("lift-shaft wall", lw.DataItems);
    }
}

// A room situation's value that does not read, in a repeated block (a flank's masonry
// layer) and in a block of its own (a room), as the element's read notes say it.
TEST_F(FieldNames, AReaderNoteNamesTheRoomSituationsFieldByItsBlockAndLabel)
{
    std::string text;
    ASSERT_EQ(ReadWholeFile(std::string(SONITUS_SOURCE_DIR) + "/data/Examples/Raumsituationen.son", text),
              ReadResult::Ok);
    const struct {
        const char *Key;
        int Language;
        const char *Note;
    } cases[] = {
        {"F1_L2_RDK", 1,
         "Der Wert „abc“ im Feld „Flanke F1 (Raum 1): Schicht 2, Rohdichteklasse“ ist keine lesbare Zahl und wurde "
         "durch den Vorgabewert ersetzt."},
        {"F1_L2_RDK", 2,
         "Der Wert «abc» im Feld «Flanke F1 (Raum 1): Schicht 2, Rohdichteklasse» ist keine lesbare Zahl und wurde "
         "durch den Vorgabewert ersetzt."},
        {"F1_L2_RDK", 3,
         "La valeur « abc » du champ « Flanc F1 (local 1) : couche 2, classe de masse volumique » n'est pas un nombre "
         "lisible et a été remplacée par la valeur par défaut."},
        {"R2_W", 1,
         "Der Wert „abc“ im Feld „Raum 2: Breite W [m]“ ist keine lesbare Zahl und wurde durch den Vorgabewert "
         "ersetzt."},
        {"f3_VS_S", 3,
         "La valeur « abc » du champ « Flanc f3 (local 2), Doublage : raideur dynamique s' [MN/m³] » n'est pas un "
         "nombre lisible et a été remplacée par la valeur par défaut."},
    };
    for (const auto &c : cases) {
        LanguageIndex = c.Language;
        const std::string keyAt = std::string("      ") + c.Key + " = ";
        const size_t at = text.find(keyAt);
        ASSERT_NE(at, std::string::npos) << c.Key;
        std::string damaged = text;
        damaged.replace(at + keyAt.size(), damaged.find('\r', at) - at - keyAt.size(), "abc");
        TMessageBoxScript boxes;
        ProjectEvents.AddInfoMessage = [](int, const std::string &) {};
        std::unique_ptr<TProjectNode> root;
        ASSERT_NO_THROW(root = ReadProjectText(damaged, "Raumsituationen.son")) << c.Key;
        TTreeElement *element = nullptr;
        for (int i = 0; i < root->Count() && !element; ++i)
            if (root->Item(i)->Data()->NodeType == NT_FOLDER_ROOMSIT)
                element = root->Item(i)->Item(0)->Element();
        ASSERT_TRUE(element);
        std::string notes;
        for (const std::string &n : element->ReadNotes)
            notes += n + "\n";
        EXPECT_NE(notes.find(c.Note), std::string::npos) << c.Key << " in language " << c.Language << ":\n" << notes;
    }
}

} // namespace
