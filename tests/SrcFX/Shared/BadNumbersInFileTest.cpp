// A number in a project file that cannot be read or lies beyond its bounds, in each
// element kind: the element's remarks name it, and the element is never judged as met
// (it is not calculated: its results are "not available") until its editor's data
// are accepted.
#include "AllFolderKinds.h"
#include "ReaderMessages.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "platform/MessageBox.h"
#include "platform/base/Files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TJudgement {
    int Runs = 0;        // full calculations
    bool Failed = false; // the last check found the inputs invalid
    std::vector<std::string> Messages;
};

template <class E> TJudgement Judge(TTreeElement *element, TProjectNode *node)
{
    auto *e = dynamic_cast<E *>(element);
    if (!e) {
        ADD_FAILURE() << "not the kind expected";
        return {};
    }
    e->Calculate(node);
    return {e->CalculationRuns(), e->LastCheckFailed(), e->LastCheckMessages()};
}

struct TKindCase {
    const char *Kind;
    const char *File; // an example project
    int FolderType;
    const char *Key; // a decimal row of the first element of the kind
    TJudgement (*Judge)(TTreeElement *, TProjectNode *);
};

std::string Joined(const std::vector<std::string> &lines)
{
    std::string all;
    for (const std::string &l : lines)
        all += l + "\n";
    return all;
}

class BadNumbersInFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        ProjectEvents.AddInfoMessage = [](int, const std::string &) {};
    }
    void TearDown() override
    {
        ProjectEvents = TProjectEvents{};
        LanguageIndex = OldLanguage;
    }
    int OldLanguage = LanguageIndex;
    TMessageBoxScript Boxes;
    TAllFolderKinds Kinds;
};

TEST_F(BadNumbersInFile, AreNamedAndNeverJudgedAsMet)
{
    const TKindCase kinds[] = {
        {"room situation", "Raumsituationen.son", NT_FOLDER_ROOMSIT, "SE_L2_R", Judge<TData_Raum>},
        {"external wall", "Aussenwaende.son", NT_FOLDER_AW, "AW_L2_R", Judge<TData_AW>},
        {"double wall", "Beispielprojekt.son", NT_FOLDER_HTW, "L2_R", Judge<TData_HTW>},
        {"lift-shaft wall", "Beispielprojekt.son", NT_FOLDER_LW, "SW1_L2_R", Judge<TData_LW>},
    };
    for (const TKindCase &k : kinds) {
        std::string text;
        ASSERT_EQ(ReadWholeFile(std::string(SONITUS_SOURCE_DIR) + "/data/Examples/" + k.File, text), ReadResult::Ok);
        const std::string keyAt = std::string("      ") + k.Key + " = ";
        const size_t at = text.find(keyAt);
        ASSERT_NE(at, std::string::npos) << k.Kind;
        const size_t end = text.find('\r', at);
        const std::string misspelled = std::string(k.Key) + "R = 1800";
        const struct {
            const char *Value; // the line's text after "KEY = ", or the whole misspelled line
            bool Unreadable;   // else beyond the row's bounds
            std::string Note;  // what the element's read notes name
        } values[] = {
            {"nan", true, ReaderText("READ_NotANumber", {k.Key, "nan"})},
            {"abc", true, ReaderText("READ_NotANumber", {k.Key, "abc"})},
            {nullptr, true, ReaderText("READ_UnknownEntry", {misspelled})},
            {"1e308", false, ""},
            {"1e4000", false, ""},
        };
        for (const auto &v : values) {
            const std::string label = std::string(k.Kind) + ": " + (v.Value ? v.Value : misspelled);
            std::string damaged = text;
            if (v.Value)
                damaged.replace(at + keyAt.size(), end - at - keyAt.size(), v.Value);
            else
                damaged.replace(at, end - at, "      " + misspelled);
            std::unique_ptr<TProjectNode> root;
            ASSERT_NO_THROW(root = ReadProjectText(damaged, k.File)) << label;
            TProjectNode *folder = nullptr;
            for (int i = 0; i < root->Count() && !folder; ++i)
                if (root->Item(i)->Data()->NodeType == k.FolderType)
                    folder = root->Item(i);
            ASSERT_TRUE(folder && folder->Count() > 0) << label;
            TProjectNode *node = folder->Item(0);
            TTreeElement *element = node->Element();
            const TJudgement j = k.Judge(element, node);
            EXPECT_EQ(j.Runs, 0) << label << ": calculated, so judged";
            EXPECT_TRUE(j.Failed) << label;
            EXPECT_FALSE(j.Messages.empty()) << label;
            EXPECT_EQ(element->ReadFault, v.Unreadable) << label;
            if (v.Unreadable) {
                EXPECT_NE(Joined(element->ReadNotes).find(v.Note), std::string::npos)
                    << label << ": " << Joined(element->ReadNotes);
                EXPECT_NE(Joined(j.Messages).find(GetLngText("MSGBOX_ValueNotReadable")), std::string::npos) << label;
            }
            // The element after it is read and judged as before.
            if (folder->Count() > 1) {
                const TJudgement next = k.Judge(folder->Item(1)->Element(), folder->Item(1));
                EXPECT_FALSE(next.Failed) << label << ": " << Joined(next.Messages);
            }
        }
    }
}

} // namespace
