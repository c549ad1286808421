#pragma once
// The frame of the four comparison windows: a non-modal MDI child of fixed size opened
// from a kind's folder, with the folder's variants in two lists (not compared, compared),
// the buttons that move them between the lists and reorder the compared ones, the table
// with its badges and its copy to the clipboard, the print button, help and closing.
// What a kind shows (captions, table, chart) is the kind's own.
#include "SrcFX/Shared/ComparisonVariants.h"
#include "platform/TForm.h"
#include "platform/TTrackBar.h"

#include <string>
#include <vector>

class TBitBtn;
class TButton;
class TLabel;
class TListBox;
class TMemo;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TProjectNode;
class TStringGrid;
class TTreeElement;

class TComparisonFrame;

// What tells the four windows apart.
struct TComparisonKind {
    const char *CaptionKey; // after the text of "Compare_FormTitle"
    const char *HeaderKey;  // panel_Header2
    const char *HelpKey;
    const char *SourceFile; // named when the window's folder is not the kind's
    int ReportKind;         // 0: the window offers no report
    bool *AnyCompared;      // set by every refill of the lists
    int ClientHeight;       // the client area is 764 wide
    int HeaderHeight;       // of both header bands
    int Header2Top;         // of the second header band
    int FixedRows;          // header rows of the table
    // The table's columns the clipboard takes at most (those the table has at the
    // current standard).
    int CopyColumns;
    // How far right of a name cell's left edge the spectrum badge stands (0: no badge).
    int BadgeOffset;
    // Sets the kind's global window pointer to null when it names the window.
    void (*ClearGlobal)(const TComparisonFrame *window);
};

inline constexpr int kComparisonClientWidth = 764;

class TComparisonFrame : public TForm {
public:
    ~TComparisonFrame() override;

    TPanel *panel_Header1 = nullptr, *panel_Header2 = nullptr, *panel_Buttons = nullptr;
    TLabel *lb_1 = nullptr, *lb_2 = nullptr;
    TListBox *lbox_Project = nullptr, *lbox_Diagram = nullptr;
    TUpDown *ud_Select = nullptr;
    TButton *btn_ProjectToDia = nullptr, *btn_AllToDiagram = nullptr, *btn_DiaToProject = nullptr,
            *btn_AllToProject = nullptr;
    TStringGrid *grid_Vgl = nullptr;
    TBitBtn *btnCancel = nullptr, *btn_NoPrint = nullptr, *btn_Print = nullptr, *btn_Help = nullptr;
    TMemo *memoGrid = nullptr;
    TPopupMenu *ZA_PopUpGrid = nullptr;
    TMenuItem *ZAcopyGrid = nullptr;

    // The project-tree node of the window's folder (not owned).
    TProjectNode *FolderNode = nullptr;
    TComparisonVariants Variants;
    std::vector<TTreeElement *> &ProjectVariants = Variants.ProjectVariants;
    std::vector<TTreeElement *> &ComparedVariants = Variants.ComparedVariants;

    // The lists anew from the project tree, then shown.
    void RefreshVariants();
    void CollectVariants();
    TProjectNode *FindFolderNode() const;
    void FillVariantLists();
    // Shows the given list (always the compared variants) as table or chart and keeps it
    // as the list the reports print.
    virtual void FillComparison(const std::vector<TTreeElement *> &list) = 0;
    void DetachFromFolder();

    void btn_ProjectToDiaClick(TObject *Sender);
    void btn_AllToDiagramClick(TObject *Sender);
    void btn_DiaToProjectClick(TObject *Sender);
    void btn_AllToProjectClick(TObject *Sender);
    void ud_SelectClick(TObject *Sender, TUDBtnType Button);
    void btnCancelClick(TObject *Sender);
    void btn_HelpClick(TObject *Sender);
    void sbtn_ReportPreviewaClick(TObject *Sender);
    void ZAcopyGridClick(TObject *Sender);
    void FormActivate(TObject *Sender);

protected:
    TComparisonFrame(TComponent *AOwner, TProjectNode *node, const TComparisonKind &kind);
    // Called by the kind's constructor once its own controls exist: set-up, captions, and
    // the window's caption.
    void InitForm();
    // The kind's captions; the frame's own texts are set before.
    virtual void SetCaptions() = 0;
    virtual bool IsKindElement(const TTreeElement *e) const = 0;
    virtual bool IsKindFolder(const TTreeElement *e) const = 0;
    // The lines under the table that its copy takes after the empty line.
    virtual std::vector<std::string> CopyFootnotes() const { return {}; }
    // A row of the table as the clipboard takes it: as the window shows it.
    virtual std::vector<std::string> CopyRow(int row) const;
    // Draws on top of a table cell the grid drew: a data row's name cell gets the badge of
    // the spectrum term named in the table's last column ("C" or "Ctr").
    virtual void grid_VglDrawCell(TObject *Sender, int ACol, int ARow, TRect Rect, unsigned State);
    // Every column at least as wide as its header (row 0) in the current language.
    void WidenColumnsToHeaders();
    // Writes rows of cells below the header rows and sets the row count to match.
    void ShowRows(const std::vector<std::vector<std::string>> &rows);
    // The text TextOut writes in `colour` on `brush` at the cell's left + dx, top + 3.
    void DrawCellMark(const TRect &cell, int dx, const std::string &text, TColor brush, TColor colour);
    // A popup menu of one item on the control, for a copy to the clipboard.
    TPopupMenu *CopyMenu(TControl *control, const std::string &menuName, const std::string &itemName, TMenuItem *&item);
    // The comparison area's top (below the second header band) and bottom (above the buttons).
    int AreaTop() const;
    int AreaBottom() const;

    const TComparisonKind &Kind;

private:
    void CreateFrameControls();
    void ConnectFrameHandlers();
    bool FFirstCollect = true;
    std::vector<int> SelectedIndices(const TListBox *box) const;
};

// The kind's elements of a list the window shows (into `elements`, what the reports print),
// and for each its name and numbers as the kind's table and chart read them.
template <class V, class E>
std::vector<V> ShownVariants(const std::vector<TTreeElement *> &list, std::vector<E *> &elements)
{
    elements.clear();
    std::vector<V> shown;
    for (TTreeElement *e : list) {
        auto *element = static_cast<E *>(e);
        elements.push_back(element);
        shown.push_back({element->GetName(), &element->NumData});
    }
    return shown;
}

// What a folder does for its comparison window.
namespace ComparisonFolder {
// Refuses, with a warning under the kind's caption, while an editor of the kind holds
// changes not yet applied (that editor comes to the front); else the new window.
template <class Window, class Editor> TForm *Make(TForm *owner, TProjectNode *node, const char *captionKey);
bool EditorPending(bool (*ofKind)(TForm *), const char *captionKey);
// The folder's open window shows the tree anew (PutData, ChildrenChanged).
void Refresh(TForm *open);
} // namespace ComparisonFolder

template <class Window, class Editor>
TForm *ComparisonFolder::Make(TForm *owner, TProjectNode *node, const char *captionKey)
{
    if (EditorPending([](TForm *f) { return dynamic_cast<Editor *>(f) != nullptr; }, captionKey))
        return nullptr;
    return new Window(owner, node);
}
