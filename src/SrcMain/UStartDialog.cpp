/*
 * Builds the start dialog and turns a click into a stored choice plus a modal result. FExamples
 * holds the paths behind the example list, entry for entry, so a list index is also an index into
 * it. The buttons for a new project and for opening one go straight to Choose(), while an example
 * first has its path stored by OpenExample(). The first-element radio group is filled from
 * kFirstElements, and FirstElementFolder() maps its index back through the same table.
 */
#include "SrcMain/UStartDialog.h"

#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "platform/TButton.h"
#include "platform/TLabel.h"
#include "platform/TListBox.h"
#include "platform/TRadioGroup.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The choices of the first element, in the order of the project's folders.
const struct {
    const char *Key;
    int FolderType;
} kFirstElements[] = {
    {"Start_Kind_RS", NT_FOLDER_ROOMSIT},
    {"Start_Kind_HTW", NT_FOLDER_HTW},
    {"Start_Kind_AW", NT_FOLDER_AW},
    {"Start_Kind_LW", NT_FOLDER_LW},
    {"Start_Kind_None", 0},
};
} // namespace

std::vector<std::string> ExampleProjects()
{
    std::vector<std::string> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an end iterator, so the loop does
    // not run and the list comes back empty instead of an exception being thrown.
    for (const auto &entry : fs::directory_iterator(ExamplesFolder(), ec)) {
        std::string ext = entry.path().extension().string();
        // tolower is undefined for negative values, hence the unsigned char. Folding the case also
        // lets "A.SON" match.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (ext == ".son" && entry.is_regular_file(ec))
            files.push_back(entry.path().string());
    }
    // The directory iterator promises no order, so only this sort makes the list stable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ExampleCaption(const std::string &path)
{
    const std::string name = ProjectNameOfFile(path);
    return name.empty() ? fs::path(path).stem().string() : name;
}

TStartForm::TStartForm(TComponent *Owner) : TForm(Owner)
{
    Name = "StartForm";
    Caption = GetLngText("Start_Caption");
    BorderStyle = bsDialog; // fixed, framed without a grip strip
    ClientWidth = 460;
    ClientHeight = 310;
    lb_Welcome = Create<TLabel>("lb_Welcome", this, 16, 12, 428, 20);
    lb_Welcome->Caption = GetLngText("Start_Welcome");
    btn_NewProject = Create<TButton>("btn_NewProject", this, 16, 44, 200, 30);
    btn_NewProject->Caption = GetLngText("Start_NewProject");
    btn_NewProject->OnClick = [this](TObject *) { Choose(TStartChoice::NewProject); };
    rg_FirstElement = Create<TRadioGroup>("rg_FirstElement", this, 16, 80, 200, 138);
    rg_FirstElement->Caption = GetLngText("Start_FirstElement");
    // Items are added in table order, because FirstElementFolder() uses the radio index as the
    // table index.
    for (const auto &k : kFirstElements)
        rg_FirstElement->Items->Add(GetLngText(k.Key));
    rg_FirstElement->ItemIndex = 0;
    btn_OpenProject = Create<TButton>("btn_OpenProject", this, 16, 226, 200, 30);
    btn_OpenProject->Caption = GetLngText("Start_OpenProject");
    btn_OpenProject->OnClick = [this](TObject *) { Choose(TStartChoice::OpenProject); };
    btn_Manual = Create<TButton>("btn_Manual", this, 16, 264, 200, 30);
    btn_Manual->Caption = GetLngText("Start_Manual");
    btn_Manual->OnClick = [](TObject *) { OpenManualAtPage("Main_Form"); };
    HelpButton = btn_Manual;
    lb_Examples = Create<TLabel>("lb_Examples", this, 232, 44, 212, 16);
    lb_Examples->Caption = GetLngText("Start_Examples");
    lb_ExampleList = Create<TListBox>("lb_ExampleList", this, 232, 62, 212, 150);
    // Captions are added in the order of FExamples and the list must not be sorted on its own, or
    // OpenExample() would pick the wrong path.
    FExamples = ExampleProjects();
    for (const std::string &f : FExamples)
        lb_ExampleList->Items->Add(ExampleCaption(f));
    if (!FExamples.empty())
        lb_ExampleList->ItemIndex = 0;
    lb_ExampleList->OnDblClick = [this](TObject *) { OpenExample(); };
    btn_OpenExample = Create<TButton>("btn_OpenExample", this, 232, 220, 212, 30);
    btn_OpenExample->Caption = GetLngText("Start_OpenExample");
    btn_OpenExample->Enabled = !FExamples.empty();
    btn_OpenExample->OnClick = [this](TObject *) { OpenExample(); };
    btn_Close = Create<TButton>("btn_Close", this, 360, 266, 84, 28);
    btn_Close->Caption = GetLngText("BTN_Close");
    // This button does not go through Choose(), so Choice keeps its initial None.
    btn_Close->ModalResult = mrCancel;
    btn_Close->Cancel = true;
}

int TStartForm::FirstElementFolder() const
{
    const int i = rg_FirstElement->ItemIndex;
    // No selection (-1) or an index past the table gives 0, the same answer as the "none" entry at
    // index 4.
    return i >= 0 && i < int(std::size(kFirstElements)) ? kFirstElements[i].FolderType : 0;
}

void TStartForm::Choose(TStartChoice choice)
{
    Choice = choice;
    ModalResult = mrOk;
}

void TStartForm::OpenExample()
{
    const int i = lb_ExampleList->ItemIndex;
    // A double click comes here without passing the button's Enabled state, so an empty list or a
    // missing selection has to be caught here.
    if (i < 0 || i >= int(FExamples.size()))
        return;
    ExamplePath = FExamples[size_t(i)];
    Choose(TStartChoice::Example);
}
