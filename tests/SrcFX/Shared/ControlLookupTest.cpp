// Every control the four editors look up by name exists. The editors' lookups end the
// process on a name that was never created; this test opens every example element in
// German and French, checks each control name the kind's code spells out against the
// open editor, and runs the refresh rules through their cases, so that the names the
// code builds at run time are looked up too.
#include "EditorFormTest.h"
#include "ExampleProjectFixture.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/LW/LW_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"
#include "platform/base/Files.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

// A control name as the code spells it: whole, or the start of a name it completes at
// run time ("lb_F" + d + "R1").
struct TNameInCode {
    std::string Name, Where;
    bool Prefix = false;
};

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The string literals of a kind's source files that read as control names. Lines that
// look up the main window's controls, which editors may go without, are left out.
std::vector<TNameInCode> ControlNamesInCode(const std::string &folder)
{
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex controlName(
        "(lb|lbl|panel|Panel|edit|ed|chk|rb|rbtn|rg|img|image|btn|Btn|shape|Shape|Chart|chart|memo|mi|Popup|"
        "sb|combo|grid|ts|pgctrl|Splitter)_?[A-Za-z0-9_#]*");
    std::vector<TNameInCode> names;
    const std::filesystem::path dir = std::filesystem::path(SONITUS_SOURCE_DIR) / "src" / "SrcFX" / folder;
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".cpp")
            continue;
        // The kind's comparison window ("...Vergleich...") names its own controls, not the editor's.
        if (entry.path().stem().string().find("Vergleich") != std::string::npos)
            continue;
        std::string text;
        EXPECT_EQ(ReadWholeFile(entry.path().string(), text), ReadResult::Ok) << entry.path();
        int lineNo = 0;
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t end = text.find('\n', from);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(from, end - from);
            from = end + 1;
            ++lineNo;
            if (const std::size_t comment = line.find("//"); comment != std::string::npos)
                line.resize(comment);
            if (line.find("MainWindowControl") != std::string::npos)
                continue;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), literal); it != std::sregex_iterator();
                 ++it) {
                std::string name = (*it)[1];
                if (!std::regex_match(name, controlName))
                    continue;
                // A literal the code completes: "lb_F" + d, std::string("chk_") + kind.
                static const std::regex completed(R"re(^\)*\s*\+)re");
                const std::string rest = line.substr(std::size_t(it->position() + it->length()));
                const bool prefix = std::regex_search(rest, completed);
                // The caption tables write the digit of a flank as '#'.
                std::replace(name.begin(), name.end(), '#', '1');
                names.push_back({name, entry.path().filename().string() + ":" + std::to_string(lineNo), prefix});
            }
        }
    }
    return names;
}

// The hidden controls of the main window (its stock pictures), which the editors name too.
const std::vector<std::string> &MainWindowNames()
{
    static const std::vector<std::string> names = [] {
        std::string header;
        EXPECT_EQ(ReadWholeFile(std::string(SONITUS_SOURCE_DIR) + "/src/SrcMain/Main.h", header), ReadResult::Ok);
        std::vector<std::string> found;
        static const std::regex member(R"re(\*\s*(\w+)\s*[,;])re");
        for (auto it = std::sregex_iterator(header.begin(), header.end(), member); it != std::sregex_iterator(); ++it)
            found.push_back(Lower((*it)[1]));
        return found;
    }();
    return names;
}

bool StartsAny(const std::vector<std::string> &names, const std::string &start)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string &n) { return n.rfind(start, 0) == 0; });
}

// The source folder of an editor's kind.
std::string FolderOf(TForm *editor)
{
    if (dynamic_cast<Tform_Raum *>(editor))
        return "RaumSituation";
    if (dynamic_cast<Tform_AW *>(editor))
        return "AW";
    if (dynamic_cast<Tform_HTW *>(editor))
        return "HTW";
    return "LW";
}

// Each name of the kind's code is a control of the open editor (a start of one, where
// the code completes it), a language key or a data-item key of the element.
void ExpectNamesResolve(TForm &editor, const TDataItems &items)
{
    std::vector<std::string> components;
    for (int i = 0; i < editor.ComponentCount; ++i)
        components.push_back(Lower(editor.Components(i)->Name.Get()));
    static std::map<std::string, std::vector<TNameInCode>> byFolder;
    const std::string folder = FolderOf(&editor);
    if (!byFolder.count(folder))
        byFolder[folder] = ControlNamesInCode(folder);
    ASSERT_FALSE(byFolder[folder].empty()) << folder;
    std::vector<std::string> keys;
    for (const std::string &k : LanguageTable().Keys())
        keys.push_back(Lower(k));
    for (const TNameInCode &n : byFolder[folder]) {
        const std::string name = Lower(n.Name);
        // A name of a table of starts ({"lb_D_F", 152}) is the start of a control's name.
        const bool control =
            std::find(components.begin(), components.end(), name) != components.end() || StartsAny(components, name);
        const bool mainWindow =
            std::find(MainWindowNames().begin(), MainWindowNames().end(), name) != MainWindowNames().end();
        const bool key = LanguageTable().HasKey(n.Name) || FindDataItem(items, n.Name) != nullptr ||
                         (n.Prefix && StartsAny(keys, name));
        EXPECT_TRUE(n.Prefix ? control || key : control || mainWindow || key)
            << n.Name << (n.Prefix ? "..." : "") << " (" << n.Where << ") in " << editor.Name.Get();
    }
}

void LeafThroughPages(TControl *root)
{
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl *c = root->Controls(i);
        if (auto *pages = dynamic_cast<TPageControl *>(c))
            for (int p = 0; p < pages->PageCount; ++p) {
                pages->ActivePage = pages->Pages(p);
                QCoreApplication::processEvents();
                LeafThroughPages(pages->Pages(p));
            }
        else
            LeafThroughPages(c);
    }
}

// The room situation's refresh rules: both standards, the three airborne and two impact
// ratings, the detailed impact method, both room situations and the special situations.
void DriveRules(Tform_Raum &f)
{
    for (int norm : {1, 2}) {
        CalcNorm = norm;
        for (int rating = 0; rating <= 2; ++rating) {
            f.rg_calcRwCCtr->ItemIndex = rating;
            f.rg_calcLnwCI->ItemIndex = rating % 2;
            f.RefreshForm();
        }
    }
    auto *detailed = dynamic_cast<TCheckBox *>(f.FindComponent("chk_calcLnwDIN12354"));
    detailed->Checked = !detailed->Checked;
    f.RefreshForm();
    for (TRadioButton *side : {f.rbtn_Separation_HOR, f.rbtn_Separation_VERT}) {
        side->Checked = true;
        f.RefreshForm();
        LeafThroughPages(&f);
    }
    for (int special : {0, 1}) {
        f.combo_SonderRS->ItemIndex = special;
        f.RefreshForm();
    }
}

void DriveRules(Tform_AW &f)
{
    for (int norm : {1, 2}) {
        CalcNorm = norm;
        for (int rating = 0; rating <= 2; ++rating)
            f.rg_calcRwCCtr->ItemIndex = rating;
        f.RefreshForm();
    }
    LeafThroughPages(&f);
}

// The double wall's: both grounds with every situation, the three ratings under both
// standards, the evaluation with and without the own value judged as R'w and DnT,w.
void DriveRules(Tform_HTW &f)
{
    for (int ground : {0, 1})
        for (int situation = 0; situation < 4; ++situation) {
            f.combo_Ground->ItemIndex = ground;
            f.combo_Situation->ItemIndex = situation;
            f.RefreshForm();
        }
    for (int norm : {1, 2}) {
        CalcNorm = norm;
        for (int rating = 0; rating <= 2; ++rating) {
            f.rg_calcRwCCtr->ItemIndex = rating;
            f.RefreshForm();
        }
    }
    f.rg_calcRwCCtr->ItemIndex = 0;
    f.chk_Evaluation->Checked = true;
    for (bool own : {true, false})
        for (int kind : {0, 1}) {
            f.chk_Evaluation_User->Checked = own;
            f.rg_Rw_DnTw->ItemIndex = kind;
            f.RefreshForm();
        }
    LeafThroughPages(&f);
}

// The lift-shaft wall's: the three situations with and without protection rooms.
void DriveRules(Tform_LW &f)
{
    for (bool protection : {true, false})
        for (int situation = 0; situation < 3; ++situation) {
            f.rb_ProtectionRooms->Checked = protection;
            f.rb_noProtectionRooms->Checked = !protection;
            f.rg_LiftSituation->ItemIndex = situation;
            f.RefreshForm();
        }
    LeafThroughPages(&f);
}

class ControlLookupTest : public ::testing::Test, protected TExampleProject {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        SavedLanguage = LanguageIndex;
        SavedNorm = CalcNorm;
    }
    void TearDown() override
    {
        LanguageIndex = SavedLanguage;
        CalcNorm = SavedNorm;
    }
    // Every element of the example project opened in its editor, its names checked and
    // its rules run.
    template <class TEditor, class TData> void CheckEditors(const std::string &file, int folderType)
    {
        ASSERT_TRUE(OpenExample(::testing::UnitTest::GetInstance()->current_test_info()->name(), file));
        int opened = 0;
        for (int i = 0; i < Window->ProjectNode()->Count(); ++i) {
            TProjectNode *folder = Window->ProjectNode()->Item(i);
            if (folder->Data()->NodeType != folderType)
                continue;
            for (int e = 0; e < folder->Count(); ++e) {
                auto *element = dynamic_cast<TData *>(folder->Item(e)->Element());
                ASSERT_NE(element, nullptr);
                OpenEditorForNode(Window, folder->Item(e));
                auto *editor = dynamic_cast<TEditor *>(element->OpenForm);
                ASSERT_NE(editor, nullptr) << element->GetName();
                ExpectNamesResolve(*editor, element->DataItems);
                DriveRules(*editor);
                TElementEditorFrame::CloseWithoutQuery(editor);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ++opened;
            }
        }
        EXPECT_GT(opened, 0) << file;
        CloseExample();
    }
    template <class TEditor, class TData> void CheckInEveryLanguage(const std::string &file, int folderType)
    {
        for (int language : {1, 3}) {
            LanguageIndex = language;
            CalcNorm = 1;
            TMessageBoxScript boxes; // the spectrum-term checks may refuse a rating
            ASSERT_NO_FATAL_FAILURE((CheckEditors<TEditor, TData>(file, folderType))) << language;
        }
    }
    int SavedLanguage = 1, SavedNorm = 1;
};

TEST_F(ControlLookupTest, RoomSituationEditorsFindEveryControlTheyName)
{
    CheckInEveryLanguage<Tform_Raum, TData_Raum>("Raumsituationen.son", NT_FOLDER_ROOMSIT);
}

TEST_F(ControlLookupTest, ExternalWallEditorsFindEveryControlTheyName)
{
    CheckInEveryLanguage<Tform_AW, TData_AW>("Aussenwaende.son", NT_FOLDER_AW);
}

TEST_F(ControlLookupTest, DoubleWallEditorsFindEveryControlTheyName)
{
    CheckInEveryLanguage<Tform_HTW, TData_HTW>("Beispielprojekt.son", NT_FOLDER_HTW);
}

TEST_F(ControlLookupTest, LiftShaftWallEditorsFindEveryControlTheyName)
{
    CheckInEveryLanguage<Tform_LW, TData_LW>("Beispielprojekt.son", NT_FOLDER_LW);
}

} // namespace
