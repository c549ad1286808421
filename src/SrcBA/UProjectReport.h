#pragma once
// The print manager's work without widgets: which elements the whole-project
// report takes, the checks before it starts, the state while it runs, and the
// company data kept in the settings section "PROJECT".
#include <functional>
#include <string>
#include <vector>

class TForm;
class TProjectData;
class TProjectNode;
class TTreeElement;

// The element nodes of one folder kind under the project node.
struct TReportFolder {
    int FolderType = 0; // NT_FOLDER_ROOMSIT, NT_FOLDER_HTW, NT_FOLDER_AW, NT_FOLDER_LW
    TProjectNode *Folder = nullptr;
    std::vector<TProjectNode *> Elements;
};
// The four kinds in report order; a kind the project lacks has no folder.
std::vector<TReportFolder> ReportFolders(TProjectNode *project);

// Records the four folder nodes and fills ReportElementList with the elements
// whose report flag (0x200) is set, room situations first, then double walls,
// external walls and lift-shaft walls, each folder in tree order.
void CollectReportElements(TProjectNode *project);

// The first element of the list whose open editor holds unapplied changes.
TTreeElement *ElementWithPendingEdits(const std::vector<TTreeElement *> &elements);
bool AnyResultErrors();

// While it lives: ReportKind 8, no limit of open editors, editors opened
// minimised, the main window disabled. Everything is put back when it goes,
// also when the report throws.
class TProjectReportRun {
public:
    TProjectReportRun();
    ~TProjectReportRun();
    TProjectReportRun(const TProjectReportRun &) = delete;
    TProjectReportRun &operator=(const TProjectReportRun &) = delete;
};

// The company fields kept in "PROJECT" (also the logo and its position).
const std::vector<std::string> &CompanyKeys();
void WriteCompanyTemplate(const TProjectData &project);
// Takes the stored company data into a project.
void ApplyCompanyTemplate(TProjectData &project);
