/*
 * Checks the project dialog by filling or clicking a form built on a freshly read project, then
 * looking at the project data, the settings, the report globals and the message boxes that result.
 * Edits stay in the form until they are applied; tests that compare fields load the form from
 * CurrentProjectData first. The print tests put a lambda in ReportEngineHooks, so a run is
 * recorded instead of a report being made. Much of the state is global, such as LanguageIndex,
 * MainForm and the hooks, so whatever a test changes must be put back by the test or by TearDown.
 */
#include "SrcBA/UProject.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/Settings.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UProjectReport.h"
#include "SrcBA/UTreeElement.h"
#include "platform/ComponentNamed.h"
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TListBox.h"
#include "platform/TMemo.h"
#include "platform/base/Files.h"
#include "ShownTexts.h"
#include "TestFolders.h"

#include <QCoreApplication>
#include <QImage>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// An editor window that says whether it holds unapplied changes.
class TPendingForm : public TForm, public TPendingChanges {
public:
    explicit TPendingForm(bool changes) : TForm(nullptr), FChanges(changes) {}
    bool HasChanges() const override { return FChanges; }
    // Reports success but leaves FChanges alone, so the window stays pending until the test itself
    // clears the flag.
    bool ApplyChanges() override { return true; }
    // Public so that a test can end the pending state between two print attempts while the window
    // is still registered as an element's OpenForm.
    bool FChanges;
};

// Gives each test its own settings folder, language table and project tree. A fatal failure in
// SetUp skips the test body, but TearDown still runs.
class ProjectDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the test folder is made, so that TearDown can return to the path that was
        // in force earlier.
        SavedSettings = SettingsFilePath();
        Dir = MakeTestSettingsFolder("prj");
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        // Reading returns the tree to the fixture and leaves its data reachable through the global
        // CurrentProjectData, which the tests use from here on.
        Project = ReadProjectLines(NewProjectLines(), "new.son");
        ASSERT_TRUE(CurrentProjectData);
    }
    // Two kinds with elements: room situations (two) and external walls (one).
    void AddReportFolders()
    {
        AddElements(NT_FOLDER_ROOMSIT, {"RS a", "RS b"});
        AddElements(NT_FOLDER_AW, {"AW a"});
    }
    // The hooks go first because their lambdas capture locals of the test body by reference, and
    // those are already gone here. MainForm may likewise still point to a window that lived on the
    // test's stack. The settings path is put back before the folder it pointed into is removed.
    void TearDown() override
    {
        ReportEngineHooks = TReportEngineHooks{};
        Project.reset();
        MainForm = nullptr;
        SetSettingsFilePath(SavedSettings);
        RemoveTestFolder(Dir);
    }
    // Builds one folder node of the given type with an element node under it for each name. The
    // name given to AddChild is the text the dialog's lists show. Each descriptor is moved into
    // its node, so it has to be filled in before SetData.
    void AddElements(int folderType, std::initializer_list<const char *> names)
    {
        TProjectNode *folder = Project->AddChild("folder");
        auto d = std::make_unique<TNodeDescr>();
        d->NodeType = folderType;
        folder->SetData(std::move(d));
        for (const char *name : names) {
            TProjectNode *n = folder->AddChild(name);
            auto e = std::make_unique<TNodeDescr>();
            e->IsElementNode = true;
            e->Element = std::make_unique<TTreeElement>();
            n->SetData(std::move(e));
        }
    }
    // The folder number is a position in ReportFolders, not among the project's children. After
    // AddReportFolders, Element(0, 1) is "RS b" and Element(2, 0) is "AW a", although the wall
    // folder is Project->Item(1). Indexes are unchecked, so the folders must have been added
    // first.
    TTreeElement *Element(int folder, int i)
    {
        return ReportFolders(Project.get())[size_t(folder)].Elements[size_t(i)]->Element();
    }

    std::string Dir, SavedSettings;
    // Owns the tree. Forms get only a raw pointer to it, and those that are locals of a test are
    // destroyed before TearDown resets it.
    std::unique_ptr<TProjectNode> Project;
};

TEST_F(ProjectDialog, FieldsRoundTripThroughTheProjectFile)
{
    TFormProject form(nullptr, Project.get());
    form.LoadFrom(*CurrentProjectData);
    EXPECT_FALSE(form.HasChanges());
    // Several values are awkward for a line-based file: inner quotes, letters outside ASCII, and a
    // text that begins with an equals sign. All must come back unchanged.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"NAME", "Wohnhaus Lindenweg"},
        {"COMM1", "Neubau, 3 Geschosse"},
        {"COMM2", "Variante \"B\""},
        {"ORDER", "2026-117"},
        {"AUTHOR", "M. Keller"},
        {"DATE", "26.12.2026"},
        {"COMPANY", "Bauphysik AG"},
        {"STREET", "Hauptstraße 5"},
        {"ZIP", "8000"},
        {"LOCATION", "Zürich"},
        {"REMARK1", "Tel. 044 000 00 00"},
        {"REMARK4", "= not a key"},
        {"REM_HEADER", "Kopfzeile"},
        {"LOGOPOS_L", "120"},
        {"LOGOPOS_T", "8"},
    };
    for (const auto &[key, value] : values)
        form.Edit(key)->Text = value;
    form.memo_Anm->Lines->Add("Erste Bemerkung");
    // An empty line between two filled ones must survive, so the reread memo has three lines, not
    // two.
    form.memo_Anm->Lines->Add("");
    form.memo_Anm->Lines->Add("Dritte Zeile");
    EXPECT_TRUE(form.HasChanges());
    ASSERT_TRUE(form.ApplyChanges());
    EXPECT_FALSE(form.HasChanges());

    // The project goes through the file's line format and back without touching the disk. The
    // reread tree must stay in scope, because the checks below reach its data through
    // CurrentProjectData.
    auto reread = ReadProjectLines(WriteProjectLines(Project.get()), "saved.son");
    ASSERT_TRUE(CurrentProjectData);
    for (const auto &[key, value] : values)
        EXPECT_EQ(CurrentProjectData->GetText(key), value) << key;
    EXPECT_EQ(CurrentProjectData->RemarkLines(), (std::vector<std::string>{"Erste Bemerkung", "", "Dritte Zeile"}));
    TFormProject again(nullptr, reread.get());
    again.LoadFrom(*CurrentProjectData);
    for (const auto &[key, value] : values)
        EXPECT_EQ(again.Edit(key)->Text(), value) << key;
    EXPECT_EQ(again.memo_Anm->Lines->Count(), 3);
    EXPECT_FALSE(again.HasChanges());
}

// What the dialog shows is in the planner's language.
TEST_F(ProjectDialog, EveryShownCaptionIsATextOfTheLanguage)
{
    // The index is set before each form is built, so captions are in the right language whether
    // they are set on construction, on loading or on showing.
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        TFormProject form(nullptr, Project.get());
        form.LoadFrom(*CurrentProjectData);
        form.Show();
        // "OK" is passed as the one caption allowed outside the language table. Comparing with an
        // empty list makes a failure print the offending captions.
        EXPECT_EQ(CaptionsNotInLanguage(form, language, {"OK"}), std::vector<std::string>{}) << language;
    }
    // TearDown does not touch the index, so it is put back here.
    LanguageIndex = 1;
}

// Tab walks the dialog as it reads: a picture's buttons right after its path, then the
// next row; from the remark memo Tab moves on and leaves no tab in the text.
TEST_F(ProjectDialog, TabWalksTheDialogAsItReads)
{
    TFormProject form(nullptr, Project.get());
    form.LoadFrom(*CurrentProjectData);
    form.Visible = true;
    form.activateWindow();
    // Keyboard focus needs an active window. Without it focusWidget() could be null and the key
    // clicks below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const std::vector<QWidget *> order = {form.Edit("IMAGE"),    form.btn_LoadImage, form.btn_ClearImage,
                                          form.Edit("LOGO"),     form.btn_LoadLogo,  form.btn_ClearLogo,
                                          form.Edit("LOGOPOS_L")};
    order.front()->setFocus();
    // Starts at 1 because the first widget already has the focus; each Tab must land on the next
    // entry, so i = 1 expects btn_LoadImage.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    form.memo_Anm->setFocus();
    // Typed first so that an inserted tab would show up as a third character after "ab".
    QTest::keyClicks(form.memo_Anm, "ab");
    QTest::keyClick(form.memo_Anm, Qt::Key_Tab);
    EXPECT_FALSE(form.memo_Anm->hasFocus());
    EXPECT_EQ(form.memo_Anm->toPlainText().toStdString(), "ab");
}

// Each field's caption names what it holds (the company's fields as the company's, the
// logo position with its unit), fits its label in every language and ends before its edit.
TEST_F(ProjectDialog, EveryFieldCaptionFitsBeforeItsEdit)
{
    const char *const keys[] = {"NAME",    "COMM1",     "COMM2",     "ORDER",   "AUTHOR",    "DATE", "IMAGE",
                                "LOGO",    "LOGOPOS_L", "LOGOPOS_T", "COMPANY", "STREET",    "ZIP",  "LOCATION",
                                "REMARK1", "REMARK2",   "REMARK3",   "REMARK4", "REM_HEADER"};
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        TFormProject form(nullptr, Project.get());
        form.Show();
        for (const char *key : keys) {
            // Labels and edits are found by name, so each key needs a matching pair such as lb_ZIP
            // and edit_ZIP.
            auto *label = ComponentNamed<TLabel>(form, std::string("lb_") + key);
            auto *edit = ComponentNamed<TEdit>(form, std::string("edit_") + key);
            const std::string caption = label->Caption;
            // The width must be measured in the label's own font; the canvas font could give a
            // different result.
            form.Canvas()->Font->Assign(*label->Font);
            EXPECT_LE(form.Canvas()->TextWidth(caption), int(label->Width)) << language << " " << caption;
            EXPECT_LT(int(label->Left) + int(label->Width), int(edit->Left)) << language << " " << caption;
        }
        // The company's fields are not called the project's.
        const std::string project = ComponentNamed<TLabel>(form, "lb_NAME")->Caption;
        // Takes the text before the colon, so a caption like "Project: name" would give "Project".
        // Without a colon the whole caption is used.
        const std::string projectWord = project.substr(0, project.find(':'));
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // would mean the caption begins with the project's word.
        for (const char *key : {"COMPANY", "STREET", "ZIP", "LOCATION", "REMARK1", "REMARK2", "REMARK3", "REMARK4"})
            EXPECT_NE(
                std::string(ComponentNamed<TLabel>(form, std::string("lb_") + key)->Caption).rfind(projectWord, 0), 0u)
                << language << " " << key;
        EXPECT_NE(std::string(ComponentNamed<TLabel>(form, "lb_LOGOPOS_L")->Caption).find("[px]"), std::string::npos);
    }
    LanguageIndex = 1;
}

// A refused value must leave both sides as they were: the data keeps "0" and the form still counts
// as changed, so the typed text is not lost. The round-trip test shows 120 being accepted for the
// same field.
TEST_F(ProjectDialog, ALogoPositionOutOfRangeIsRefused)
{
    TFormProject form(nullptr, Project.get());
    form.LoadFrom(*CurrentProjectData);
    form.Edit("LOGOPOS_L")->Text = "900";
    // Must exist before the call that may show a box, since it counts the boxes and supplies their
    // answers.
    TMessageBoxScript boxes;
    EXPECT_FALSE(form.ApplyChanges());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(CurrentProjectData->LOGOPOS_L, "0");
    EXPECT_TRUE(form.HasChanges());
}

// Ticking the template box makes applying also store the company fields in the settings. The name
// is edited too, to show that it stays out: reading it back yields the fallback "none", and a
// fresh project keeps its default name.
TEST_F(ProjectDialog, TheTemplateKeepsTheCompanyDataForNewProjects)
{
    TFormProject form(nullptr, Project.get());
    form.LoadFrom(*CurrentProjectData);
    form.Edit("COMPANY")->Text = "Akustik GmbH";
    form.Edit("ZIP")->Text = "10115";
    form.Edit("NAME")->Text = "not company data";
    form.chk_Template->Checked = true;
    ASSERT_TRUE(form.ApplyChanges());
    EXPECT_TRUE(IniReadBool(IniSection::Program, IniKey::Template, false));
    EXPECT_EQ(IniReadString(IniSection::Project, "COMPANY", ""), "Akustik GmbH");
    EXPECT_EQ(IniReadString(IniSection::Project, "NAME", "none"), "none");

    TProjectData fresh;
    ApplyCompanyTemplate(fresh);
    EXPECT_EQ(fresh.COMPANY, "Akustik GmbH");
    EXPECT_EQ(fresh.ZIP, "10115");
    EXPECT_EQ(fresh.NAME, GetLngText("New project"));
}

TEST_F(ProjectDialog, PictureAndLogoLoadOrSayWhyNot)
{
    TFormProject form(nullptr, Project.get());
    form.LoadFrom(*CurrentProjectData);
    // The second file exists but holds plain text, so it fails on its content; the missing logo
    // further down covers a path with no file.
    const std::string good = Dir + "/plan.png", bad = Dir + "/broken.jpg";
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(good)));
    ASSERT_TRUE(WriteFileAtomic(bad, "not a picture"));

    TMessageBoxScript boxes;
    EXPECT_TRUE(form.LoadProjectPicture(good));
    EXPECT_EQ(form.Edit("IMAGE")->Text(), good);
    EXPECT_EQ(form.image_Project->Picture->Width(), 40);
    EXPECT_EQ(boxes.Count(), 0);

    // A failed load does not fall back to the picture loaded just before: both the path and the
    // image end up empty.
    EXPECT_FALSE(form.LoadProjectPicture(bad));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Caption, GetLngText("Load image"));
    EXPECT_EQ(boxes.Last().Text, GetLngText("Can_not_load_image") + " " + bad);
    EXPECT_EQ(boxes.Last().Flags, MB_OK | MB_ICONERROR);
    EXPECT_EQ(form.Edit("IMAGE")->Text(), "");
    EXPECT_TRUE(form.image_Project->Picture->Empty());

    EXPECT_FALSE(form.LoadLogoPicture(Dir + "/missing.png"));
    // The caption is what tells a logo failure from a picture failure.
    EXPECT_EQ(boxes.Last().Caption, GetLngText("Load Logo"));
    EXPECT_EQ(form.Edit("LOGO")->Text(), "");
    EXPECT_TRUE(form.LoadLogoPicture(good));
    EXPECT_TRUE(form.HasChanges());
    ASSERT_TRUE(form.ApplyChanges());
    EXPECT_EQ(CurrentProjectData->LOGO, good);
}

TEST_F(ProjectDialog, TheReportListsFollowTheReportFlag)
{
    AddReportFolders();
    // Set before LoadFrom, which turns the flags into list selections. The second flag is there to
    // show later that deselecting an element removes only FLAG_REPORT.
    Element(0, 1)->SetFlags(FLAG_REPORT | FLAG_COMPARED);
    TFormProject form(nullptr, Project.get());
    form.LoadFrom(*CurrentProjectData);
    ASSERT_EQ(form.lst_ReportRS->Items->Count(), 2);
    EXPECT_EQ(form.lst_ReportRS->Items->Strings[1], "RS b");
    EXPECT_FALSE(form.lst_ReportRS->Selected[0]);
    EXPECT_TRUE(form.lst_ReportRS->Selected[1]);
    EXPECT_EQ(form.lst_ReportHTW->Items->Count(), 0);
    EXPECT_EQ(ReportElementList, (std::vector<TTreeElement *>{Element(0, 1)}));
    // No folder of this kind was added, so its node pointer is null and its list is empty.
    EXPECT_EQ(ReportFolderNodeHTW, nullptr);
    EXPECT_EQ(ReportFolderNodeAW, Project->Item(1));

    form.lst_ReportAW->Selected[0] = true;
    form.lst_ReportRS->Selected[1] = false;
    // Writes the selections back to the elements and rebuilds ReportElementList. "RS b" goes from
    // both flags to FLAG_COMPARED alone, and "AW a" gains FLAG_REPORT.
    form.TakeReportSelection();
    EXPECT_EQ(Element(0, 1)->GetFlags(), FLAG_COMPARED);
    EXPECT_EQ(Element(2, 0)->GetFlags(), FLAG_REPORT);
    EXPECT_EQ(ReportElementList, (std::vector<TTreeElement *>{Element(2, 0)}));
}

TEST_F(ProjectDialog, PrintRunsTheReportWithTheFlagsSetAndPutsThemBack)
{
    AddReportFolders();
    TForm mainWindow(nullptr);
    MainForm = &mainWindow;
    // A snapshot of the globals while the engine runs. Printing restores them before it returns,
    // so they can only be seen from inside the hook.
    struct State {
        int kind, firstPage;
        bool limit, minimised, mainEnabled;
        size_t elements;
    };
    std::vector<State> runs;
    ReportEngineHooks.CreatePDFReport = [&] {
        runs.push_back({ReportKind, FirstPageNumber, LimitOpenEditors, OpenEditorsMinimised, mainWindow.Enabled,
                        ReportElementList.size()});
    };
    TFormProject form(nullptr, Project.get());
    form.LoadFrom(*CurrentProjectData);
    form.lst_ReportRS->Selected[0] = true;
    form.lst_ReportAW->Selected[0] = true;
    TMessageBoxScript boxes;
    form.btn_PrintClick(nullptr);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].kind, kReportKindProject);
    EXPECT_EQ(runs[0].firstPage, 0);
    EXPECT_FALSE(runs[0].limit);
    EXPECT_TRUE(runs[0].minimised);
    EXPECT_FALSE(runs[0].mainEnabled);
    EXPECT_EQ(runs[0].elements, 2u);
    EXPECT_EQ(form.edit_PageNo->Text(), "0");
    EXPECT_TRUE(LimitOpenEditors);
    EXPECT_FALSE(OpenEditorsMinimised);
    EXPECT_TRUE(mainWindow.Enabled);
    EXPECT_EQ(boxes.Count(), 0);

    form.edit_PageNo->Text = "3";
    // The second run throws, to show that the editor settings and the main window are restored on
    // the error path too. The element count is not checked here, hence the plain 0.
    ReportEngineHooks.CreatePDFReport = [&] {
        runs.push_back({ReportKind, FirstPageNumber, LimitOpenEditors, OpenEditorsMinimised, mainWindow.Enabled, 0});
        throw std::runtime_error("engine failed");
    };
    EXPECT_THROW(form.btn_PrintClick(nullptr), std::runtime_error);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].firstPage, 3);
    EXPECT_TRUE(LimitOpenEditors);
    EXPECT_FALSE(OpenEditorsMinimised);
    EXPECT_TRUE(mainWindow.Enabled);
}

TEST_F(ProjectDialog, PrintTakesTheDialogsOwnEditsFirst)
{
    AddReportFolders();
    std::vector<std::string> printedNames;
    // Reads the name at the moment of printing, so it shows whether the typed text reached the
    // project data before the engine ran.
    ReportEngineHooks.CreatePDFReport = [&] { printedNames.push_back(CurrentProjectData->NAME); };
    TFormProject form(nullptr, Project.get());
    form.LoadFrom(*CurrentProjectData);
    form.lst_ReportRS->Selected[0] = true;
    form.Edit("NAME")->Text = "Typed before printing";
    TMessageBoxScript boxes;
    form.btn_PrintClick(nullptr);
    EXPECT_EQ(printedNames, std::vector<std::string>{"Typed before printing"});
    EXPECT_FALSE(form.HasChanges());
    // An input the check refuses prints nothing.
    form.Edit("LOGOPOS_L")->Text = "99999";
    // The refused position stops the print, so the list still holds one name. The single box comes
    // from this attempt; the first print showed none.
    form.btn_PrintClick(nullptr);
    EXPECT_EQ(printedNames.size(), 1u);
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(ProjectDialog, PrintIsRefusedWithoutElementsWithPendingEditsOrOnNo)
{
    AddReportFolders();
    int runs = 0;
    ReportEngineHooks.CreatePDFReport = [&] { ++runs; };
    TFormProject form(nullptr, Project.get());
    form.LoadFrom(*CurrentProjectData);
    TMessageBoxScript boxes;
    form.btn_PrintClick(nullptr);
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngText("MSGBOX_NoSituationSelected"));

    // Only the variant comparisons: allowed without elements once the planner says so.
    form.chk_PrintVariants->Checked = true;
    // Answers are queued before the click, because the box is asked and answered inside it.
    boxes.Answer(IDNO);
    form.btn_PrintClick(nullptr);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("PrjForm_OnlyVariants"));
    EXPECT_EQ(boxes.Last().Flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    boxes.Answer(IDYES);
    form.btn_PrintClick(nullptr);
    EXPECT_EQ(runs, 1);

    form.lst_ReportRS->Selected[1] = true;
    TPendingForm editor(true);
    // The pending check reaches the editor through the selected element's OpenForm. The run count
    // stays at 1 until FChanges is cleared.
    Element(0, 1)->OpenForm = &editor;
    form.btn_PrintClick(nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("PrjForm_PendingEdits"));
    editor.FChanges = false;

    // A non-zero error count makes printing ask first: No leaves the count at 1, Yes raises it to
    // 2.
    ResultErrorsAW = 1;
    boxes.Answer(IDNO);
    form.btn_PrintClick(nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("DataInputWarning"));
    boxes.Answer(IDYES);
    form.btn_PrintClick(nullptr);
    EXPECT_EQ(runs, 2);
    // Neither this global nor the element's pointer is reset by TearDown. The editor is a local,
    // so the element must let go of it before the test ends.
    ResultErrorsAW = 0;
    Element(0, 1)->OpenForm = nullptr;
}

TEST_F(ProjectDialog, TheVariantNoteShowsOnlyWhenNothingIsCompared)
{
    TFormProject form(nullptr, Project.get());
    form.chk_PrintVariants->Checked = true;
    EXPECT_TRUE(form.lb_RemVariants->Visible);
    form.chk_PrintVariants->Checked = false;
    EXPECT_FALSE(form.lb_RemVariants->Visible);
    // Set while the box is unticked, so that the next tick decides again whether the note is
    // shown.
    HTWVariantsCompared = true;
    form.chk_PrintVariants->Checked = true;
    EXPECT_FALSE(form.lb_RemVariants->Visible);
    HTWVariantsCompared = false;
}

TEST_F(ProjectDialog, TheDialogGoesWithItsProject)
{
    TForm *dialog = CurrentProjectData->MakeDialog(nullptr, Project.get());
    ASSERT_EQ(dialog, FormProject);
    // MakeDialog returns the window, and the test registers it as the open form itself before
    // filling it through PutData.
    CurrentProjectData->OpenForm = dialog;
    CurrentProjectData->PutData(dialog);
    EXPECT_EQ(FormProject->Edit("NAME")->Text(), CurrentProjectData->NAME);
    // Destroying the tree must take the dialog with it, which shows as FormProject becoming null;
    // the dialog pointer must not be used after this.
    Project.reset();
    EXPECT_EQ(FormProject, nullptr);
}

TEST_F(ProjectDialog, OkCancelAndTheCloseBoxCloseItAskingOnlyAboutPendingEdits)
{
    enum class How { Ok, Cancel, CloseBox };
    const struct {
        How how;
        bool edited;
        std::vector<int> answers; // of the close question
        bool closed, applied;
    } cases[] = {
        {How::Ok, true, {}, true, true},
        {How::Cancel, true, {}, true, false},
        {How::CloseBox, false, {}, true, false},
        {How::CloseBox, true, {IDYES}, true, true},
        {How::CloseBox, true, {IDNO}, true, false},
        {How::CloseBox, true, {IDCANCEL}, false, false},
    };
    const std::string before = CurrentProjectData->NAME;
    for (const auto &c : cases) {
        const int row = int(&c - cases);
        // An earlier row may have applied "Renamed", so each row starts again from the original
        // name.
        CurrentProjectData->NAME = before;
        auto *dialog = static_cast<TFormProject *>(CurrentProjectData->MakeDialog(nullptr, Project.get()));
        CurrentProjectData->OpenForm = dialog;
        CurrentProjectData->PutData(dialog);
        dialog->Visible = true;
        if (c.edited)
            dialog->Edit("NAME")->Text = "Renamed";
        TMessageBoxScript boxes;
        for (int a : c.answers)
            boxes.Answer(a);
        switch (c.how) {
        case How::Ok: dialog->btn_OK->Click(); break;
        case How::Cancel: dialog->btn_Cancel->Click(); break;
        case How::CloseBox: dialog->close(); break;
        }
        // Also proves that OK, Cancel and closing an unedited dialog ask nothing, since their
        // answer lists are empty.
        EXPECT_EQ(boxes.Count(), int(c.answers.size())) << row;
        if (!c.answers.empty()) {
            EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_Accept_new_data")) << row;
        }
        EXPECT_EQ(CurrentProjectData->NAME, c.applied ? "Renamed" : before) << row;
        EXPECT_EQ(FormProject == nullptr, c.closed) << row;
        EXPECT_EQ(CurrentProjectData->OpenForm == nullptr, c.closed) << row;
        // The closed dialog can still be queried because its deletion is deferred until the posted
        // events are sent below.
        EXPECT_EQ(dialog->isVisible(), !c.closed) << row;
        if (!c.closed) {
            // Kept open with the typed text, and still the project's one dialog.
            EXPECT_EQ(dialog->Edit("NAME")->Text(), "Renamed") << row;
            EXPECT_EQ(CurrentProjectData->MakeDialog(nullptr, Project.get()), dialog) << row;
            // The row answered with IDCANCEL leaves the dialog open, so the test deletes it to let
            // the loop go on without one.
            delete dialog;
        }
        // No event loop runs here, so deferred deletions have to be delivered by hand or closed
        // dialogs would outlive their row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FormProject, nullptr) << row;
    }
}
} // namespace
