/*
 * Gathers what a whole-project report prints, holds the program in its report state while one
 * runs, and carries the company rows between a project and the settings. The kind table drives the
 * gathering: ReportFolders returns one entry per table row, in table order, and
 * CollectReportElements depends on that when it pairs entries and globals by index.
 */
#include "SrcBA/UProjectReport.h"

#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/Settings.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UPendingChanges.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UTreeElement.h"
#include "platform/TForm.h"

namespace {

// The order of the rows is the order of the report. The second column points at the global itself,
// so that CollectReportElements can set it.
const struct {
    int FolderType;
    TProjectNode **Global;
} kReportKinds[] = {
    {NT_FOLDER_ROOMSIT, &ReportFolderNodeRS},
    {NT_FOLDER_HTW, &ReportFolderNodeHTW},
    {NT_FOLDER_AW, &ReportFolderNodeAW},
    {NT_FOLDER_LW, &ReportFolderNodeLW},
};

// Returns the first child of that type; a null project gives null.
TProjectNode *FolderOfType(TProjectNode *project, int type)
{
    for (int i = 0; project && i < project->Count(); ++i)
        if (TNodeDescr *d = project->Item(i)->Data(); d && d->NodeType == type)
            return project->Item(i);
    return nullptr;
}

} // namespace

std::vector<TReportFolder> ReportFolders(TProjectNode *project)
{
    std::vector<TReportFolder> out;
    for (const auto &kind : kReportKinds) {
        TReportFolder f;
        f.FolderType = kind.FolderType;
        f.Folder = FolderOfType(project, kind.FolderType);
        for (int i = 0; f.Folder && i < f.Folder->Count(); ++i) {
            TProjectNode *n = f.Folder->Item(i);
            // Children without a descriptor or an element are passed over, so users of the list
            // may call Element() unchecked.
            if (n->Data() && n->Data()->IsElementNode && n->Element())
                f.Elements.push_back(n);
        }
        out.push_back(std::move(f));
    }
    return out;
}

// A kind without a folder sets its global to null, so no node of a project handled earlier stays
// there.
void CollectReportElements(TProjectNode *project)
{
    ReportElementList.clear();
    const std::vector<TReportFolder> folders = ReportFolders(project);
    for (size_t k = 0; k < folders.size(); ++k) {
        *kReportKinds[k].Global = folders[k].Folder;
        for (TProjectNode *n : folders[k].Elements)
            if (n->Element()->GetFlags() & FLAG_REPORT)
                ReportElementList.push_back(n->Element());
    }
}

TTreeElement *ElementWithPendingEdits(const std::vector<TTreeElement *> &elements)
{
    // dynamic_cast gives null for a null OpenForm, so elements without an open editor drop out
    // here.
    for (TTreeElement *e : elements)
        if (auto *pending = dynamic_cast<TPendingChanges *>(e->OpenForm); pending && pending->HasChanges())
            return e;
    return nullptr;
}

bool AnyResultErrors() { return ResultErrorsRS || ResultErrorsHTW || ResultErrorsAW || ResultErrorsLW; }

TProjectReportRun::TProjectReportRun()
{
    ReportKind = kReportKindProject;
    LimitOpenEditors = false;
    OpenEditorsMinimised = true;
    if (MainForm)
        MainForm->Enabled = false;
}

// Sets fixed values, not remembered ones, so runs must not overlap: the end of an inner one would
// enable the main window under the outer.
TProjectReportRun::~TProjectReportRun()
{
    if (MainForm) {
        MainForm->Enabled = true;
        MainForm->Show();
    }
    LimitOpenEditors = true;
    OpenEditorsMinimised = false;
}

// Writing and applying share this list, so a key added here travels both ways.
const std::vector<std::string> &CompanyKeys()
{
    static const std::vector<std::string> keys = {"COMPANY",    "STREET",  "ZIP",       "LOCATION",
                                                  "REMARK1",    "REMARK2", "REMARK3",   "REMARK4",
                                                  "REM_HEADER", "LOGO",    "LOGOPOS_L", "LOGOPOS_T"};
    return keys;
}

void WriteCompanyTemplate(const TProjectData &project)
{
    for (const std::string &key : CompanyKeys())
        IniWriteString(IniSection::Project, key, project.GetText(key));
}

void ApplyCompanyTemplate(TProjectData &project)
{
    for (const std::string &key : CompanyKeys()) {
        const TDataItem *row = FindDataItem(project.Items, key);
        // The present text serves as the default, so a key absent from the settings leaves the row
        // alone; keys without a text row are skipped.
        if (std::string *text = row ? ItemString(*row) : nullptr)
            *text = IniReadString(IniSection::Project, key, *text);
    }
}
