#pragma once
// The start dialog: a new project (with a first element of the chosen kind), a
// project file, one of the example projects or the manual. Closing it leaves the
// main window without a project.
#include "platform/TForm.h"

#include <string>
#include <vector>

class TButton;
class TLabel;
class TListBox;
class TRadioGroup;

enum class TStartChoice { None, NewProject, OpenProject, Example };

class TStartForm : public TForm {
    Q_OBJECT
public:
    explicit TStartForm(TComponent *Owner);
    TLabel *lb_Welcome, *lb_Examples;
    TButton *btn_NewProject, *btn_OpenProject, *btn_OpenExample, *btn_Manual, *btn_Close;
    TListBox *lb_ExampleList;
    // The kind of the new project's first element, or none.
    TRadioGroup *rg_FirstElement;

    TStartChoice Choice = TStartChoice::None;
    // The chosen example project (full path) for TStartChoice::Example.
    std::string ExamplePath;
    // The folder type (NT_FOLDER_...) of the chosen first element, 0 for none.
    int FirstElementFolder() const;

private:
    std::vector<std::string> FExamples;
    void Choose(TStartChoice choice);
    void OpenExample();
};

// The example projects: the ".son" files of the examples folder, sorted by name.
std::vector<std::string> ExampleProjects();
// The list's caption of an example: the project's own name, else the file name without extension.
std::string ExampleCaption(const std::string &path);
