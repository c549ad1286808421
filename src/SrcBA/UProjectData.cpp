/*
 * Keeps the project's own texts as members described by one row table, and hands them to the file
 * writer, the range check and the project dialog. The constructor builds Items from the table and
 * sets the defaults; writing, checking and lookup by key then go through Items, while the dialog
 * exchanges data through LoadFrom and StoreTo.
 */
#include "SrcBA/UProjectData.h"

#include "SrcBA/DataItemRows.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/UProject.h"
#include "SrcBA/UProjectFile.h"
#include "platform/base/Numbers.h"

TProjectData *CurrentProjectData = nullptr;

namespace {

// Fills the template's second type: the rows here point at text members and leave the column after
// them as {}, and the constructor passes a null pointer.
struct TNoNumbers {};
using P = TProjectData;
using Def = TDataItemDef<TProjectData, TNoNumbers>;

// NAME must stay first, because WriteToList writes Items[0] as the NAME line. The logo position is
// held as text too, with limits 0 to 840 and 0 to 60.
const Def kRows[] = {
    {"NAME", "Prj: Name", DIT_TEXT, LngDefault("New project"), "?", "?", &P::NAME, {}, CK_EDIT},
    {"COMM1", "Prj: Comment 1", DIT_TEXT, "", "?", "?", &P::COMM1, {}, CK_EDIT},
    {"COMM2", "Prj: Comment 2", DIT_TEXT, "", "?", "?", &P::COMM2, {}, CK_EDIT},
    {"ORDER", "Prj: Order", DIT_TEXT, "", "?", "?", &P::ORDER, {}, CK_EDIT},
    {"AUTHOR", "Prj: Author", DIT_TEXT, "", "?", "?", &P::AUTHOR, {}, CK_EDIT},
    {"DATE", "Prj: Date", DIT_TEXT, "", "?", "?", &P::DATE, {}, CK_EDIT},
    {"COMPANY", "Prj: Company", DIT_TEXT, "", "?", "?", &P::COMPANY, {}, CK_EDIT},
    {"STREET", "Prj: Street", DIT_TEXT, "", "?", "?", &P::STREET, {}, CK_EDIT},
    {"ZIP", "Prj: ZIP", DIT_TEXT, "", "?", "?", &P::ZIP, {}, CK_EDIT},
    {"LOCATION", "Prj: Location", DIT_TEXT, "", "?", "?", &P::LOCATION, {}, CK_EDIT},
    {"REMARK1", "Prj: Remark 1", DIT_TEXT, "", "?", "?", &P::REMARK1, {}, CK_EDIT},
    {"REMARK2", "Prj: Remark 2", DIT_TEXT, "", "?", "?", &P::REMARK2, {}, CK_EDIT},
    {"REMARK3", "Prj: Remark 3", DIT_TEXT, "", "?", "?", &P::REMARK3, {}, CK_EDIT},
    {"REMARK4", "Prj: Remark 4", DIT_TEXT, "", "?", "?", &P::REMARK4, {}, CK_EDIT},
    {"REM_HEADER", "Prj: Report header", DIT_TEXT, "", "?", "?", &P::REM_HEADER, {}, CK_EDIT},
    {"IMAGE", "Prj: Picture", DIT_TEXT, "", "?", "?", &P::IMAGE, {}, CK_EDIT},
    {"LOGO", "Prj: Logo", DIT_TEXT, "", "?", "?", &P::LOGO, {}, CK_EDIT},
    {"LOGOPOS_L", "Prj: Logo left", DIT_INTTEXT, "0", "0", "840", &P::LOGOPOS_L, {}, CK_EDIT},
    {"LOGOPOS_T", "Prj: Logo top", DIT_INTTEXT, "0", "0", "60", &P::LOGOPOS_T, {}, CK_EDIT},
    {"ANM", "Prj: Remarks", DIT_MEMO, "", "?", "?", &P::ANM, {}, CK_MEMO},
};

} // namespace

TProjectData::TProjectData()
{
    BuildDataItems(Items, std::span<const Def>(kRows), *this, static_cast<TNoNumbers *>(nullptr));
    TDataIO::SetDefaults(Items);
}

TProjectData::~TProjectData()
{
    ReleaseProjectDialog(OpenForm);
    // Another project may be the current one by now; its pointer must stay.
    if (CurrentProjectData == this)
        CurrentProjectData = nullptr;
}

void TProjectData::WriteToList(TProjectNode *node, TLineList &lines, int level)
{
    // At level 1 the BEGIN and END lines get two blanks and the rows four.
    const std::string in = Indent(level);
    const std::string rows = in + "  ";
    lines.AddLine(in);
    lines.AddLine(in, "BEGIN PROJECT");
    lines += rows;
    lines += "NAME = ";
    TDataIO::AppendValueText(Items[0], lines);
    lines.EndLine();
    // Groups as (!node || node->Expanded) ? '1' : '0', so a block written without a node counts as
    // expanded.
    lines.AddLine(rows, "EXPND = ", !node || node->Expanded ? '1' : '0');
    lines.AddLine(rows, "FLAGS = 0");
    lines.AddLine(rows, "VERSION = ", IntToText(ProgramVersion));
    TDataIO::WriteItems(Items, lines, rows);
    if (node)
        WriteChildrenToList(this, node, lines, level);
    lines.AddLine(in, "END PROJECT");
    lines.AddLine(in);
}

void TProjectData::WriteToList(TLineList &lines, int level) { WriteToList(nullptr, lines, level); }

TForm *TProjectData::MakeDialog(TForm *owner, TProjectNode *node) { return MakeProjectDialog(owner, node); }

void TProjectData::PutData(TForm *form)
{
    if (auto *dialog = dynamic_cast<TFormProject *>(form))
        dialog->LoadFrom(*this);
}

void TProjectData::GetData(TForm *form)
{
    if (auto *dialog = dynamic_cast<TFormProject *>(form))
        dialog->StoreTo(*this);
}

void TProjectData::CloseForm()
{
    ReleaseProjectDialog(OpenForm);
    // Cleared so that the destructor or a second call does not pass on a pointer to a freed
    // dialog.
    OpenForm = nullptr;
}

void TProjectData::CheckData(bool &valid, std::vector<std::string> &messages)
{
    TDataIO::CheckRanges(Items, valid, messages);
}

std::string TProjectData::GetText(const std::string &key) const
{
    // A row for which ItemString gives no string ends as the empty text too, like an unknown key.
    const TDataItem *row = FindDataItem(Items, key);
    const std::string *text = row ? ItemString(*row) : nullptr;
    return text ? *text : "";
}

std::vector<std::string> TProjectData::RemarkLines() const { return SplitMemoText(ANM); }
