#pragma once
// TFormLanguageEditor: the editor of "Language.lng". A grid of the rows (key,
// comment, Default and one column per language), a search field whose search
// step runs a moment after the last keystroke, rows to add and delete, and Save,
// which writes the file with a new checksum row and loads the table again.
// Captions of open windows change only when they are made again.
#include "SrcBA/LanguageDocument.h"
#include "platform/TForm.h"

class TButton;
class TEdit;
class TLabel;
class TStringGrid;
class TTimer;

class TFormLanguageEditor : public TForm {
    Q_OBJECT
public:
    explicit TFormLanguageEditor(TComponent *Owner);

    TStringGrid *grid_Lng;
    TLabel *lb_Search, *lb_Status;
    TEdit *edit_Search;
    TButton *btn_FindNext, *btn_AddRow, *btn_DeleteRow, *btn_Save, *btn_SaveAs, *btn_Close;
    TTimer *tmr_Search;

    // Opens a file into the grid; false after a message.
    bool OpenFile(const std::string &path);
    const std::string &FileName() const { return FFileName; }
    TLanguageDocument &Document() { return FDocument; }

    // The search step: selects the next row that contains the search text.
    void tmr_SearchTimer(TObject *Sender);
    void btn_FindNextClick(TObject *Sender);
    void btn_AddRowClick(TObject *Sender);
    void btn_DeleteRowClick(TObject *Sender);
    // Refuses empty and double keys (the row is selected); true when written.
    bool SaveTo(const std::string &path);
    void btn_SaveClick(TObject *Sender);
    void btn_SaveAsClick(TObject *Sender);

    static constexpr int kSearchDelayMs = 300;

private:
    void FillGrid();
    void SelectRow(int row);
    void ShowStatus();
    void Search(int from);
    void FormCloseQuery(TObject *Sender, bool &CanClose);

    TLanguageDocument FDocument;
    std::string FFileName;
};

// The one editor window on the program's Language.lng, shown.
TFormLanguageEditor *ShowLanguageEditor();
