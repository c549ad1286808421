#pragma once
// What the element editors (room situation, external wall, double wall, lift-shaft
// wall) share: the button bar whose OK button is the pending-changes state, the
// loading guard, the close question and the binding of a data-item table to controls
// by name.
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UElementEditor.h"
#include "SrcBA/UPendingChanges.h"
#include "SrcBA/FormUtils.h"
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "SrcFX/Shared/TypedCellCheck.h"
#include "platform/ComponentNamed.h"
#include "platform/TForm.h"
#include "platform/base/Assert.h"

#include <QImage>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TButton;
class TProjectNode;
class TTreeElement;
class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TSpeedButton;
class TStringGrid;
class TTabSheet;
class TElementValues;

// The plan block of an editor's general page: the picture, its file name label (which
// opens the file dialog), the density warning, the hidden path edit and the clear button.
struct TPlanBlock {
    TImage *Image = nullptr;
    TLabel *PathLabel = nullptr, *DpiWarning = nullptr;
    TEdit *PathEdit = nullptr;
    TSpeedButton *Clear = nullptr;
};

// The building blocks of the editors' pages: each control is created on the form
// under its name, so FindComponent reaches it.
namespace EditorLayout {
inline constexpr int kRowH = 20;
// A heading panel: a one-line bar whose caption names the block below it.
TPanel *Heading(TForm *f, const std::string &name, TControl *parent, int l, int t, int w);
// A framed block without a heading.
TPanel *Frame(TForm *f, const std::string &name, TControl *parent, int l, int t, int w, int h);
// A framed block whose heading bar carries the name; the frame is "<name>_Box".
TPanel *Box(TForm *f, const std::string &name, TControl *parent, int l, int t, int w, int h);
// An editable grid with one fixed row; a column of width 0 is hidden.
TStringGrid *Grid(TForm *f, const std::string &name, TControl *parent, int l, int t, std::initializer_list<int> widths,
                  int rows);
TEdit *Edit(TForm *f, const std::string &name, TControl *parent, int l, int t, int w = 70);
TCheckBox *Check(TForm *f, const std::string &name, TControl *parent, int l, int t, int w);
TLabel *Label(TForm *f, const std::string &name, TControl *parent, int l, int t, int w, const std::string &text = "");
// A subscript: smaller, on the base line of the label before it.
TLabel *Subscript(TLabel *l);
// Labels that read as one line: each shown one as wide as its text, after the one before.
void Chain(std::initializer_list<TLabel *> labels);
TSpeedButton *Button(TForm *f, const std::string &name, TControl *parent, int l, int t, int w, const std::string &text);
TTabSheet *Sheet(TForm *f, const std::string &name, TPageControl *pc);
// The description memo "memo_Anm" over its splitter "Splitter1" in the panel "panel_Anm"
// of w x h at l, t, the memo as high as the panel lets it; the splitter holds the memo
// between RemarkMemoMinHeight and RemarkMemoMaxHeight pixels, and inside the panel.
inline constexpr int RemarkMemoMinHeight = 50, RemarkMemoMaxHeight = 280;
TMemo *RemarkMemo(TForm *f, TControl *parent, int l, int t, int w, int h);
// The construction-type box: massive or lightweight.
TComboBox *TypeCombo(TForm *f, const std::string &name, TControl *parent, int l, int t);
// The hidden page's edits, seven a row, `pitch` apart: they carry values that the
// binding and the view share but nobody types.
class THiddenEdits {
public:
    THiddenEdits(TForm *f, TControl *page, int pitch) : F(f), Page(page), Pitch(pitch) {}
    TEdit *operator()(const std::string &name);

private:
    TForm *F;
    TControl *Page;
    int Pitch, Count = 0;
};
// The colour edits of the flanks' two constructions and their linings, flank by flank.
std::vector<std::string> FlankColourEditNames();
// The texture edits of the nineteen surfaces, then their zoom edits.
std::vector<std::string> TextureEditNames();
} // namespace EditorLayout

// The tabs of the wall editors: the active one filled blue and written white, the
// others light grey in dark grey; the caption 3 px right of and 2 px below the corner.
struct TEditorTabLook {
    TColor Back, Text;
};
TEditorTabLook WallEditorTabLook(bool active);
void DrawTabsInWallEditorLook(TPageControl *pages);

struct TMassiveKeyOutcome;

class TElementEditorFrame : public TForm, public TFormControlAccess, public TPendingChanges, public TElementEditor {
public:
    explicit TElementEditorFrame(TComponent *AOwner);

    // A control the editor builds itself, by name: it must exist and be of the kind asked
    // for (a name that was never created ends the process, naming it).
    template <class T = TControl> T *ControlNamed(const std::string &name) const
    {
        return ComponentNamed<T>(*this, name);
    }

    // Each named control gets the hint key; a '#' in a name stands for each flank digit 1 to 4.
    void SetHints(const std::string &key, std::initializer_list<const char *> names) const;

    TPanel *panel_Buttons = nullptr;
    TButton *btnUebernehmen = nullptr, *btnCancel = nullptr, *btn_Help = nullptr, *btn_Print = nullptr;
    // An editor may keep a second print button in its place, seen while changes are pending.
    TButton *btn_NoPrint = nullptr;

    // The grid cells checked when they are left or OK is pressed.
    TTypedCellCheck TypedCells{[this] { return WorkName(); }, [this] { return HasChanges(); },
                               [this](bool pending) { ShowPendingState(pending); }};
    // Every grid that shows rows of the kind's table checks a cell typed into against its
    // row (the bounds, a number at all) when it is left or OK is pressed; `restored` runs
    // when a refused cell went back. `rows` gives the working copy's table.
    void WatchRowCells(std::function<const TDataItems &()> rows, TCellRestored restored = {});

    // Pending changes: the OK button shows, the print button hides. While a load runs
    // the mark is also remembered, so that the end of the load keeps it.
    void SetModified() override;
    bool HasChanges() const override;
    // The button pair for "no pending changes" (false) or "pending" (true).
    void ShowPendingState(bool pending);

    // The form's and the heading bars' colours as the main window sets them, else as designed.
    static TColor MainWindowFormColour();
    static TColor MainWindowTabColour();
    // Closing asks nothing once set (Cancel, a successful Yes, the element closing it).
    bool SkipCloseQuery = false;
    // Set while the element closes its editor.
    bool IsClosing = false;
    // Set while code fills controls (a load, a display of results): the change handlers
    // that test it mark nothing and run no rules.
    bool IsLoading = false;
    // The node of the edited element; none for an editor opened without one.
    TProjectNode *TreeNode = nullptr;
    // The node's element forgets this editor.
    void DetachFromElement() { DetachEditor(TreeNode); }
    // Cancel closes without the question.
    void btnCancelClick(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    // Closing frees the editor: what runs with it stops and the element forgets it.
    void FormClose(TObject *Sender, TCloseAction &Action);
    // Activation of the room situation and the external wall (ShowNodeOnActivate).
    void berechnet(TObject *Sender);
    // Activation of the double and lift-shaft walls: the node selected and its results
    // shown, the window at its designed size again.
    void FormActivate(TObject *Sender);
    // The language key of the manual's page for the active page ("" for none).
    virtual std::string HelpKey() const = 0;
    // Help opens the manual at the active page's place.
    void btn_HelpClick(TObject *Sender);
    // The view as a report shows it: the general page's layout, off-screen, white; a null
    // image (with the reason) for an editor without a view.
    virtual QImage ReportViewPicture(std::string *error = nullptr);
    // A page tab named after a construction: `prefix` and the name cut to the characters a
    // typed name may have (a longer one, from a catalogue, ends in "…"), the whole name as
    // the tab's hint.
    static constexpr int kTabNameLength = 25;
    static void NameTab(TTabSheet *tab, const std::string &prefix, const std::string &name);

    // The control each row of the kind's table names, found once (none for a row
    // that names none); every name must exist on the form.
    void ResolveRowControls(const TDataItems &rows);
    // The controls of the rows, by position.
    const std::vector<TControl *> &RowControls() const { return FRowControls; }
    // Every row of an element's table up to the end row takes its control.
    void BindRows(TDataItems &items) const;
    // Every row up to the end row shows its value in its control (an array's element
    // `index` where the control is an edit). A code no entry of its list stands for
    // shows the row's default and marks the editor modified.
    void ShowRows(const TDataItems &items, int index);

    // The print button's checks: refused while changes are pending, and the data-input
    // question when the result panel flagged errors for this kind.
    bool MayPrintReport(bool resultErrors);
    // The report of the one element (queue refilled, index 0), the main window disabled
    // while it runs.
    static void RunElementReport(int kind, std::vector<TTreeElement *> &queue, int &index, TTreeElement *element);

    // While LimitOpenEditors holds at most four editors of a kind are open: with that
    // many a box says so, in the words of `limitKey` that name the kind, and the answer
    // is false.
    static bool MayOpenAnother(int openCount, const char *limitKey);
    // The element's open editor (if any) loads the element again.
    template <class Form, class Element> static void RefreshOpen(TForm *open, Element &element)
    {
        if (auto *editor = dynamic_cast<Form *>(open))
            editor->LoadFromData(element);
    }
    // The element's editor, which must be one, loads the element.
    template <class Form, class Element> static void LoadInto(TForm *form, Element &element)
    {
        auto *editor = dynamic_cast<Form *>(form);
        SONITUS_ASSERT(editor);
        editor->LoadFromData(element);
    }
    // The element closes its open editor (if any) without the close question.
    static void CloseWithoutQuery(TForm *open);
    // The number of open editors of each kind is the kind's editor's OpenEditors; the
    // count follows this editor's life.
    class TOpenEditorCount {
    public:
        explicit TOpenEditorCount(int &count) : Count(count) { ++Count; }
        ~TOpenEditorCount() { Suspend(); }
        TOpenEditorCount(const TOpenEditorCount &) = delete;
        TOpenEditorCount &operator=(const TOpenEditorCount &) = delete;
        // A spare editor (SpareEditor.h) counts from the open that takes it on.
        void Suspend()
        {
            if (Counted)
                --Count;
            Counted = false;
        }
        void Resume()
        {
            if (!Counted)
                ++Count;
            Counted = true;
        }

    private:
        int &Count;
        bool Counted = true;
    };
    // While it lives, an editor being made is a spare (SpareEditor.h): it stays out of
    // the main window until it is taken.
    class TSpareBuild {
    public:
        TSpareBuild() { BuildingSpare = true; }
        ~TSpareBuild() { BuildingSpare = false; }
        TSpareBuild(const TSpareBuild &) = delete;
        TSpareBuild &operator=(const TSpareBuild &) = delete;
    };

protected:
    // Cancel, Help, the close question and the close take the frame's handlers, the
    // activation `activate` (berechnet or FormActivate).
    void ConnectFrameEvents(void (TElementEditorFrame::*activate)(TObject *));
    // What stops when the editor closes (a turning view).
    virtual void StopOnClose() {}
    // Once the editor has closed: the kind's next editor may be built ahead (SpareEditor.h).
    virtual void AfterClose() {}
    // The manual key of the active page: that of the entry naming it, "" for none.
    struct TPageHelp {
        const TTabSheet *Page;
        const char *Key;
    };
    static std::string PageHelpKey(const TTabSheet *active, std::initializer_list<TPageHelp> pages);
    // The close question of an editor with pending changes: Yes applies (a failure
    // refuses the close), No closes and drops the changes, Cancel refuses.
    void EditorCloseQuery(bool &CanClose);
    // The caption of the close question.
    virtual std::string WorkName() = 0;

    // The working copy reads the form once, checks it and, when valid, converts it; else
    // the messages are shown. A cell typed into is checked first, as if it were left.
    bool ReadWorkingCopy(TTreeElement &working);
    // The same without a word: false when the form does not convert or is out of range.
    bool ReadWorkingCopyQuietly(TTreeElement &working);
    // Accept of a working copy that has just read the form: the tree element of the node
    // takes it, the project is marked modified and calculated (the element once), the
    // editor shows the element's results (ShowAccepted), the result panel shows them and
    // the folder is told. False without a tree window or node.
    bool AcceptWorkingCopy(TTreeElement &working, TProjectNode *node);
    // The working copy reads the form and, when valid, is accepted; else the messages
    // are shown and the changes stay pending. False without a tree window or node.
    bool ApplyWorkingCopy(TTreeElement &working, TProjectNode *node);
    // The editor's part of an accept: the element's results shown (and kept in its rows
    // and the working copy's, KeepShownResults), captions brought up to date.
    virtual void ShowAccepted(TTreeElement &element) = 0;

    // A calculated value shown in a bound edit or grid cell: after an accept the rows
    // it shows take the text, so that what the element stores is what the editor shows.
    void ShowResult(TEdit *edit, const std::string &text);
    void ShowResult(TStringGrid *grid, int col, int row, const std::string &text);
    // For a value the editor wrote into the control itself (col and row for a grid cell).
    void NoteShownResult(const TControl *control, int col = -1, int row = -1);
    // The rows (of `rows`, the kind's table) of the controls that showed results since the
    // last call take the shown texts, in the element's values and in the working copy's.
    void KeepShownResults(const TDataItems &rows, TElementValues &element, TElementValues &working);
    // On activation of a normal window the node is selected and its results shown.
    void ShowNodeOnActivate(TProjectNode *node);
    // The node's element forgets its open editor.
    void DetachEditor(TProjectNode *node);
    // The navigation nodes below the node take the captions `caption` gives their page
    // codes (a page it gives none keeps its caption), in the tree window too.
    static void RenameNaviNodes(TProjectNode *node, const std::function<std::optional<std::string>(int page)> &caption);

    // Brackets a load: SetModified calls inside are remembered (ModifiedByLoad).
    class TLoadRecording {
    public:
        explicit TLoadRecording(TElementEditorFrame &f) : F(f)
        {
            if (F.LoadDepth++ == 0)
                F.FModifiedByLoad = false;
            F.TypedCells.Forget();
        }
        ~TLoadRecording() { --F.LoadDepth; }
        TLoadRecording(const TLoadRecording &) = delete;
        TLoadRecording &operator=(const TLoadRecording &) = delete;

    private:
        TElementEditorFrame &F;
    };
    bool ModifiedByLoad() const { return FModifiedByLoad; }
    // True from the start of a load (LoadFromData) to its end.
    bool LoadInProgress() const { return LoadDepth > 0; }

    // The main window's picture of the name; without the window (tests, reports) the
    // image stays empty.
    static void ShowMainWindowPicture(TImage *img, const std::string &name);
    // The button bar at the bottom of the form, with the OK button hidden.
    void CreateButtonBar();
    // A child window of the main window (minimised when editors open for a report), whose
    // frame stays within a 1280-pixel screen: its borders may push it a little to the left.
    // A spare being built stays apart.
    void OpenInMainWindow();
    template <class> friend class TSpareEditor;
    // The form's place and size, the button bar and the page control filling the rest.
    TPageControl *CreatePageFrame(const std::string &pagesName, int width, int height);
    // The window as wide as the captions of the shown tabs need (plus 150 px), never
    // narrower than it was laid out for and never beyond the main window's right edge; a
    // maximised window keeps its size.
    void FitWidthToTabs(const TPageControl *pages);
    // Carries out what a grid's typing rule decided for a key: the key handed on, the
    // editor marked modified, and on Enter the cell editor closed and `advance` run.
    void ApplyKeyOutcome(const TMassiveKeyOutcome &out, TKeyChar &key, bool &cellEditing,
                         const std::function<void()> &advance);

    // A masonry core the mass law does not cover takes a user value: unless the box is
    // ticked already or the three layers carry no area mass, `show` brings the
    // construction into view, the box is ticked, the Rw, C and Ctr edits are emptied and
    // `propose` gets the Rw that `rwOfMass` gives for the area mass.
    static void SwitchToUserRw(TStringGrid *layers, TCheckBox *box, TEdit *rw, TEdit *c, TEdit *ctr,
                               const std::function<long double(long double)> &rwOfMass,
                               const std::function<void()> &show, const std::function<void(long double)> &propose);

    // The plan picture of the path (nothing for an empty path); a file that cannot be
    // loaded shows an error box and leaves the block empty.
    static void LoadPlanPicture(const TPlanBlock &plan, const std::string &path);
    // The block without a picture.
    static void ClearPlanPicture(const TPlanBlock &plan);
    // The plan file dialog (JPEG pictures): the chosen file, empty when cancelled.
    static std::string ChoosePlanFile();
    // Activating an editor gives its window the designed outer size again.
    static constexpr int kActivatedWidth = 770, kActivatedHeight = 610;
    // The remark memo takes the text with its change handler detached; true when the
    // text had to be re-wrapped or cut.
    static bool LoadRemark(TMemo *memo, const std::string &text);
    // The key filter of a numeric edit of the class.
    static TKeyPressEvent NumberKeyFilter(NumberKeyClass keyClass);
    // A layer or lining grid scrolled away from its first cell goes back to it; the scroll
    // event the reset causes is swallowed through guard.
    static void ResetGridScroll(TObject *Sender, bool &guard);
    // The description memo's typing limits: a key other than Enter and Backspace is
    // dropped in a full line, Enter once the text has its last line break, any key
    // beyond the last line; Ctrl+V marks a paste that the next change re-wraps.
    void RemarkMemoKeyPress(TMemo *memo, TKeyChar &Key, bool &pastePending);
    // The memo's change: a pending paste, or text beyond the limits, is re-wrapped and
    // cut, then the editor is modified.
    void RemarkMemoChange(TMemo *memo, bool &pastePending);

private:
    static inline bool BuildingSpare = false;
    int LoadDepth = 0;
    int FDesignWidth = 0;
    bool FModifiedByLoad = false;
    std::vector<TControl *> FRowControls;
    struct TShownResult {
        const TControl *Control;
        int Col, Row;
    };
    std::vector<TShownResult> FShownResults;
};
