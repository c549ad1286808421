/*
 * Edits a language file through a document object, with the grid as its view: OpenFile loads the
 * document and FillGrid copies it into the cells, while typed text goes back into the document at
 * once. Saving checks the keys, writes the file, then reads it again so that document, grid and
 * status line show what is on disk. Grid row 0 holds the heads, so document row r is grid row r +
 * 1 throughout. Closing with unsaved edits asks first, and a failed save keeps the window open.
 */
#include "SrcBA/ULanguageEditor.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "platform/Dialogs.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TStringGrid.h"
#include "platform/TTimer.h"
#include "platform/base/Numbers.h"

#include <QPointer>

namespace {

const char *const kCaption = "Sonitus";

struct TButtonRow {
    TButton *TFormLanguageEditor::*Button;
    const char *Name, *Key;
    int Left;
};
// The left edges step by 104, a button's width of 96 and a gap of 8, so the last button ends at
// 932 within the width of 940.
constexpr TButtonRow kButtons[] = {
    {&TFormLanguageEditor::btn_FindNext, "btn_FindNext", "LngEd_FindNext", 316},
    {&TFormLanguageEditor::btn_AddRow, "btn_AddRow", "LngEd_AddRow", 420},
    {&TFormLanguageEditor::btn_DeleteRow, "btn_DeleteRow", "LngEd_DeleteRow", 524},
    {&TFormLanguageEditor::btn_Save, "btn_Save", "LngEd_Save", 628},
    {&TFormLanguageEditor::btn_SaveAs, "btn_SaveAs", "LngEd_SaveAs", 732},
    {&TFormLanguageEditor::btn_Close, "btn_Close", "BTN_Close", 836},
};

} // namespace

TFormLanguageEditor::TFormLanguageEditor(TComponent *Owner) : TForm(Owner)
{
    Name = "FormLanguageEditor";
    Caption = GetLngText("LngEd_Caption");
    ClientWidth = 940;
    ClientHeight = 560;
    lb_Search = Create<TLabel>("lb_Search", this, 12, 14, 60, 18);
    lb_Search->Caption = GetLngText("LngEd_Search");
    edit_Search = Create<TEdit>("edit_Search", this, 76, 10, 230, 24);
    for (const TButtonRow &b : kButtons) {
        TButton *button = Create<TButton>(b.Name, this, b.Left, 8, 96, 28);
        button->Caption = GetLngText(b.Key);
        this->*b.Button = button;
    }
    grid_Lng = Create<TStringGrid>("grid_Lng", this, 12, 44, 916, 480);
    grid_Lng->FixedCols = 0;
    grid_Lng->FixedRows = 1;
    grid_Lng->DefaultRowHeight = 20;
    TGridOptions options = grid_Lng->Options;
    options << goEditing << goColSizing;
    grid_Lng->Options = options;
    lb_Status = Create<TLabel>("lb_Status", this, 12, 532, 916, 18);
    tmr_Search = new TTimer(this);
    tmr_Search->Name = "tmr_Search";
    // The timer stays off until the search text changes; otherwise it would start a search with no
    // text typed.
    tmr_Search->Enabled = false;
    tmr_Search->Interval = kSearchDelayMs;

    edit_Search->OnChange = [this](TObject *) {
        // Each keystroke starts the search step again.
        tmr_Search->Enabled = false;
        tmr_Search->Enabled = true;
    };
    tmr_Search->OnTimer = [this](TObject *s) { tmr_SearchTimer(s); };
    btn_FindNext->OnClick = [this](TObject *s) { btn_FindNextClick(s); };
    btn_AddRow->OnClick = [this](TObject *s) { btn_AddRowClick(s); };
    btn_DeleteRow->OnClick = [this](TObject *s) { btn_DeleteRowClick(s); };
    btn_Save->OnClick = [this](TObject *s) { btn_SaveClick(s); };
    btn_SaveAs->OnClick = [this](TObject *s) { btn_SaveAsClick(s); };
    btn_Close->OnClick = [this](TObject *) { Close(); };
    grid_Lng->OnSetEditText = [this](TObject *, int c, int r, const std::string &v) {
        // Grid row 1 is document row 0. The document must take each edit here, because saving
        // writes the document and never reads the grid back.
        FDocument.SetCell(r - 1, c, v);
        ShowStatus();
    };
    OnCloseQuery = [this](TObject *s, bool &can) { FormCloseQuery(s, can); };
    ApplyClassicFormStyle(this);
}

bool TFormLanguageEditor::OpenFile(const std::string &path)
{
    std::string error;
    if (!FDocument.Load(path, error)) {
        AppMessageBox(GetLngText("LngEd_CannotOpen") + "\n\n" + error, kCaption, MB_OK | MB_ICONERROR);
        return false;
    }
    FFileName = path;
    FillGrid();
    return true;
}

// Rebuilds the grid from the document, so it has to run after a load or a deletion, when rows may
// have moved. Columns from the fourth on take their heads from the file.
void TFormLanguageEditor::FillGrid()
{
    const int cols = FDocument.ColumnCount();
    grid_Lng->ColCount = cols;
    grid_Lng->RowCount = FDocument.RowCount() + 1;
    // The file's own heads of key, comment and Default are the format's, in English.
    static const char *const kHeadKeys[] = {"LngEd_ColKey", "LngEd_ColComment", "LngEd_ColDefault"};
    for (int c = 0; c < cols; ++c) {
        grid_Lng->ColWidths[c] = c < 2 ? 180 : 220;
        grid_Lng->Cells[c][0] = c < 3 ? GetLngText(kHeadKeys[c]) : FDocument.Header()[size_t(c)];
        for (int r = 0; r < FDocument.RowCount(); ++r)
            grid_Lng->Cells[c][r + 1] = FDocument.Cell(r, c);
    }
    ShowStatus();
}

void TFormLanguageEditor::ShowStatus()
{
    // Indexed by the value of LoadedChecksum, so the order of these keys must follow that
    // enumeration.
    static const char *const kChecksumKeys[] = {"LngEd_ChecksumValid", "LngEd_ChecksumOff", "LngEd_ChecksumMissing",
                                                "LngEd_ChecksumWrong"};
    std::string text = FFileName + "   " + IntToText(FDocument.RowCount()) + " " + GetLngText("LngEd_Rows") + "   " +
                       GetLngText(kChecksumKeys[int(FDocument.LoadedChecksum())]);
    if (FDocument.Modified())
        text += "   " + GetLngText("LngEd_Modified");
    lb_Status->Caption = text;
}

void TFormLanguageEditor::SelectRow(int row)
{
    // Rows out of range are ignored, so callers may pass -1 for an empty document and the
    // selection stays as it is.
    if (row < 0 || row >= FDocument.RowCount())
        return;
    grid_Lng->Row = row + 1;
    grid_Lng->Selection = TGridRect{0, row + 1, grid_Lng->ColCount - 1, row + 1};
}

void TFormLanguageEditor::Search(int from)
{
    const int row = FDocument.FindNext(edit_Search->Text(), from);
    if (row >= 0)
        SelectRow(row);
}

void TFormLanguageEditor::tmr_SearchTimer(TObject *)
{
    // Switched off first, so that one pause in typing gives one search and not a repeated one.
    tmr_Search->Enabled = false;
    // The row already shown stays while it still matches the longer text.
    Search(grid_Lng->Row - 1);
}

// Row is a grid row, so passed unchanged it names the document row after the selected one: with
// document row 4 selected, Row is 5 and the search starts at 5. The timer's search passes Row - 1
// and so starts at the selected row itself.
void TFormLanguageEditor::btn_FindNextClick(TObject *) { Search(grid_Lng->Row); }

void TFormLanguageEditor::btn_AddRowClick(TObject *)
{
    const int row = FDocument.AddRow();
    grid_Lng->RowCount = FDocument.RowCount() + 1;
    // The grid grows by one line without a refill, so the cells of the new line are emptied here
    // by hand.
    for (int c = 0; c < grid_Lng->ColCount; ++c)
        grid_Lng->Cells[c][row + 1] = "";
    SelectRow(row);
    ShowStatus();
}

void TFormLanguageEditor::btn_DeleteRowClick(TObject *)
{
    const int row = grid_Lng->Row - 1;
    if (row < 0 || row >= FDocument.RowCount())
        return;
    const std::string question = GetLngText("LngEd_AskDeleteRow") + "\n\n" + FDocument.Cell(row, 0);
    if (AppMessageBox(question, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    FDocument.DeleteRow(row);
    FillGrid();
    // Selects the row that moved up into the gap, or the new last one: deleting row 9 of 10 leaves
    // 9 rows and selects row 8. When nothing is left the value is -1, which SelectRow ignores.
    SelectRow(std::min(row, FDocument.RowCount() - 1));
}

bool TFormLanguageEditor::SaveTo(const std::string &path)
{
    int badRow = -1;
    std::string key;
    // Keys are checked before the file is touched, so a refused save leaves it unchanged. An empty
    // key in the result means the row has no key; otherwise it is the key that occurs twice, shown
    // with the row number counted from 1.
    if (!FDocument.CheckKeys(badRow, key)) {
        SelectRow(badRow);
        const std::string where = FillIn(GetLngText("LngEd_TableRow"), {IntToText(badRow + 1)});
        const std::string text = key.empty() ? GetLngText("LngEd_EmptyKey") + "\n\n" + where
                                             : GetLngText("LngEd_DoubleKey") + "\n\n" + where + LabelColon() + key;
        AppMessageBox(text, kCaption, MB_OK | MB_ICONWARNING);
        return false;
    }
    std::string error;
    if (!FDocument.Save(path, error)) {
        AppMessageBox(GetLngText("LngEd_CannotSave") + "\n\n" + path + "\n" + error, kCaption, MB_OK | MB_ICONERROR);
        return false;
    }
    FFileName = path;
    // Only saving to the program's own language file changes the table in use; a copy saved under
    // another name does not.
    if (path == LanguageFilePath())
        LoadLanguageFile(path);
    // What was written is now the file as read.
    std::string reloadError;
    FDocument.Load(path, reloadError);
    FillGrid();
    return true;
}

void TFormLanguageEditor::btn_SaveClick(TObject *)
{
    if (!FFileName.empty())
        SaveTo(FFileName);
    else
        btn_SaveAsClick(nullptr);
}

void TFormLanguageEditor::btn_SaveAsClick(TObject *)
{
    TSaveDialog dialog(this);
    dialog.Filter = GetLngText("LngEd_Filter") + " (*.lng)|*.lng";
    dialog.DefaultExt = "lng";
    dialog.FileName = FFileName;
    dialog.Options = ofOverwritePrompt | ofPathMustExist;
    if (dialog.Execute())
        SaveTo(dialog.FileName);
}

void TFormLanguageEditor::FormCloseQuery(TObject *, bool &CanClose)
{
    CanClose = true;
    if (!FDocument.Modified())
        return;
    switch (AppMessageBox(GetLngText("LngEd_AskSave"), kCaption, MB_YESNOCANCEL | MB_ICONWARNING)) {
    // A save that is refused or fails returns false and so keeps the window open with its edits.
    case IDYES: CanClose = SaveTo(FFileName); break;
    // Reading the file again matters because ShowLanguageEditor shows an existing window without
    // loading, and would bring the dropped edits back.
    case IDNO: OpenFile(FFileName); break; // drops the edits
    default: CanClose = false; break;
    }
}

TFormLanguageEditor *ShowLanguageEditor()
{
    // QPointer becomes null when the form is destroyed, so the next call builds a new one instead
    // of using a dead pointer.
    static QPointer<TFormLanguageEditor> form;
    if (!form) {
        form = new TFormLanguageEditor(nullptr);
        if (!form->OpenFile(LanguageFilePath())) {
            delete form;
            return nullptr;
        }
    }
    form->Show();
    form->BringToFront();
    return form;
}
