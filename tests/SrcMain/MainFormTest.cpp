// The main window on the offscreen platform: the start-up steps with a private
// settings file, command gating, the project commands and their refusals.
#include "SrcMain/Main.h"
#include "SrcMain/ULanguagePanel.h"
#include "SrcMain/USplash.h"
#include "SrcMain/UStandardPanel.h"
#include "SrcMain/UStartDialog.h"
#include "MainFormTestSupport.h"
#include "ClickTargets.h"
#include "../SrcBA/ProjectEventLog.h"

#include "SrcBA/ReportGlobals.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProject.h"
#include "SrcBA/UCalcType.h"
#include "SrcBA/ULanguageEditor.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/Settings.h"
#include "catalogues/DB_Leicht.h"
#include "SrcMain/UUpdate.h"
#include "SrcMain/UResultPanel.h"
#include "SrcMain/UdBCalc.h"
#include "catalogues/DB_Massiv.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Menus.h"
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TListBox.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"
#include "platform/TStringGrid.h"
#include "platform/TRadioGroup.h"
#include "platform/TTimer.h"
#include "platform/TTreeView.h"
#include "platform/base/Files.h"
#include "platform/base/ProjectLock.h"

#include <QCoreApplication>
#include <QTest>
#include <QDialogButtonBox>
#include <ctime>
#include <fcntl.h>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Answers maps the name of a modal form to what is done with it while it is shown. A form without
// an answer ends as cancelled, and Modals keeps the names in the order shown. Tests set the
// answers before they trigger the form.
class MainFormTest : public MainFormTestBase {
protected:
    // The toolkit's language belongs to Application, which outlives the form. Without the reset a
    // test that switched to French would pass its button texts on to the next.
    void TearDown() override
    {
        Form.reset();
        Application->SetToolkitLanguage("");
        MainFormTestBase::TearDown();
    }
    // With both values stored, the start-up has nothing to ask. Call it before Make so that the
    // form finds them.
    void ValidSettings(int language = 1, int norm = 1)
    {
        IniWriteInt("PROGRAM", "LANGUAGE", language);
        IniWriteInt("PROGRAM", "CALCNORM", norm);
    }
    void ChooseLanguage(int index)
    {
        // Languages count from 1 and radio items from 0, so language 3 is item 2. The index is
        // captured by value because the answer runs after this method has returned.
        Answers["LanguagePanel"] = [index](TForm &f) {
            static_cast<TLanguagePanel &>(f).rg_Language->ItemIndex = index - 1;
            f.ModalResult = mrOk;
        };
    }
    void ChooseStandard(int norm)
    {
        Answers["StandardPanel"] = [norm](TForm &f) {
            static_cast<TStandardPanel &>(f).rg_Standard->ItemIndex = norm - 1;
            f.ModalResult = mrOk;
        };
    }
    // What the toolkit's own dialogs call Cancel in the language in use.
    static std::string StandardCancelText()
    {
        // A new box takes its texts from the translation installed at that moment, so the call
        // shows the present language and not the one at start-up.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text().toStdString();
    }
    static std::string Example() { return ExamplesFolder() + "Beispielprojekt.son"; }
    // A name can be used once per test, as copy_file throws on an existing target. Two copies
    // therefore need two names.
    std::string CopyOfExample(const std::string &name = "copy.son")
    {
        const std::string path = Dir + "/" + name;
        fs::copy_file(Example(), path);
        return path;
    }
};

TEST_F(MainFormTest, FirstStartAsksLanguageThenStandardThenShowsTheStartDialog)
{
    TMessageBoxScript boxes;
    TMainForm &form = Make();
    // Nothing chosen yet: every project command does nothing.
    EXPECT_FALSE(form.CommandsAllowed());
    // The refusal comes without a message: the box count further down covers both this call and
    // the menu click.
    EXPECT_FALSE(form.OpenProject(Example()));
    form.mnu_NewProject->Click();
    EXPECT_EQ(form.ProjectNode(), nullptr);
    EXPECT_EQ(boxes.Count(), 0);

    ChooseLanguage(3);
    ChooseStandard(2);
    form.tmr_Start->Tick();
    // The order matters here: the standard panel follows the language panel and can already use
    // the chosen language, and the start dialog comes when both are answered.
    EXPECT_EQ(Modals, (std::vector<std::string>{"LanguagePanel", "StandardPanel", "StartForm"}));
    EXPECT_EQ(LanguageIndex, 3);
    EXPECT_EQ(CalcNorm, 2);
    // Read back from the settings file as well as from the globals, because the next start has
    // nothing but the file.
    EXPECT_EQ(IniReadInt("PROGRAM", "LANGUAGE", 0), 3);
    EXPECT_EQ(IniReadInt("PROGRAM", "CALCNORM", 0), 2);
    EXPECT_EQ(form.mnu_File->Caption.Get(), "&Fichier");
    EXPECT_EQ(form.lb_Flag->Caption.Get(), "FR");
    EXPECT_EQ(StandardCancelText(), "Annuler");
    EXPECT_EQ(form.lb_SIA->Color.Get(), kTagColor);
    EXPECT_EQ(form.lb_DIN->Color.Get(), kTagUnlitColor);
    EXPECT_TRUE(form.CommandsAllowed());

    // The next start remembers both and goes straight to the start dialog.
    Form.reset();
    // The list belongs to the fixture and not to the form, so it is emptied to leave just what the
    // second start shows.
    Modals.clear();
    TMainForm &again = Make();
    again.tmr_Start->Tick();
    EXPECT_EQ(Modals, std::vector<std::string>{"StartForm"});
    EXPECT_EQ(again.mnu_File->Caption.Get(), "&Fichier");
    EXPECT_EQ(StandardCancelText(), "Annuler");
    // A switch takes the toolkit's texts along.
    ChooseLanguage(1);
    // The fixture's ChooseLanguage merely prepares the answer; this one belongs to the form and
    // shows the panel.
    EXPECT_TRUE(again.ChooseLanguage());
    EXPECT_EQ(StandardCancelText(), "Abbrechen");
}

TEST_F(MainFormTest, AnUnansweredPanelKeepsTheCommandsBlocked)
{
    TMessageBoxScript boxes;
    // The language is stored and the standard is not, so the start-up asks for the standard alone
    // and gets no answer.
    IniWriteInt("PROGRAM", "LANGUAGE", 2);
    TMainForm &form = Make(Example());
    form.tmr_Start->Tick(); // the standard panel is cancelled
    EXPECT_EQ(Modals, std::vector<std::string>{"StandardPanel"});
    EXPECT_FALSE(form.CommandsAllowed());
    // The project named on the command line is not opened either while a choice is missing.
    EXPECT_EQ(form.ProjectNode(), nullptr);
    EXPECT_FALSE(form.SaveProject());
    // The panel stays reachable from its menu.
    ChooseStandard(1);
    form.mnu_Standard->Click();
    // One answered panel is enough, because the language was valid from the start.
    EXPECT_TRUE(form.CommandsAllowed());
}

// After Abbrechen in a start panel a command asks for what is missing again, and goes
// on once it is answered.
TEST_F(MainFormTest, ACommandAfterACancelledPanelAsksForTheMissingChoice)
{
    TMessageBoxScript boxes;
    IniWriteInt("PROGRAM", "LANGUAGE", 2);
    TMainForm &form = Make();
    form.tmr_Start->Tick(); // the standard panel is cancelled
    ASSERT_EQ(Modals, std::vector<std::string>{"StandardPanel"});
    form.mnu_NewProject->Click(); // and once more
    EXPECT_EQ(Modals, (std::vector<std::string>{"StandardPanel", "StandardPanel"}));
    EXPECT_EQ(form.ProjectNode(), nullptr);
    ChooseStandard(2);
    form.sbtn_New->Click();
    // Two cancelled panels and the answered one. The new project is then made by the same click,
    // so the user need not repeat the command.
    EXPECT_EQ(Modals.size(), 3u);
    EXPECT_EQ(CalcNorm, 2);
    EXPECT_NE(form.ProjectNode(), nullptr);
    EXPECT_EQ(boxes.Count(), 0);
}

// The automatic check waits for the start-up questions, and for every other question,
// however long they stay open; a cancelled panel keeps it waiting until both are chosen.
TEST_F(MainFormTest, TheAutomaticUpdateCheckWaitsUntilTheStartUpQuestionsAreAnswered)
{
    // The hooks are global, so they are kept here and put back at the end. In between, the check
    // records when it is called and does nothing else.
    const TMainFormHooks savedHooks = MainFormHooks;
    std::vector<std::size_t> checks; // the number of modal forms shown by then
    MainFormHooks.AutomaticUpdateCheck = [&] { checks.push_back(Modals.size()); };
    for (const bool cancelFirst : {false, true}) {
        SCOPED_TRACE(cancelFirst ? "language panel cancelled" : "both answered");
        checks.clear();
        Modals.clear();
        Answers.clear();
        // Zero counts as not chosen. Both values are written again in the second round, since the
        // first round stored real ones.
        IniWriteInt("PROGRAM", "LANGUAGE", 0);
        IniWriteInt("PROGRAM", "CALCNORM", 0);
        TMainForm &form = Make();
        // Ten seconds have passed while the language panel is open.
        Answers["LanguagePanel"] = [&, cancelFirst](TForm &f) {
            // The timer is fired by hand while the panel is still open. The wait then gives a
            // check that does not hold back the time to run too early.
            form.tmr_Update->Tick();
            QTest::qWait(300);
            if (!cancelFirst) {
                static_cast<TLanguagePanel &>(f).rg_Language->ItemIndex = 2;
                f.ModalResult = mrOk;
            }
        };
        // The language is chosen by now, yet the check must still be waiting: one answered
        // question is not enough.
        Answers["StandardPanel"] = [&](TForm &f) {
            QTest::qWait(300);
            EXPECT_TRUE(checks.empty());
            static_cast<TStandardPanel &>(f).rg_Standard->ItemIndex = 1;
            f.ModalResult = mrOk;
        };
        // No result is set; the wait alone gives the pending check time to run while the start
        // dialog stands open.
        Answers["StartForm"] = [&](TForm &) { QTest::qWait(300); };
        form.tmr_Start->Tick();
        QTest::qWait(300);
        if (cancelFirst) {
            EXPECT_TRUE(checks.empty());
            // Replaces the answer that cancelled the panel; with the old one in place the form's
            // ChooseLanguage would be cancelled again.
            ChooseLanguage(3);
            ASSERT_TRUE(form.ChooseLanguage());
            QTest::qWait(300);
            EXPECT_TRUE(checks.empty()) << "the standard is still to be chosen";
            ASSERT_TRUE(form.ChooseStandard());
            QTest::qWait(300);
            // The third form is the standard panel: the cancelled language panel, the answered one
            // and the standard make 3. One entry also shows that the check ran once.
            EXPECT_EQ(checks, std::vector<std::size_t>{3});
        } else {
            EXPECT_EQ(Modals, (std::vector<std::string>{"LanguagePanel", "StandardPanel", "StartForm"}));
            // Right after the standard panel: the result waits for the start dialog by itself.
            EXPECT_EQ(checks, std::vector<std::size_t>{2});
        }
        Form.reset();
    }
    MainFormHooks = savedHooks;
}

// The tree window is placed by its inner width: closing and opening keeps its size.
TEST_F(MainFormTest, TheTreeWindowKeepsItsWidthFromOneStartToTheNext)
{
    ValidSettings();
    Make();
    ASSERT_TRUE(Form->NewProject());
    const int width = FElementeTree->Width;
    // If the stored width and the one applied differed by the window's frame, the size would drift
    // a little at each start. Three starts are held against the first width to show that.
    for (int start = 0; start < 3; ++start) {
        Form.reset();
        Make();
        ASSERT_TRUE(Form->NewProject());
        EXPECT_EQ(FElementeTree->Width, width) << "start " << start;
    }
}

TEST_F(MainFormTest, ValidSettingsAndACommandLineProjectOpenWithoutAnyDialog)
{
    TMessageBoxScript boxes;
    // Both choices are stored, so the timer's tick opens the file with no panel and no start
    // dialog.
    ValidSettings(2, 2);
    const std::string project = CopyOfExample();
    TMainForm &form = Make(project);
    form.tmr_Start->Tick();
    EXPECT_TRUE(Modals.empty());
    ASSERT_NE(form.ProjectNode(), nullptr);
    EXPECT_EQ(form.ProjectNode()->Text, "Beispielprojekt Wohnanlage");
    EXPECT_EQ(form.ProjectFile(), project);
    EXPECT_FALSE(form.ProjectModified());
    EXPECT_EQ(form.RecentFiles().Items(), std::vector<std::string>{project});
    // The settings follow once the tree has painted on the screen, in one write.
    EXPECT_EQ(IniReadString("PROGRAM", "RECENT1", ""), "") << "written before the tree was painted";
    form.Show();
    // Writing waits for the painted tree, so the test runs the event loop until the entry appears,
    // for five seconds at the longest.
    EXPECT_TRUE(QTest::qWaitFor([&] { return IniReadString("PROGRAM", "RECENT1", "") == project; }, 5000));
    EXPECT_EQ(IniReadString("PROGRAM", "IDIR", ""), Dir);
    EXPECT_NE(form.Caption.Get().find(project), std::string::npos);
    // The project tree window shows it, inside the main window.
    ASSERT_NE(FElementeTree, nullptr);
    EXPECT_EQ(FElementeTree->ProjectNode(), form.ProjectNode());
    EXPECT_TRUE(FElementeTree->Visible);
    // The tree window is the one child at this point; opening a project brings up no other.
    EXPECT_EQ(form.MDIChildCount(), 1);
    // Closing the project closes the window.
    EXPECT_TRUE(form.CloseProject());
    // The global pointer must be cleared along with the window, since other code tests it to learn
    // whether a tree exists.
    EXPECT_EQ(FElementeTree, nullptr);
    EXPECT_EQ(form.ProjectNode(), nullptr);
}

// Catalogues opened while a project was open go with its tree window, each remembering its file.
TEST_F(MainFormTest, ClosingTheProjectFreesTheOpenCatalogues)
{
    TMessageBoxScript boxes;
    ValidSettings(2, 2);
    TMainForm &form = Make(CopyOfExample());
    form.tmr_Start->Tick();
    ASSERT_NE(FElementeTree, nullptr);
    const std::string massive = Dir + "/mine.DBS";
    const std::string light = Dir + "/mine.DBL";
    // Both catalogue files are put on disk first, so the remembered paths name files that exist.
    ASSERT_TRUE(WriteFileAtomic(massive, "x\n"));
    ASSERT_TRUE(WriteFileAtomic(light, "x\n"));
    // The catalogues are created with plain new and handed to the globals. Closing the project has
    // to delete them and clear the pointers; the test itself frees nothing.
    catalogues::p_DBMassiv = new catalogues::DB_Massiv;
    catalogues::p_DBMassiv->Path = massive;
    catalogues::p_DBLeicht = new catalogues::DB_Leicht;
    catalogues::p_DBLeicht->Path = light;

    EXPECT_TRUE(form.CloseProject());
    EXPECT_EQ(FElementeTree, nullptr);
    EXPECT_EQ(catalogues::p_DBMassiv, nullptr);
    EXPECT_EQ(catalogues::p_DBLeicht, nullptr);
    // Each path must land under its own key, DBM or DBL, so the next opening finds the right
    // catalogue again.
    EXPECT_EQ(IniReadDB("DBM", ""), massive);
    EXPECT_EQ(IniReadDB("DBL", ""), light);
}

TEST_F(MainFormTest, NewProjectHasTheFourFoldersAndIsSavedUnderANewName)
{
    ValidSettings();
    TMainForm &form = Make();
    TMessageBoxScript boxes;
    ASSERT_TRUE(form.NewProject());
    ASSERT_NE(form.ProjectNode(), nullptr);
    EXPECT_EQ(form.ProjectNode()->Count(), 4);
    // Without a file of its own the project cannot simply be written, which is why SaveProject
    // goes through the file dialog below.
    EXPECT_EQ(form.ProjectFile(), "");
    EXPECT_FALSE(form.ProjectModified());
    TDialogScript dialogs;
    dialogs.ChooseFile(Dir + "/first");
    EXPECT_TRUE(form.SaveProject());
    EXPECT_EQ(dialogs.Count(), 1);
    // The name was chosen as "first"; the extension is added by the save, and the project then
    // carries the full name.
    EXPECT_EQ(form.ProjectFile(), Dir + "/first.son");
    EXPECT_TRUE(form.OpenProject(Dir + "/first.son"));
    EXPECT_EQ(form.ProjectNode()->Count(), 4);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(MainFormTest, StartDialogOpensTheChosenExample)
{
    TMessageBoxScript boxes;
    ValidSettings();
    // Runs while the start dialog is shown. The click is made on the dialog's own button, so the
    // test takes the way from the list to the opened project.
    Answers["StartForm"] = [](TForm &f) {
        auto &start = static_cast<TStartForm &>(f);
        ASSERT_GE(start.lb_ExampleList->Items->Count(), 1);
        start.btn_OpenExample->Click();
    };
    TMainForm &form = Make();
    form.tmr_Start->Tick();
    ASSERT_NE(form.ProjectNode(), nullptr);
    // With nothing picked in the list, the button opens the first example.
    EXPECT_EQ(form.ProjectFile(), ExampleProjects().front());
}

TEST_F(MainFormTest, StartDialogListsTheExamplesByTheirProjectNames)
{
    const std::vector<std::string> files = ExampleProjects();
    // Guards the loop below, which would pass without a single check if the examples folder were
    // empty.
    ASSERT_GE(files.size(), 3u);
    TStartForm start(nullptr);
    ASSERT_EQ(start.lb_ExampleList->Items->Count(), int(files.size()));
    for (size_t i = 0; i < files.size(); ++i) {
        // Reading a project points this global at the new root, and that root is a temporary that
        // dies with the next statement. Putting the old pointer back keeps it from dangling.
        TProjectData *const current = CurrentProjectData; // the reader's root is gone after this line
        const std::string name = ReadProjectFile(files[i])->Text;
        CurrentProjectData = current;
        EXPECT_EQ((*start.lb_ExampleList->Items)[int(i)], name) << files[i];
        // An example whose name equals its file name could not show which of the two the list
        // uses.
        EXPECT_NE(name, fs::path(files[i]).stem().string()) << files[i];
    }
    // A file that cannot be read keeps its file name.
    EXPECT_EQ(ExampleCaption(Dir + "/Nicht lesbar.son"), "Nicht lesbar");
    ASSERT_TRUE(WriteFileAtomic(Dir + "/Kein Projekt.son", "hello"));
    EXPECT_EQ(ExampleCaption(Dir + "/Kein Projekt.son"), "Kein Projekt");
}

TEST_F(MainFormTest, OpenRefusesWhatIsNoReadableProjectAndLeavesNoHalfProject)
{
    ValidSettings();
    TMainForm &form = Make();
    const std::string bad = Dir + "/broken.son";
    // The value of EXPND is no number and the block is never closed, so the file starts like a
    // project but cannot be read as one.
    ASSERT_TRUE(WriteFileAtomic(bad, "BEGIN PROJECT\r\n  NAME = x\r\n  EXPND = banana\r\n"));
    const std::string notSon = Dir + "/notes.txt";
    ASSERT_TRUE(WriteFileAtomic(notSon, "hello"));
    // The second member is a piece of text the message must hold: the expected extension, the
    // reason, or the name of the broken file.
    struct {
        std::string path;
        const char *says;
    } cases[] = {
        {notSon, "*.son"},
        {Dir + "/missing.son", "nicht gefunden"},
        {bad, "broken.son"},
    };
    for (const auto &c : cases) {
        // A new script for each case, so that a count of one speaks for this file alone.
        TMessageBoxScript boxes;
        EXPECT_FALSE(form.OpenProject(c.path)) << c.path;
        EXPECT_EQ(form.ProjectNode(), nullptr) << c.path;
        EXPECT_EQ(FElementeTree, nullptr) << c.path;
        ASSERT_EQ(boxes.Count(), 1) << c.path;
        EXPECT_NE(boxes.Last().Text.find(c.says), std::string::npos) << boxes.Last().Text;
        // A file that was refused must not turn up in the recent list, where it would be offered
        // again.
        EXPECT_TRUE(form.RecentFiles().Items().empty());
    }
}

TEST_F(MainFormTest, OpenAsksToSaveAModifiedProjectAndCancelKeepsIt)
{
    ValidSettings();
    TMainForm &form = Make();
    // The first open asks nothing, so this answer is still unused when the second open brings up
    // the save question.
    TMessageBoxScript boxes{IDCANCEL};
    ASSERT_TRUE(form.OpenProject(CopyOfExample("a.son")));
    NotifyProjectModified(true);
    EXPECT_TRUE(form.ProjectModified());
    EXPECT_TRUE(form.sbtn_Save->Enabled);
    const std::string other = CopyOfExample("b.son");
    EXPECT_FALSE(form.OpenProject(other));
    EXPECT_EQ(boxes.Count(), 1);
    // The low four bits of the flags hold the set of buttons; icon and default button sit above
    // them and are masked out.
    EXPECT_EQ(boxes.Last().Flags & 0xF, MB_YESNOCANCEL);
    EXPECT_EQ(form.ProjectFile(), Dir + "/a.son");
    boxes.Answer(IDNO);
    // The project is still marked as modified after the Cancel, so the question comes again, and
    // No lets the other file replace it.
    EXPECT_TRUE(form.OpenProject(other));
    EXPECT_EQ(form.ProjectFile(), other);
}

TEST_F(MainFormTest, SaveIsRefusedInTheExamplesFolderHoweverItIsSpelt)
{
    ValidSettings();
    TMainForm &form = Make();
    TMessageBoxScript boxes;
    ASSERT_TRUE(form.OpenProject(Example()));
    // parent_path only takes the trailing separator off here, so the link leads to the examples
    // folder itself.
    fs::create_symlink(fs::path(ExamplesFolder()).parent_path(), Dir + "/examples-link");
    const std::string before = [] {
        std::string s;
        ReadWholeFile(Example(), s);
        return s;
    }();
    // The example itself, a new file beside it, a detour through "..", and the link from outside.
    // A check that compared plain path texts would let the last one through.
    const std::string targets[] = {
        Example(),
        ExamplesFolder() + "new.son",
        ExamplesFolder() + "../Examples/new.son",
        Dir + "/examples-link/new.son",
    };
    for (const std::string &t : targets) {
        boxes.Clear();
        EXPECT_FALSE(form.SaveProjectTo(t)) << t;
        ASSERT_EQ(boxes.Count(), 1) << t;
        EXPECT_EQ(boxes.Last().Text, GetLngText("MSGBOX_Demo_Folder_Forbidden"));
    }
    // One look is enough for three of the targets, as they are spellings of the same file.
    EXPECT_FALSE(fs::exists(ExamplesFolder() + "new.son"));
    std::string after;
    ReadWholeFile(Example(), after);
    EXPECT_EQ(after, before);
    // Save of the opened example goes the same way.
    boxes.Clear();
    // The plain save has no path from the user, but the opened file lies in the examples folder,
    // so it must end in the same refusal.
    EXPECT_FALSE(form.SaveProject());
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(MainFormTest, SaveWritesTheWholeProjectAndAFailureKeepsItModified)
{
    ValidSettings();
    TMainForm &form = Make();
    TMessageBoxScript boxes;
    const std::string path = CopyOfExample();
    ASSERT_TRUE(form.OpenProject(path));
    // The text is taken from the tree before the file is overwritten; after the save the file must
    // hold just this.
    const std::string expected = ProjectFileText(WriteProjectLines(form.ProjectNode()));
    ASSERT_TRUE(WriteFileAtomic(path, "old text"));
    NotifyProjectModified(true);
    boxes.Answer(IDYES); // save over the text another program wrote
    EXPECT_TRUE(form.SaveProject());
    EXPECT_FALSE(form.ProjectModified());
    EXPECT_FALSE(form.sbtn_Save->Enabled);
    std::string written;
    ASSERT_EQ(ReadWholeFile(path, written), ReadResult::Ok);
    EXPECT_EQ(written, expected);

    // Save As to a folder that does not exist: the error is shown, nothing changes.
    NotifyProjectModified(true);
    // The chosen name has no extension; the message below must name the file with it, as that is
    // the file the save tried to write.
    TDialogScript dialogs;
    dialogs.ChooseFile(Dir + "/no/such/folder/x");
    boxes.Clear();
    EXPECT_FALSE(form.SaveProjectAs());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().Text.find(Dir + "/no/such/folder/x.son"), std::string::npos) << boxes.Last().Text;
    EXPECT_TRUE(form.ProjectModified());
    // The project keeps its old file, so a later plain save does not go to the folder that is
    // missing.
    EXPECT_EQ(form.ProjectFile(), path);

    // Save As adds the extension and the file becomes the project's.
    dialogs.ChooseFile(Dir + "/renamed");
    EXPECT_TRUE(form.SaveProjectAs());
    EXPECT_EQ(form.ProjectFile(), Dir + "/renamed.son");
    // The renamed file moves to the head of the recent list, ahead of the one opened first.
    EXPECT_EQ(form.RecentFiles().Items().front(), Dir + "/renamed.son");
    EXPECT_TRUE(FileExists(Dir + "/renamed.son"));
}

std::vector<std::string> ShippedExamples()
{
    std::vector<std::string> paths;
    for (const auto &entry : fs::directory_iterator(ExamplesFolder()))
        if (entry.path().extension() == ".son")
            paths.push_back(entry.path().string());
    // A directory is read in no fixed order, so sorting keeps runs and their failure messages
    // comparable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// With every folder kind the program registers, a shipped example needs no folder inserted.
TEST_F(MainFormTest, ShippedExamplesReadCompleteWithAllFolderKinds)
{
    const std::vector<std::string> paths = ShippedExamples();
    ASSERT_GE(paths.size(), 3u);
    for (const std::string &path : paths) {
        std::string bytes;
        ASSERT_EQ(ReadWholeFile(path, bytes), ReadResult::Ok) << path;
        // Collects the remarks and the modified notices of the read. It is set up before the read,
        // or those would be missed.
        EventLog log;
        const std::unique_ptr<TProjectNode> root = ReadProjectLines(FileTextLines(bytes), path);
        ASSERT_NE(root, nullptr) << path;
        // The streamed part is evaluated only when the check fails, so front() is not reached on
        // an empty list.
        EXPECT_TRUE(log.Remarks.empty()) << path << ": " << log.Remarks.front();
        EXPECT_EQ(log.Modified, 0) << path;
        // One folder for each registered kind: a missing one would have been inserted while
        // reading, and the file would no longer be written as it was.
        EXPECT_EQ(root->Count(), static_cast<int>(FolderKindsInOrder().size())) << path;
        // Compares bytes and not parsed values, so a changed line end, number format or order of
        // keys shows as well.
        EXPECT_EQ(ProjectFileText(WriteProjectLines(root.get())), bytes) << path;
    }
}

TEST_F(MainFormTest, AnOpenedShippedExampleClosesWithoutAskingToSave)
{
    ValidSettings();
    TMainForm &form = Make();
    TMessageBoxScript boxes;
    for (const std::string &path : ShippedExamples()) {
        boxes.Clear();
        ASSERT_TRUE(form.OpenProject(path)) << path;
        // Reading must not mark the project as modified. If it did, the close below would ask to
        // save and the box count would show it.
        EXPECT_FALSE(form.ProjectModified()) << path;
        EXPECT_TRUE(form.CloseProject()) << path;
        EXPECT_EQ(boxes.Count(), 0) << path << ": " << boxes.Last().Text;
    }
}

TEST_F(MainFormTest, SaveOverAWriteProtectedFileIsRefusedAndKeepsItModified)
{
    ValidSettings();
    TMainForm &form = Make();
    TMessageBoxScript boxes;
    const std::string path = CopyOfExample();
    ASSERT_TRUE(form.OpenProject(path));
    // The content goes in before the protection, and it differs from what was read, so the save
    // first asks about the change and then meets the protected file.
    ASSERT_TRUE(WriteFileAtomic(path, "old text"));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    NotifyProjectModified(true);
    boxes.Clear();
    boxes.Answer(IDYES); // the file changed since it was read: save over it
    EXPECT_FALSE(form.SaveProject());
    // Two boxes in this order: the question about the change on disk, answered with Yes, and then
    // the refusal.
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Last().Text.rfind(GetLngText("MSGBOX_ProjectFileReadOnly"), 0), 0u) << boxes.Last().Text;
    EXPECT_NE(boxes.Last().Text.find(path), std::string::npos) << boxes.Last().Text;
    EXPECT_TRUE(form.ProjectModified());
    EXPECT_TRUE(form.sbtn_Save->Enabled);
    std::string text;
    ASSERT_EQ(ReadWholeFile(path, text), ReadResult::Ok);
    EXPECT_EQ(text, "old text");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // A rename needs the right to write in the folder and not in the file, so it would get past
    // the protection. The unchanged mode, with the text above, shows that the file was not
    // replaced.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    ::chmod(path.c_str(), 0644);
}

TEST_F(MainFormTest, SaveOverAFileThatARenameWouldChangeIsRefusedAndSaysWhy)
{
    ValidSettings();
    TMainForm &form = Make();
    const std::string path = CopyOfExample(), other = Dir + "/other-name.son";
    {
        // The inner block ends this script before the loop sets up its own, so each save is
        // counted separately.
        TMessageBoxScript boxes;
        ASSERT_TRUE(form.OpenProject(path));
    }
    ASSERT_TRUE(WriteFileAtomic(path, "old text"));
    // Handing a file to another user needs the superuser. Run as anyone else, the second case is
    // left out.
    const bool superuser = ::geteuid() == 0;
    // A save that renames a new file into place creates a new inode. Another hard link would keep
    // the old text, and the owner would change unless it could be set again, so such files are
    // refused.
    const struct {
        const char *name;
        const char *message; // the key of the refusal
        bool possible;
        std::function<void()> make, undo;
        FileWriteHook hook;
    } cases[] = {
        {"another hard link",
         "MSGBOX_ProjectFileHardLinked",
         true,
         [&] { ASSERT_EQ(::link(path.c_str(), other.c_str()), 0); },
         [&] { ::unlink(other.c_str()); },
         {}},
        // Only the superuser can hand the file to another user, and then the hook takes the right away.
        {"an owner that cannot be kept", "MSGBOX_ProjectFileOtherOwner", superuser,
         [&] { ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0); },
         [&] { ::chown(path.c_str(), ::geteuid(), ::getegid()); },
         [](FileWriteStep step, size_t &) { return step == FileWriteStep::Chown ? EPERM : 0; }},
    };
    for (const auto &c : cases) {
        if (!c.possible)
            continue;
        c.make();
        // A hook that returns an error number makes that step fail, and 0 lets it go on. The empty
        // hook of the first case changes nothing, since the link itself is the obstacle.
        SetFileWriteHook(c.hook);
        NotifyProjectModified(true);
        TMessageBoxScript boxes{IDYES}; // the file changed since it was read: save over it
        EXPECT_FALSE(form.SaveProject()) << c.name;
        // Taken off right after the save, because the hook is global and would meet later writes
        // too.
        SetFileWriteHook({});
        ASSERT_EQ(boxes.Count(), 2) << c.name;
        const std::string said = GetLngTextLines(c.message);
        // The text has a place for the file, so the comparison stops before the first '%'. The
        // path is looked for separately in the next line.
        EXPECT_EQ(boxes.Last().Text.rfind(said.substr(0, said.find('%')), 0), 0u) << boxes.Last().Text;
        EXPECT_NE(boxes.Last().Text.find(path), std::string::npos) << boxes.Last().Text;
        EXPECT_TRUE(form.ProjectModified()) << c.name;
        std::string text;
        ASSERT_EQ(ReadWholeFile(path, text), ReadResult::Ok);
        EXPECT_EQ(text, "old text") << c.name;
        c.undo();
    }
}

// Another instance (or program) writes the file between this one's open and save.
TEST_F(MainFormTest, SavingOverAFileChangedOnDiskAsksAndNamesSaveAs)
{
    ValidSettings();
    TMainForm &form = Make();
    const std::string theirs = "BEGIN PROJECT\r\n  NAME = their rename\r\n";
    // Each row holds what happens to the file between open and save, the answer given, and what
    // must be true afterwards. An answer of 0 means that no box may appear.
    const struct {
        const char *name;
        std::function<void(const std::string &path)> meanwhile;
        int answer;         // to the question; 0: none is asked
        const char *saveAs; // the file Save As chooses, or ""
        bool saved;         // SaveProject's result
        bool fileIsOurs;    // the file holds this instance's project afterwards
    } cases[] = {
        {"nothing happened", [](const std::string &) {}, 0, "", true, true},
        {"the other instance saved; Cancel", [&](const std::string &p) { WriteFileAtomic(p, theirs); }, IDCANCEL, "",
         false, false},
        {"the other instance saved; Yes overwrites", [&](const std::string &p) { WriteFileAtomic(p, theirs); }, IDYES,
         "", true, true},
        {"the other instance saved; No saves as", [&](const std::string &p) { WriteFileAtomic(p, theirs); }, IDNO,
         "/mine.son", true, false},
        {"the file was deleted", [](const std::string &p) { fs::remove(p); }, 0, "", true, true},
        {"saved again with the same bytes",
         [](const std::string &p) {
             // The file is written anew but its bytes stay the same. A test of the time stamp
             // alone would ask here; no question is expected.
             std::string same;
             ReadWholeFile(p, same);
             WriteFileAtomic(p, same);
         },
         0, "", true, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        // The copies are numbered from copy1.son, so a case cannot meet the file, or the missing
        // file, of the one before.
        const std::string path = CopyOfExample("copy" + std::to_string(++n) + ".son");
        {
            TMessageBoxScript quiet;
            ASSERT_TRUE(form.OpenProject(path)) << c.name;
        }
        // Taken right after the open, before the file is touched, as the measure for whether the
        // save overwrote the other text.
        const std::string ours = ProjectFileText(WriteProjectLines(form.ProjectNode()));
        c.meanwhile(path);
        NotifyProjectModified(true);
        TMessageBoxScript boxes{c.answer};
        TDialogScript dialogs;
        if (*c.saveAs)
            dialogs.ChooseFile(Dir + c.saveAs);
        EXPECT_EQ(form.SaveProject(), c.saved) << c.name;
        ASSERT_EQ(boxes.Count(), c.answer ? 1 : 0) << c.name;
        if (c.answer) {
            EXPECT_NE(boxes.Last().Text.find(path), std::string::npos) << boxes.Last().Text;
            // The menu caption carries '&' before its access key, while the message names the
            // command without it, as in "&Fichier" and "Fichier". The sign is therefore erased
            // before the search.
            EXPECT_NE(boxes.Last().Text.find(GetLngText("Menu_SaveAs").erase(GetLngText("Menu_SaveAs").find('&'), 1)),
                      std::string::npos)
                << boxes.Last().Text;
        }
        std::string now;
        ReadWholeFile(path, now);
        EXPECT_EQ(now == ours, c.fileIsOurs) << c.name;
        if (*c.saveAs) {
            // Saving under another name must leave the other instance's text as it is in the first
            // file.
            EXPECT_EQ(now, theirs) << c.name;
            EXPECT_EQ(form.ProjectFile(), Dir + c.saveAs) << c.name;
        }
        EXPECT_EQ(form.ProjectModified(), !c.saved) << c.name;
        // After a Cancel the project is still modified, and closing would ask. The mark is cleared
        // so that the close goes through without a box.
        NotifyProjectModified(false);
        EXPECT_TRUE(form.CloseProject()) << c.name;
    }
}

TEST_F(MainFormTest, AfterASaveOnlyLaterOutsideChangesAreAskedAbout)
{
    ValidSettings();
    TMainForm &form = Make();
    const std::string path = CopyOfExample();
    TMessageBoxScript boxes;
    ASSERT_TRUE(form.OpenProject(path));
    // Instance 1 renames and saves; instance 2, which read the same file, then saves
    // its own rename: it is asked, and Cancel keeps instance 1's save.
    ASSERT_TRUE(WriteFileAtomic(path, "instance 1's rename"));
    boxes.Answer(IDYES);
    NotifyProjectModified(true);
    ASSERT_TRUE(form.SaveProject());
    ASSERT_EQ(boxes.Count(), 1);
    // Modified again with the file untouched since. The save must have noted its own result as the
    // known state, or this one would ask about its own writing.
    NotifyProjectModified(true);
    EXPECT_TRUE(form.SaveProject()); // its own save is what the file holds: no question
    EXPECT_EQ(boxes.Count(), 1);
    ASSERT_TRUE(WriteFileAtomic(path, "instance 1 again"));
    boxes.Answer(IDCANCEL);
    NotifyProjectModified(true);
    EXPECT_FALSE(form.SaveProject());
    EXPECT_EQ(boxes.Count(), 2);
    std::string now;
    ReadWholeFile(path, now);
    // The Cancel must leave the later text in the file.
    EXPECT_EQ(now, "instance 1 again");
}

TEST_F(MainFormTest, ASaveRemovesWhatKilledSavesOfTheSameFileLeftBehind)
{
    ValidSettings();
    TMainForm &form = Make();
    TMessageBoxScript boxes;
    const std::string path = CopyOfExample();
    ASSERT_TRUE(form.OpenProject(path));
    // The first name is the project's own path with six characters after ".tmp". The second ends
    // in another form and the third belongs to x.son, so both must stay although they are just as
    // old.
    const std::string leftover = path + ".tmpQ7xZ0a", foreign = path + ".tmp-mine",
                      otherProject = Dir + "/x.son.tmpQ7xZ0a";
    for (const std::string &f : {leftover, foreign, otherProject}) {
        ASSERT_TRUE(WriteFileAtomic(f, "half"));
        // Killed long ago: a younger one may be another instance's save under way.
        const struct timespec old[2] = {{std::time(nullptr) - 2 * kLeftoverAgeSeconds, 0},
                                        {std::time(nullptr) - 2 * kLeftoverAgeSeconds, 0}};
        // Sets the access and modification times to twice the age limit in the past, so the age is
        // no reason to keep a file here.
        ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), old, 0), 0);
    }
    NotifyProjectModified(true);
    ASSERT_TRUE(form.SaveProject());
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::exists(otherProject));
}

TEST_F(MainFormTest, StartingAndOpeningRemoveWhatKilledSavesLeftBehindButNotALiveSave)
{
    ValidSettings();
    const std::string path = CopyOfExample(), recent = Dir + "/recent.son";
    ASSERT_TRUE(WriteFileAtomic(recent, "project"));
    // The recent project is not opened in this test; its folder is cleared because the start goes
    // through the recent list.
    IniWriteString("PROGRAM", "RECENT1", recent);
    // Killed a moment ago, beside a recent project and the one opened, and one under
    // way in another instance, which holds its lock.
    const std::string leftovers[] = {recent + ".tmpQ7xZ0a", path + ".tmpQ7xZ0b"}, live = path + ".tmpLive01";
    for (const std::string &f : {leftovers[0], leftovers[1], live})
        ASSERT_TRUE(WriteFileAtomic(f, "half"));
    // A flock belongs to the open file and not to the process, so the lock taken through this
    // descriptor also holds against the form in the same program.
    const int held = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    TMessageBoxScript boxes;
    TMainForm &form = Make(path);
    form.tmr_Start->Tick();
    ASSERT_NE(form.ProjectNode(), nullptr);
    for (const std::string &f : leftovers)
        EXPECT_FALSE(fs::exists(f)) << f;
    // Same folder, same kind of name, and half-written like the others: the held lock is what
    // tells it apart, and removing it would break a save under way.
    EXPECT_TRUE(fs::exists(live));
    ::close(held);
}

// A second instance on one project says so at open: Yes opens it read-only (never saved
// over its file), No opens it anyway, Cancel not at all. A lock file that a crashed
// instance left (no one holds its lock) asks nothing.
TEST_F(MainFormTest, AProjectOpenInAnotherInstanceIsOfferedReadOnlyOrAnyway)
{
    ValidSettings();
    TMainForm &form = Make();
    const std::string path = CopyOfExample();
    // The holder's three parts are the three lines written to the lock file below, so the message
    // must have read them from there.
    const std::string question =
        FillIn(GetLngTextLines("MSGBOX_ProjectOpenElsewhere"),
               {path, FillIn(GetLngText("MSGBOX_ProjectHolder"), {"planner", "office", "4711"})});
    // Cancel opens nothing, Yes opens read-only and so cannot save to this path, and No opens in
    // the usual way and saves.
    const struct {
        int answer;
        bool opened, readOnly, saved;
    } cases[] = {{IDCANCEL, false, false, false}, {IDYES, true, true, false}, {IDNO, true, false, true}};
    for (const auto &c : cases) {
        // Plays the other instance. It is declared inside the loop, so its lock goes at the end of
        // each round and the next can take it again.
        TProjectLock other;
        ASSERT_EQ(other.Take(path), TProjectLock::TResult::Taken);
        std::ofstream(TProjectLock::LockFileOf(path)) << "planner\noffice\n4711\n"; // in place: still locked
        // The second answer is for the box that a read-only save brings up; when the project was
        // opened normally it may stay unused.
        TMessageBoxScript boxes{c.answer, IDCANCEL};
        EXPECT_EQ(form.OpenProject(path), c.opened) << c.answer;
        ASSERT_GE(boxes.Count(), 1);
        EXPECT_EQ(boxes.Shown()[0].Text, question);
        EXPECT_EQ(boxes.Shown()[0].Flags & 0xF, MB_YESNOCANCEL);
        EXPECT_EQ(form.ProjectReadOnly(), c.readOnly) << c.answer;
        if (!c.opened)
            continue;
        // The window title has to carry the read-only note in just the case where the project was
        // opened that way.
        EXPECT_EQ(form.Caption.Get().find(GetLngText("Caption_ReadOnly")) != std::string::npos, c.readOnly);
        // Read-only, the save says why and (Cancel) writes nothing: a save puts a new file
        // in place.
        struct stat before, after;
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        NotifyProjectModified(true);
        EXPECT_EQ(form.SaveProject(), c.saved) << c.answer;
        // The inode tells whether a new file took the place of the old one, even where both hold
        // the same text.
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino != before.st_ino, c.saved) << c.answer;
        if (c.readOnly) {
            ASSERT_EQ(boxes.Count(), 2);
            EXPECT_EQ(boxes.Last().Text, FillIn(GetLngTextLines("MSGBOX_ProjectOpenReadOnly"), {path}));
        }
        // The save did not happen in the read-only round, so the mark is still set; clearing it
        // lets the project close without a question.
        MarkProjectModified(false);
        ASSERT_TRUE(form.CloseProject());
    }
    // A crashed holder's lock file: nothing asked, and this instance holds the project now.
    ASSERT_TRUE(WriteFileAtomic(TProjectLock::LockFileOf(path), "planner\noffice\n4711\n"));
    TMessageBoxScript boxes;
    ASSERT_TRUE(form.OpenProject(path));
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(form.ProjectReadOnly());
    TProjectLock second;
    // The form really holds the lock now: a second attempt fails while the project is open and
    // succeeds after the close, which also removes the lock file.
    EXPECT_EQ(second.Take(path), TProjectLock::TResult::HeldElsewhere);
    ASSERT_TRUE(form.CloseProject());
    EXPECT_FALSE(fs::exists(TProjectLock::LockFileOf(path)));
    EXPECT_EQ(second.Take(path), TProjectLock::TResult::Taken);
}

// Paths that are no project file say what they are, at open and at save, in the user's
// language; nothing that is no regular file is replaced.
TEST_F(MainFormTest, PathsThatAreNoFileSayWhatTheyAre)
{
    ValidSettings();
    TMainForm &form = Make();
    TMessageBoxScript boxes;
    const std::string fifo = Dir + "/pipe.son", dangling = Dir + "/link.son", folder = Dir + "/folder.son";
    // Opening a pipe for reading waits for a writer, so the kind of path has to be found out
    // before the file is opened, or the program would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The link's target is never created. The message names that target, and a save through the
    // link must not bring it into being.
    fs::create_symlink(Dir + "/gone.son", dangling);
    fs::create_directory(folder);
    const struct {
        std::string path, message;
    } opens[] = {
        {fifo, FillIn(GetLngTextLines("MSGBOX_OpenPathNotAFile"), {fifo, GetLngText("PathKind_Fifo")})},
        {folder, FillIn(GetLngTextLines("MSGBOX_OpenPathNotAFile"), {folder, GetLngText("PathKind_Folder")})},
        {dangling, FillIn(GetLngTextLines("MSGBOX_OpenPathDanglingLink"), {dangling, Dir + "/gone.son"})},
        {Dir + "/none.son", GetLngText("MSGBOX_ProjectFileMissing") + "\n" + Dir + "/none.son"},
    };
    for (const auto &o : opens) {
        boxes.Clear();
        EXPECT_FALSE(form.OpenProject(o.path)) << o.path;
        ASSERT_EQ(boxes.Count(), 1) << o.path;
        EXPECT_EQ(boxes.Last().Text, o.message);
    }
    // A save needs an open project, so a valid copy is opened after the refused ones.
    ASSERT_TRUE(form.OpenProject(CopyOfExample()));
    const std::string inFolder = Dir + "/new.son";
    const struct {
        std::string path, message;
        int createErrno; // injected into the temporary file's creation (the tests may run as root)
    } saves[] = {
        {fifo, FillIn(GetLngTextLines("MSGBOX_SavePathNotAFile"), {fifo, GetLngText("PathKind_Fifo")}), 0},
        {dangling, FillIn(GetLngTextLines("MSGBOX_SavePathDanglingLink"), {dangling, Dir + "/gone.son"}), 0},
        {inFolder, FillIn(GetLngTextLines("MSGBOX_SaveFolderNotWritable"), {Dir}), EACCES},
    };
    for (const auto &sv : saves) {
        boxes.Clear();
        // For a row with an error number the creation of the temporary file fails with it; for the
        // others the hook returns 0 and the path itself is the reason. The lambda refers to sv, so
        // it is removed within the same round.
        SetFileWriteHook(
            [&](FileWriteStep step, std::size_t &) { return step == FileWriteStep::Create ? sv.createErrno : 0; });
        EXPECT_FALSE(form.SaveProjectTo(sv.path)) << sv.path;
        SetFileWriteHook({});
        ASSERT_EQ(boxes.Count(), 1) << sv.path;
        EXPECT_EQ(boxes.Last().Text, sv.message);
    }
    EXPECT_EQ(KindOfPath(fifo), PathKind::Fifo);
    EXPECT_EQ(KindOfPath(dangling), PathKind::DanglingLink);
    // Neither the link's target nor the file in the folder reported as not writable may have come
    // into being.
    EXPECT_FALSE(fs::exists(Dir + "/gone.son"));
    EXPECT_FALSE(fs::exists(inFolder));
}

TEST_F(MainFormTest, AStandardChangeWithAModifiedProjectAsksToSave)
{
    ValidSettings(1, 1);
    TMainForm &form = Make();
    {
        // A script of its own for the open, ended at once so that the blocks below start counting
        // from zero.
        TMessageBoxScript boxes;
        ASSERT_TRUE(form.OpenProject(CopyOfExample()));
    }
    NotifyProjectModified(true);
    {
        // Yes to the change, Cancel to the save question: everything stays.
        TMessageBoxScript boxes{IDYES, IDCANCEL};
        // The change is agreed to first and the save question comes from closing the project. A
        // Cancel there must find the standard still unchanged, since nothing is set before the
        // project is closed.
        EXPECT_FALSE(form.ApplyStandard(2));
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_EQ(boxes.Shown()[0].Text, GetLngTextLines("MSGBOX_ChangeStandard"));
        EXPECT_EQ(boxes.Shown()[0].Flags & 0xF, MB_YESNO);
        EXPECT_EQ(boxes.Shown()[1].Flags & 0xF, MB_YESNOCANCEL);
        EXPECT_EQ(CalcNorm, 1);
        EXPECT_NE(form.ProjectNode(), nullptr);
    }
    {
        // No to the change: nothing is asked further.
        TMessageBoxScript boxes{IDNO};
        EXPECT_FALSE(form.ApplyStandard(2));
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_EQ(CalcNorm, 1);
    }
    {
        // Yes, then No to saving: the project closes unsaved and the standard changes.
        TMessageBoxScript boxes{IDYES, IDNO};
        EXPECT_TRUE(form.ApplyStandard(2));
        EXPECT_EQ(CalcNorm, 2);
        // The new standard must also reach the settings file, which the next start reads.
        EXPECT_EQ(IniReadInt("PROGRAM", "CALCNORM", 0), 2);
        EXPECT_EQ(form.ProjectNode(), nullptr);
    }
}

// What the result panel shows for every element of the open project, in tree order.
struct TElementShown {
    // Name, the result texts of both charts, their pictures and labels, and the remarks. The
    // defaulted comparison covers every member, so a member added here is compared as well.
    std::string Name, Results1, Results2;
    TPanelPicture Din1, Maker1, Din2, Maker2;
    bool DinLabel1, DinLabel2;
    TRemarkLines Lines;
    bool operator==(const TElementShown &) const = default;
};

std::vector<TElementShown> ShownForEveryElement(TMainForm &form)
{
    std::vector<TElementShown> shown;
    // Walks the tree with a stack of its own. Children are pushed from last to first, so the first
    // is taken off next: for A and B, B goes in before A and A comes out first.
    std::vector<TProjectNode *> stack{form.ProjectNode()};
    while (!stack.empty()) {
        TProjectNode *n = stack.back();
        stack.pop_back();
        for (int i = n->Count() - 1; i >= 0; --i)
            stack.push_back(n->Item(i));
        // Folders and the root are left out here, after their children were pushed, so skipping
        // them does not lose what lies below.
        if (!n->Data() || !n->Data()->IsElementNode || !n->Element())
            continue;
        form.ResultPanel->ShowResults(n);
        // The panel uses one model for all nodes, so the values are copied out before the next
        // node is shown.
        const TResultPanelModel &m = form.ResultPanel->Model;
        shown.push_back({n->Text, m.Charts[0].Results, m.Charts[1].Results, m.Charts[0].DinPicture,
                         m.Charts[0].MakerPicture, m.Charts[1].DinPicture, m.Charts[1].MakerPicture,
                         m.Charts[0].DinLabelVisible, m.Charts[1].DinLabelVisible, form.ResultPanel->Lines});
    }
    return shown;
}

TEST_F(MainFormTest, AStandardSwitchRecalculatesEveryElementOfTheExamplesAndSwitchingBackRestoresThem)
{
    ValidSettings(1, 1);
    TMainForm &form = Make();
    for (const char *example : {"Raumsituationen.son", "Aussenwaende.son", "Beispielprojekt.son"}) {
        const std::string path = Dir + "/" + example;
        fs::copy_file(ExamplesFolder() + example, path, fs::copy_options::overwrite_existing);
        // Brings the program to the wanted standard, opens the example and collects what is shown.
        // The project is always opened afresh, since the switch closes it.
        auto openUnder = [&](int norm) {
            if (CalcNorm != norm) {
                // Yes to the change; the project is unmodified, so nothing else is asked.
                TMessageBoxScript boxes{IDYES};
                EXPECT_TRUE(form.ApplyStandard(norm)) << example;
                EXPECT_EQ(form.ProjectNode(), nullptr) << "the switch closes the project";
            }
            TMessageBoxScript boxes;
            EXPECT_TRUE(form.OpenProject(path)) << example;
            return ShownForEveryElement(form);
        };
        // Declarators in one statement are evaluated from left to right, so the program really
        // goes from 1 to 2 and back. It ends at 1, where the next example starts.
        const std::vector<TElementShown> din = openUnder(1), sia = openUnder(2), back = openUnder(1);
        ASSERT_FALSE(din.empty()) << example;
        // The loop below uses one index for both lists, so they must be equally long.
        ASSERT_EQ(sia.size(), din.size()) << example;
        EXPECT_EQ(back, din) << example << ": switching back shows what DIN showed";
        // Single elements may show the same under both standards. At least one must differ, or the
        // switch would have had no effect on the example.
        bool someDiffer = false;
        for (std::size_t i = 0; i < din.size(); ++i) {
            const std::string name = din[i].Name;
            someDiffer = someDiffer || !(sia[i] == din[i]);
            for (const std::string &t : {din[i].Results1, din[i].Results2})
                EXPECT_EQ(t.find("SIA 181"), std::string::npos) << name << ": " << t;
            // An element set up for SIA 181 shows its SIA value under that standard only.
            if (name.find("SIA 181") != std::string::npos) {
                EXPECT_NE(sia[i].Results1.find("SIA 181"), std::string::npos) << name << ": " << sia[i].Results1;
                EXPECT_EQ(sia[i].Din1, TPanelPicture::Leer) << name << ": no requirement verdict on the SIA value";
                EXPECT_FALSE(sia[i].DinLabel1) << name;
            }
        }
        EXPECT_TRUE(someDiffer) << example << ": the SIA 181 run shows something of its own";
    }
    // The room situation of 9.1 m2 is judged by Dn,w under DIN and by R'w under SIA 181.
    const std::string path = Dir + "/Raumsituationen.son";
    auto judged = [&](int norm) {
        if (CalcNorm != norm) {
            TMessageBoxScript boxes{IDYES};
            EXPECT_TRUE(form.ApplyStandard(norm));
        }
        TMessageBoxScript boxes;
        EXPECT_TRUE(form.OpenProject(path));
        for (const TElementShown &e : ShownForEveryElement(form))
            if (e.Name == "Versetzte Räume")
                return e.Results1;
        // A text that starts with neither prefix, so a renamed example fails the checks below and
        // the message shows why.
        return std::string("none");
    };
    EXPECT_EQ(judged(1).rfind("Dn,w = ", 0), 0u) << judged(1);
    EXPECT_EQ(judged(2).rfind("R'w = ", 0), 0u) << judged(2);
}

TEST_F(MainFormTest, ALanguageChangeOrExitWithAModifiedProjectAsksFirst)
{
    ValidSettings(1, 1);
    TMainForm &form = Make();
    {
        TMessageBoxScript boxes;
        ASSERT_TRUE(form.OpenProject(CopyOfExample()));
    }
    NotifyProjectModified(true);
    // Prepares the panel's answer for both attempts below; it stays in place after the first one
    // is cancelled.
    ChooseLanguage(2);
    {
        TMessageBoxScript boxes{IDYES, IDCANCEL};
        EXPECT_FALSE(form.ChooseLanguage());
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_EQ(boxes.Shown()[0].Text, GetLngTextLines("MSGBOX_ChangeLanguage"));
        // The language was picked and the change agreed to, but the Cancel at the save question
        // must leave language and project as they were.
        EXPECT_EQ(LanguageIndex, 1);
        EXPECT_NE(form.ProjectNode(), nullptr);
    }
    {
        // Exit asks the save question too; Cancel keeps the window and the project.
        TMessageBoxScript boxes{IDCANCEL};
        EXPECT_FALSE(form.CloseQuery());
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_NE(form.ProjectNode(), nullptr);
    }
    {
        TMessageBoxScript boxes{IDYES, IDNO};
        // The same choice again, with No to saving: now the project closes without a save and the
        // new language is applied and stored.
        EXPECT_TRUE(form.ChooseLanguage());
        EXPECT_EQ(LanguageIndex, 2);
        EXPECT_EQ(IniReadInt("PROGRAM", "LANGUAGE", 0), 2);
        EXPECT_EQ(form.lb_Flag->Caption.Get(), "CH");
        EXPECT_EQ(form.mnu_Close->Caption.Get(), "Projekt s&chliessen");
        EXPECT_EQ(form.ProjectNode(), nullptr);
    }
}

TEST_F(MainFormTest, ALanguageSwitchReLaysTheMenuBar)
{
    ValidSettings(3, 1);
    TMainForm &form = Make();
    // A fixed width that does not depend on the screen, so the bar's items have the same room in
    // every run.
    form.SetBounds(0, 0, 1280, 800);
    form.Visible = true;
    // The search stays with direct children, so a menu bar inside a child window is not taken for
    // the form's own.
    auto *bar = form.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(bar, nullptr);
    for (int language : {1, 3, 2}) {
        form.ApplyLanguage(language);
        // Layout work is posted to the event queue, so it is carried out before the positions are
        // read.
        QCoreApplication::processEvents();
        // An item without a place in the bar has an empty rectangle, which is how a layout kept
        // from the other language's text widths would show.
        for (QAction *a : bar->actions())
            EXPECT_FALSE(bar->actionGeometry(a).isEmpty()) << language << " " << a->text().toStdString();
        EXPECT_EQ(bar->width(), form.ClientWidth.Get());
    }
}

TEST_F(MainFormTest, ALanguageSwitchReLaysEveryOpenWindow)
{
    ValidSettings(1, 1);
    TMainForm &form = Make();
    TFormUpdate update(nullptr);
    // The version is held as a whole number: 701 appears as 7.01 in the label checked below. The
    // result is shown before the switch, so its text has to be rebuilt.
    update.ShowResult({TUpdateStatus::Current, 701, {}});
    update.Visible = true;
    TFormDBCalc calculator(nullptr); // kept hidden: it shows the new texts when it opens again
    const std::string germanStatus = update.lb_Status->Caption;
    const std::string germanClose = calculator.btn_Close->Caption;

    form.ApplyLanguage(3);
    EXPECT_EQ(update.Caption.Get(), GetLngText("Update_Caption"));
    EXPECT_EQ(update.lb_Status->Caption.Get(), GetLngText("Update_Current"));
    // The lookups above follow the current language, so they would also match if nothing had been
    // switched. Comparing with the German text shows that the caption really changed.
    EXPECT_NE(update.lb_Status->Caption.Get(), germanStatus);
    EXPECT_EQ(update.lb_Available->Caption.Get(), GetLngText("Update_Available") + " 7.01");
    EXPECT_EQ(calculator.Caption.Get(), GetLngText("dBCalc_Caption"));
    EXPECT_EQ(calculator.btn_Close->Caption.Get(), GetLngText("BTN_Close"));
    EXPECT_NE(calculator.btn_Close->Caption.Get(), germanClose);
    EXPECT_EQ(form.mnu_File->Caption.Get(), "&Fichier");
}

TEST_F(MainFormTest, TheLanguagePanelTakesTheWindowManagersCloseRequestAsCancel)
{
    ValidSettings(2, 1);
    TMainForm &form = Make();
    const int language = LanguageIndex;
    // An item is picked first, then the window is closed without a result. The pick must not
    // count, or language 3 would be applied.
    Answers["LanguagePanel"] = [](TForm &f) {
        static_cast<TLanguagePanel &>(f).rg_Language->ItemIndex = 2;
        f.ModalResult = mrNone;
        f.close();
    };
    {
        // Run directly, the panel shows the result of the close itself; through the form, below,
        // it shows that the settings stay as they were.
        TLanguagePanel panel(nullptr, 1);
        EXPECT_EQ(panel.ShowModal(), mrCancel);
    }
    EXPECT_FALSE(form.ChooseLanguage());
    EXPECT_EQ(LanguageIndex, language);
    EXPECT_EQ(IniReadInt("PROGRAM", "LANGUAGE", 0), 2);
}

// The start-up panels and the start dialog are fixed dialogs: nothing to resize, maximise or minimise, so the
// window manager frames them without a grip strip under the buttons.
TEST_F(MainFormTest, TheStartUpPanelsAreFixedDialogs)
{
    ValidSettings();
    TLanguagePanel language(nullptr, 1);
    TStandardPanel standard(nullptr, 1);
    TStartForm start(nullptr);
    // The element type is spelt out because the three addresses have different types and share
    // only the base class.
    for (TForm *panel : std::initializer_list<TForm *>{&language, &standard, &start}) {
        // Read before the panel is shown, so a size changed by showing it would be noticed. Equal
        // smallest and largest sizes leave nothing to drag.
        const QSize designed = panel->size();
        panel->Visible = true;
        EXPECT_EQ(panel->minimumSize(), designed) << panel->Name.Get();
        EXPECT_EQ(panel->maximumSize(), designed) << panel->Name.Get();
        EXPECT_FALSE(panel->windowFlags() & Qt::WindowMaximizeButtonHint) << panel->Name.Get();
        EXPECT_FALSE(panel->windowFlags() & Qt::WindowMinimizeButtonHint) << panel->Name.Get();
        panel->Visible = false;
    }
}

// Every field and button of the main window's dialogs takes the click that lands on it.
TEST_F(MainFormTest, EveryDialogTakesAClickWhereItLands)
{
    ValidSettings();
    // Declared before the list of dialogs, and so destroyed after it: the project dialog is given
    // a pointer to this tree.
    const std::unique_ptr<TProjectNode> project = ReadProjectLines(NewProjectLines(), "new.son");
    std::vector<std::unique_ptr<TForm>> dialogs;
    dialogs.push_back(std::make_unique<TLanguagePanel>(nullptr, 1));
    dialogs.push_back(std::make_unique<TStandardPanel>(nullptr, 1));
    dialogs.push_back(std::make_unique<TStartForm>(nullptr));
    dialogs.push_back(std::make_unique<TFormUpdate>(nullptr));
    dialogs.push_back(std::make_unique<TFormDBCalc>(nullptr));
    dialogs.push_back(std::make_unique<TFormProject>(nullptr, project.get()));
    dialogs.push_back(std::make_unique<TCalcType_Form>(nullptr, 9, 0));
    dialogs.push_back(std::make_unique<TFormLanguageEditor>(nullptr));
    for (const auto &dialog : dialogs) {
        dialog->Visible = true;
        // Lets the shown window finish its layout, so that the clicks are tried at the final
        // positions.
        QCoreApplication::processEvents();
        // The helper names the controls a click does not reach. Comparing with an empty list puts
        // those names into the failure message.
        EXPECT_EQ(ControlsAClickMisses(*dialog), std::vector<std::string>{}) << dialog->Name.Get();
    }
}

TEST_F(MainFormTest, AboutBoxShowsTheVersion)
{
    ValidSettings();
    Make();
    std::string version;
    // The caption is copied while the box is open, because the form is not at hand once the click
    // has returned.
    Answers["AboutBox"] = [&](TForm &f) { version = static_cast<TSplashForm &>(f).lb_Version->Caption.Get(); };
    Form->mnu_About->Click();
    EXPECT_EQ(Modals, std::vector<std::string>{"AboutBox"});
    EXPECT_EQ(version, "V" + VersionToText(ProgramVersion));
}

TEST_F(MainFormTest, RecentMenuOpensAndDropsAMissingFile)
{
    ValidSettings();
    const std::string a = CopyOfExample("a.son"), b = CopyOfExample("b.son");
    // The missing file stands between two that exist, so its removal must keep the order of the
    // others.
    IniWriteString("PROGRAM", "RECENT1", b);
    IniWriteString("PROGRAM", "RECENT2", Dir + "/gone.son");
    IniWriteString("PROGRAM", "RECENT3", a);
    TMainForm &form = Make();
    ASSERT_EQ(form.mnu_Recent->Count(), 3);
    TMessageBoxScript boxes;
    // Menu items count from 0, so this is the missing file. The click gives one message and takes
    // the entry out.
    form.mnu_Recent->Items(1)->Click();
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(form.RecentFiles().Items(), (std::vector<std::string>{b, a}));
    ASSERT_EQ(form.mnu_Recent->Count(), 2);
    // The same position now belongs to a.son, as the menu was rebuilt. Opening it moves it to the
    // front, which turns b, a into a, b.
    form.mnu_Recent->Items(1)->Click();
    EXPECT_EQ(form.ProjectFile(), a);
    EXPECT_EQ(form.RecentFiles().Items(), (std::vector<std::string>{a, b}));
}

TEST_F(MainFormTest, HiddenControlsOthersReadByName)
{
    ValidSettings();
    TMainForm &form = Make();
    EXPECT_EQ(MainForm, &form);
    // Other code finds these controls by their names as text, so a renamed control would compile
    // and fail only at run time. They exist to be read and must not be visible.
    for (const char *name : {"img_Leer", "img_Empty", "img_OK", "img_noOK", "img_MakernoOK", "img_User_noOK",
                             "imgFlankON", "imgFlankOFF", "img_Maker_Logo_Bitmap", "img_GraficON", "img_GraficOFF",
                             "panel_FormColor", "panel_TabColor", "panel_OGL_Main", "Panel_Test"}) {
        TControl *c = dynamic_cast<TControl *>(MainForm->FindComponent(name));
        ASSERT_NE(c, nullptr) << name;
        EXPECT_FALSE(c->Visible) << name;
    }
    EXPECT_EQ(form.panel_FormColor->Color.Get(), RGBColor(234, 234, 244));
    EXPECT_EQ(form.panel_TabColor->Color.Get(), RGBColor(120, 136, 169));
    // The copy buffer is the hidden grid itself and not a second one, so it exists as long as the
    // main form does.
    EXPECT_EQ(MassiveCopyBuffer, form._sgrid_CandP_GridMassive_);
    EXPECT_EQ(MassiveCopyBuffer->ColCount.Get(), 8);
    EXPECT_EQ(MassiveCopyBuffer->RowCount.Get(), 5);
    EXPECT_EQ(LiningCopyBuffer->ColCount.Get(), 8);
    EXPECT_EQ(LightweightCopyBuffer->ColCount.Get(), 6);
    EXPECT_EQ(form.img_Maker_Logo_Bitmap->Picture->Width(), 178);
    EXPECT_EQ(form.img_Maker_Logo_Bitmap->Picture->Height(), 37);
    // This one image is meant to be empty, while img_OK must hold a picture; together they show
    // that the pictures were loaded into the right controls.
    EXPECT_TRUE(form.img_Leer->Picture->Empty());
    EXPECT_FALSE(form.img_OK->Picture->Empty());
    EXPECT_EQ(HelpPages.count("I_FormDBm"), 1u);
    // The 80 junction sections, each 28 x 27.
    int junctions = 0;
    for (const char *form : {"T", "X", "q", "p"})
        for (const char *set : {"14", "23"})
            for (const char *dir : {"_hor_", "_vert_"})
                for (const char *coupling : {"A", "B", "C", "D", "E"}) {
                    // The name is put together from four parts, from T14_hor_A to p23_vert_E: 4 x
                    // 2 x 2 x 5 = 80. Inside the loops form is the first part of the name and
                    // hides the window.
                    auto *img =
                        dynamic_cast<TImage *>(MainForm->FindComponent(std::string(form) + set + dir + coupling));
                    ASSERT_NE(img, nullptr) << form << set << dir << coupling;
                    EXPECT_EQ(img->Picture->Width(), 28);
                    EXPECT_EQ(img->Picture->Height(), 27);
                    ++junctions;
                }
    EXPECT_EQ(junctions, 80);
    // The hint rule is the application's.
    EXPECT_EQ(Application->HintText("Menu_File"), "&Datei");
    // A hint is looked up as the key of a language text; the mark "@@@" is cut off and what
    // follows is shown unchanged.
    EXPECT_EQ(Application->HintText("@@@as it is"), "as it is");
}

} // namespace

TEST_F(MainFormTest, ANewProjectTakesTheCompanyTemplateOnlyWhenTicked)
{
    ValidSettings();
    // The template's values lie in the settings from the start, so the empty company in the first
    // project shows that the tick decides and not their presence.
    IniWriteString(IniSection::Project, "COMPANY", "Bauphysik AG");
    IniWriteString(IniSection::Project, "LOGOPOS_L", "40");
    TMainForm &form = Make();
    ASSERT_TRUE(form.NewProject());
    ASSERT_NE(CurrentProjectData, nullptr);
    EXPECT_EQ(CurrentProjectData->COMPANY, "");
    IniWriteBool(IniSection::Program, IniKey::Template, true);
    // The first project is unmodified and gives way without a question. CurrentProjectData then
    // points to the new project's data, so it is read afresh.
    ASSERT_TRUE(form.NewProject());
    EXPECT_EQ(CurrentProjectData->COMPANY, "Bauphysik AG");
    EXPECT_EQ(CurrentProjectData->LOGOPOS_L, "40");
    // The name does not come from the template; a new project keeps the text for new projects.
    EXPECT_EQ(CurrentProjectData->NAME, GetLngText("New project"));
}

TEST_F(MainFormTest, ClosingTheProgramAsksAboutTheProjectDialogsPendingEdits)
{
    ValidSettings();
    TMainForm &form = Make();
    ASSERT_TRUE(form.NewProject());
    // With the project itself unmodified, the first question below can come only from the text
    // typed into the dialog.
    MarkProjectModified(false);
    FElementeTree->SelectNode(form.ProjectNode());
    FElementeTree->TVDblClick(nullptr);
    ASSERT_NE(FormProject, nullptr);
    FormProject->Edit("NAME")->Text = "Typed";
    {
        TMessageBoxScript boxes{IDCANCEL};
        EXPECT_FALSE(form.CloseQuery());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_Accept_new_data"));
        // Cancel must leave the dialog open with the typed text, so nothing of the edit is lost.
        ASSERT_NE(FormProject, nullptr);
        EXPECT_EQ(FormProject->Edit("NAME")->Text(), "Typed");
    }
    {
        // Yes applies, which the save question then covers.
        TMessageBoxScript boxes{IDYES, IDCANCEL};
        EXPECT_FALSE(form.CloseQuery());
        ASSERT_EQ(boxes.Count(), 2);
        EXPECT_EQ(boxes.Last().Text, GetLngText("MSGBOX_SaveChanges"));
        // The edit is in the project's data although the save was then cancelled; the project is
        // therefore modified and the next exit will ask about saving.
        EXPECT_EQ(CurrentProjectData->NAME, "Typed");
        EXPECT_TRUE(form.ProjectModified());
    }
}

// Until the folders have windows of their own, a double click on one opens nothing and
// says nothing.
TEST_F(MainFormTest, ADoubleClickOnAFolderShowsNoDevelopersMessage)
{
    ValidSettings();
    TMainForm &form = Make();
    ASSERT_TRUE(form.OpenProject(CopyOfExample()));
    const int children = form.MDIChildCount();
    for (int i = 0; i < form.ProjectNode()->Count(); ++i) {
        TProjectNode *folder = form.ProjectNode()->Item(i);
        TMessageBoxScript boxes;
        FElementeTree->SelectNode(folder);
        FElementeTree->TVDblClick(nullptr);
        for (const auto &box : boxes.Shown())
            EXPECT_EQ(box.Text.find("not implemented"), std::string::npos) << folder->Text << ": " << box.Text;
        // A folder that did open a window is exempt. For the others neither a box nor a further
        // child window may appear.
        if (!folder->Element() || !folder->Element()->OpenForm) {
            EXPECT_EQ(boxes.Count(), 0) << folder->Text;
            EXPECT_EQ(form.MDIChildCount(), children) << folder->Text;
        }
    }
}

TEST_F(MainFormTest, TheProjectNodeOpensTheProjectDialogWhichGoesWithTheProject)
{
    ValidSettings();
    TMainForm &form = Make();
    ASSERT_TRUE(form.NewProject());
    ASSERT_NE(FElementeTree, nullptr);
    FElementeTree->SelectNode(form.ProjectNode());
    FElementeTree->TVDblClick(nullptr);
    ASSERT_NE(FormProject, nullptr);
    // The data's pointer and the global name the same window, so either way of asking finds the
    // dialog that is open.
    EXPECT_EQ(CurrentProjectData->OpenForm, FormProject);
    EXPECT_EQ(FormProject->Edit("NAME")->Text(), CurrentProjectData->NAME);
    FormProject->Edit("NAME")->Text = "Renamed";
    // Saving applies the dialog's pending change first.
    TMessageBoxScript boxes{IDYES};
    TDialogScript dialogs;
    dialogs.ChooseFile(Dir + "/renamed.son");
    // The dialog's question comes before the file is written, so the file gets the new name and
    // not the one the dialog was opened with.
    ASSERT_TRUE(form.SaveProjectAs());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_Accept_new_data"));
    EXPECT_EQ(CurrentProjectData->NAME, "Renamed");
    // Applying the dialog also renames the root node, which the tree shows.
    EXPECT_EQ(form.ProjectNode()->Text, "Renamed");
    EXPECT_TRUE(form.CloseProject());
    EXPECT_EQ(FormProject, nullptr);
}

namespace {

// A double click opens the node's window (the project dialog, an editor, a comparison)
// and leaves the branch as it was behind it.
TEST_F(MainFormTest, ADoubleClickThatOpensAWindowLeavesTheTreeAsItWas)
{
    ValidSettings();
    TMainForm &form = Make();
    ASSERT_TRUE(form.OpenProject(CopyOfExample()));
    // The clicks are sent to positions on the widget, so the window has to be shown and laid out.
    form.Show();
    TTreeView *tv = FElementeTree->TV;
    TProjectNode *folder = nullptr;
    // Stops at the first folder with elements, since an element is needed as the third node below.
    for (int i = 0; i < form.ProjectNode()->Count() && !folder; ++i)
        if (form.ProjectNode()->Item(i)->Count())
            folder = form.ProjectNode()->Item(i);
    ASSERT_NE(folder, nullptr);
    for (TProjectNode *node : {form.ProjectNode(), folder, folder->Item(0)}) {
        TTreeNode *view = FElementeTree->ViewNode(node);
        const bool expanded = view->Expanded;
        // The centre of the node's row, in the coordinates of the viewport that receives the
        // clicks.
        const QPoint at = tv->visualItemRect(view->QtItem()).center();
        TMessageBoxScript boxes;
        // A double click is preceded by a single one, which selects the node. Qt's tree would by
        // itself open or close a branch on a double click, and that must not happen here.
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tv->viewport(), Qt::LeftButton, {}, at);
        ASSERT_NE(node->Element()->OpenForm, nullptr) << node->Text;
        EXPECT_EQ(view->Expanded, expanded) << node->Text;
        // The project node keeps a state of its own, which is written to the file as EXPND, so it
        // is checked beside the view's.
        EXPECT_EQ(node->Expanded, expanded) << node->Text;
    }
    FormProject->btn_OK->Click();
    // The closed dialog is deleted through the event queue; the branch is looked at after that, so
    // an effect of the deletion would show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(FElementeTree->ViewNode(form.ProjectNode())->Expanded);
}

TEST_F(MainFormTest, AReportThatRunsKeepsTheMainWindowOpen)
{
    ValidSettings();
    TMainForm &form = Make();
    ASSERT_TRUE(form.NewProject());
    MarkProjectModified(false);
    TMessageBoxScript boxes;
    // Set by hand in place of a running report. It is cleared again before the second call, which
    // also keeps it from blocking the window in later tests.
    PDFReportRunning = true;
    EXPECT_FALSE(form.CloseQuery());
    PDFReportRunning = false;
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(form.CloseQuery());
}

} // namespace
