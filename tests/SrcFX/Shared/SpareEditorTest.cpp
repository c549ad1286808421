// The next room-situation or external-wall editor is built while the program waits after
// a close: the open that takes it shows the element exactly as a newly made editor does,
// whatever the editor before it went through, and a spare counts as no open editor.
#include "ExampleProjectFixture.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/Shared/SpareEditor.h"
#include "platform/AllControls.h"
#include "platform/base/LineList.h"
#include "platform/base/ScopedValue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything a control shows or holds, one line per control in the order they were made.
std::vector<std::string> Snapshot(TForm &form)
{
    std::vector<std::string> lines;
    for (int i = 0; i < form.ComponentCount; ++i) {
        auto *c = dynamic_cast<TControl *>(form.Components(i));
        if (!c)
            continue;
        std::ostringstream s;
        s << c->Name.Get() << " at " << c->Left << "," << c->Top << " " << c->Width << "x" << c->Height << " visible "
          << c->Visible << " enabled " << c->Enabled << " colour " << c->Color << " caption '" << c->Caption.Get()
          << "' text '" << c->Text.Get() << "' hint '" << c->Hint.Get() << "'";
        QWidget *w = c->Widget();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            s << " checked " << b->isChecked();
        if (auto *b = qobject_cast<QComboBox *>(w))
            s << " item " << b->currentIndex() << " of " << b->count();
        if (auto *t = qobject_cast<QTabWidget *>(w))
            s << " page " << t->currentIndex();
        if (auto *b = qobject_cast<QScrollBar *>(w))
            s << " position " << b->value();
        if (auto *g = dynamic_cast<TStringGrid *>(c))
            for (int r = 0; r < g->RowCount; ++r)
                for (int col = 0; col < g->ColCount; ++col)
                    s << " [" << col << "," << r << "] '" << g->Cells[col][r].Get() << "'";
        lines.push_back(s.str());
    }
    return lines;
}

// The element as the project file would hold it.
std::vector<std::string> FileLines(TTreeElement &element)
{
    TLineList lines;
    element.WriteToList(lines, 0);
    return lines.Strings();
}

void ExpectSameControls(TForm &actual, TForm &expected)
{
    const std::vector<std::string> a = Snapshot(actual), b = Snapshot(expected);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]);
}

class SpareEditorTest : public ::testing::Test, protected TExampleProject {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        LanguageIndex = 1;
        CalcNorm = 1;
    }
    void TearDown() override
    {
        if (Window)
            CloseExample();
        LanguageIndex = 1;
    }
    // Runs the event loop past the wait after a close.
    template <class Form> static void WaitForSpare() { QTest::qWait(TSpareEditor<Form>::kWaitMs + 200); }

    // Opens the first element of the folder, edits it on another page, closes it with its
    // changes dropped, waits, and opens the second: the editor it gets is the spare and
    // shows the element as a new editor loaded with it, on the page the open asks for.
    template <class Form, class Element> void TakesTheSpare(const char *file, int folderType, int pageCode)
    {
        ASSERT_TRUE(OpenExample("spare", file));
        TProjectNode *folder = FirstFolderOf(folderType);
        ASSERT_NE(folder, nullptr);
        ASSERT_GE(folder->Count(), 2);
        TProjectNode *first = folder->Item(0), *second = folder->Item(1);
        OpenEditorForNode(Window, first);
        auto *before = dynamic_cast<Form *>(first->Element()->OpenForm);
        ASSERT_NE(before, nullptr);
        before->ShowPage(pageCode + 2);
        ComponentNamed<TEdit>(*before, "editName_" + std::string(std::is_same_v<Form, Tform_Raum> ? "SE" : "AW"))
            ->Text = "changed and dropped";
        {
            TMessageBoxScript no({IDNO});
            before->Close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(first->Element()->OpenForm, nullptr);
        EXPECT_EQ(Form::OpenEditors, 0);

        WaitForSpare<Form>();
        const Form *spare = TSpareEditor<Form>::Waiting();
        ASSERT_NE(spare, nullptr);
        EXPECT_EQ(Form::OpenEditors, 0) << "a spare is no open editor";
        EXPECT_FALSE(spare->Visible);

        // Opened through a navigation node of the element: the page comes with the open.
        TProjectNode *navi = nullptr;
        for (int i = 0; i < second->Count() && !navi; ++i)
            if (second->Item(i)->Element()->PageCode == pageCode)
                navi = second->Item(i);
        ASSERT_NE(navi, nullptr);
        OpenEditorForNode(Window, navi);
        auto *taken = dynamic_cast<Form *>(second->Element()->OpenForm);
        ASSERT_EQ(taken, spare);
        EXPECT_EQ(TSpareEditor<Form>::Waiting(), nullptr);
        EXPECT_EQ(Form::OpenEditors, 1);
        EXPECT_EQ(taken->TreeNode, second);
        EXPECT_FALSE(taken->HasChanges());

        Form fresh(Window, second);
        fresh.ShowPage(pageCode);
        fresh.LoadFromData(*dynamic_cast<Element *>(second->Element()));
        fresh.Show();
        QCoreApplication::processEvents();
        ExpectSameControls(*taken, fresh);
        EXPECT_EQ(FileLines(taken->WorkData), FileLines(fresh.WorkData));
        EXPECT_EQ(taken->HasChanges(), fresh.HasChanges());
    }
};

TEST_F(SpareEditorTest, RoomSituationEditorTakenFromTheSpareShowsTheElementAsANewOne)
{
    TakesTheSpare<Tform_Raum, TData_Raum>("Raumsituationen.son", NT_FOLDER_ROOMSIT, 101);
}

TEST_F(SpareEditorTest, ExternalWallEditorTakenFromTheSpareShowsTheElementAsANewOne)
{
    TakesTheSpare<Tform_AW, TData_AW>("Aussenwaende.son", NT_FOLDER_AW, 201);
}

// A spare built for German is not taken once the planner has chosen French: the editor
// opens with French captions.
TEST_F(SpareEditorTest, ASpareOfAnotherLanguageIsMadeAnew)
{
    ASSERT_TRUE(OpenExample("spare", "Raumsituationen.son"));
    TProjectNode *folder = FirstFolderOf(NT_FOLDER_ROOMSIT);
    ASSERT_NE(folder, nullptr);
    TProjectNode *node = folder->Item(0);
    OpenEditorForNode(Window, node);
    ASSERT_NE(node->Element()->OpenForm, nullptr);
    node->Element()->OpenForm->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WaitForSpare<Tform_Raum>();
    const Tform_Raum *spare = TSpareEditor<Tform_Raum>::Waiting();
    ASSERT_NE(spare, nullptr);

    LanguageIndex = 3;
    OpenEditorForNode(Window, node);
    auto *editor = dynamic_cast<Tform_Raum *>(node->Element()->OpenForm);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(TSpareEditor<Tform_Raum>::Waiting(), nullptr);
    EXPECT_EQ(Tform_Raum::OpenEditors, 1);
    EXPECT_EQ(editor->ts_RS_General->Caption.Get(), LanguageTable().Find("General", 3));
}

} // namespace
