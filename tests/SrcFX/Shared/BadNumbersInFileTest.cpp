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
#include "SrcFX/Shared/InfoLines.h"
#include "platform/MessageBox.h"
#include "platform/base/Files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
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

// The row's field as the planner knows it: its description.
template <class E> std::string FieldOf(TTreeElement *element, const char *key)
{
    return FieldNameIn(std::as_const(dynamic_cast<E &>(*element)).DataItems, key);
}

struct TKindCase {
    const char *Kind;
    const char *File; // an example project
    int FolderType;
    const char *Key; // a decimal row of the first element of the kind
    TJudgement (*Judge)(TTreeElement *, TProjectNode *);
    std::string (*Field)(TTreeElement *, const char *);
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
        {"room situation", "Raumsituationen.son", NT_FOLDER_ROOMSIT, "SE_L2_R", Judge<TData_Raum>, FieldOf<TData_Raum>},
        {"external wall", "Aussenwaende.son", NT_FOLDER_AW, "AW_L2_R", Judge<TData_AW>, FieldOf<TData_AW>},
        {"double wall", "Beispielprojekt.son", NT_FOLDER_HTW, "L2_R", Judge<TData_HTW>, FieldOf<TData_HTW>},
        {"lift-shaft wall", "Beispielprojekt.son", NT_FOLDER_LW, "SW1_L2_R", Judge<TData_LW>, FieldOf<TData_LW>},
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
            const char *Note;  // the key of what the element's read notes say
        } values[] = {
            {"nan", true, "READ_FieldNotANumber"},
            {"abc", true, "READ_FieldNotANumber"},
            {nullptr, true, "READ_UnknownEntry"},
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
                // The field by the name the planner knows, never by its key in the file.
                const std::string note =
                    v.Value ? ReaderText(v.Note, {k.Field(element, k.Key), v.Value}) : ReaderText(v.Note, {misspelled});
                EXPECT_NE(Joined(element->ReadNotes).find(note), std::string::npos)
                    << label << ": " << Joined(element->ReadNotes);
                if (v.Value) {
                    EXPECT_EQ(Joined(element->ReadNotes).find(std::string(" ") + k.Key + " "), std::string::npos)
                        << Joined(element->ReadNotes);
                }
                EXPECT_NE(Joined(j.Messages).find(ValueNotReadableText()), std::string::npos) << label;
                EXPECT_EQ(Joined(j.Messages).find("siehe unten"), std::string::npos) << label;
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
