/*
 * Builds the common frame of the element editors and carries an edit from loading to closing.
 * Layout helpers create named controls; ResolveRowControls ties the rows of a data table to them
 * by position, and BindRows, WatchRowCells and KeepShownResults work from that list. On accepting,
 * ReadWorkingCopy validates what was typed, then AcceptWorkingCopy hands it to the tree,
 * recalculates and shows the results. The OK button's visibility is the pending state itself:
 * SetModified shows the button, HasChanges reads it, and closing and printing depend on it, so
 * CreateButtonBar must run before the first change.
 */
#include "SrcBA/MainWindowControl.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "SrcFX/Shared/FieldCaptions.h"

#include "SrcBA/ElementValues.h"
#include "SrcBA/FormControls.h"
#include "SrcBA/RefusedKeys.h"
#include "SrcBA/HelpDocuments.h"
#include "SrcFX/Shared/LayerGridRules.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/PendingEdits.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UTreeElement.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <QMdiArea>
#include <algorithm>

namespace EditorLayout {

TPanel *Heading(TForm *f, const std::string &name, TControl *parent, int l, int t, int w)
{
    TPanel *p = f->Create<TPanel>(name, parent, l, t, w, 18);
    p->BevelOuter = bvNone;
    p->Alignment = taLeftJustify;
    p->Font->Style = TFontStyles() << fsBold;
    return p;
}

TPanel *Frame(TForm *f, const std::string &name, TControl *parent, int l, int t, int w, int h)
{
    TPanel *p = f->Create<TPanel>(name, parent, l, t, w, h);
    p->BevelOuter = bvLowered;
    return p;
}

// Two controls come out of this: the frame is named with _Box added and returned, while the
// heading inside carries the bare name, so a lookup by `name` finds the heading.
TPanel *Box(TForm *f, const std::string &name, TControl *parent, int l, int t, int w, int h)
{
    TPanel *p = Frame(f, name + "_Box", parent, l, t, w, h);
    Heading(f, name, p, 2, 2, w - 4);
    return p;
}

TStringGrid *Grid(TForm *f, const std::string &name, TControl *parent, int l, int t, std::initializer_list<int> widths,
                  int rows)
{
    // Starts at 4 pixels and adds one grid line per shown column: widths 100, 0, 50 make 4 + 101 +
    // 51 = 156. A column of width 0 adds nothing.
    int w = 4;
    for (int cw : widths)
        w += cw > 0 ? cw + 1 : 0;
    TStringGrid *g = f->Create<TStringGrid>(name, parent, l, t, w, rows * (kRowH + 1) + 4);
    g->ColCount = int(widths.size());
    g->RowCount = rows;
    g->FixedCols = 0;
    g->FixedRows = 1;
    g->DefaultRowHeight = kRowH;
    g->ScrollBars = ssNone;
    TGridOptions o;
    o << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine << goEditing;
    g->Options = o;
    int c = 0;
    for (int cw : widths)
        g->ColWidths[c++] = cw;
    return g;
}

TEdit *Edit(TForm *f, const std::string &name, TControl *parent, int l, int t, int w)
{
    return f->Create<TEdit>(name, parent, l, t, w, 22);
}

TCheckBox *Check(TForm *f, const std::string &name, TControl *parent, int l, int t, int w)
{
    return f->Create<TCheckBox>(name, parent, l, t, w, 20);
}

TLabel *Label(TForm *f, const std::string &name, TControl *parent, int l, int t, int w, const std::string &text)
{
    TLabel *lb = f->Create<TLabel>(name, parent, l, t, w, 18);
    lb->Caption = text;
    return lb;
}

TLabel *Subscript(TLabel *l)
{
    l->Font->Size = 7;
    l->Top = int(l->Top) + 5;
    return l;
}

// Sets labels side by side from the first visible one, which keeps its place. With that one at 10
// and a measured width of 30, it gets 34 and the next starts at 44; a hidden label leaves no gap.
void Chain(std::initializer_list<TLabel *> labels)
{
    int x = -1;
    for (TLabel *l : labels) {
        if (!l->Visible)
            continue;
        // Switched on only to let the label take its text's width; left on, it could undo the
        // width set below.
        l->AutoSize = true;
        const int width = int(l->Width) + 4; // the room a label keeps at its edge
        l->AutoSize = false;
        l->Width = width;
        if (x >= 0)
            l->Left = x;
        x = int(l->Left) + width;
    }
}

TSpeedButton *Button(TForm *f, const std::string &name, TControl *parent, int l, int t, int w, const std::string &text)
{
    TSpeedButton *b = f->Create<TSpeedButton>(name, parent, l, t, w, 22);
    b->Caption = text;
    return b;
}

TMemo *RemarkMemo(TForm *f, TControl *parent, int l, int t, int w, int h)
{
    constexpr int kSplitterHeight = 5;
    // The splitter needs its own height below the memo. RemarkMemoMinHeight must not exceed this
    // value, since std::clamp below requires its bounds in order.
    const int most = std::min(RemarkMemoMaxHeight, h - kSplitterHeight);
    auto *panel = f->Create<TPanel>("panel_Anm", parent, l, t, w, h);
    panel->BevelOuter = bvNone;
    auto *memo = f->Create<TMemo>("memo_Anm", panel, 0, 0, w, most);
    memo->Align = alTop;
    memo->ScrollBars = ssBoth;
    auto *splitter = f->Create<TSplitter>("Splitter1", panel, 0, most, w, kSplitterHeight);
    splitter->Align = alTop;
    splitter->ResizeControl = memo;
    splitter->OnCanResize = [most](TObject *, int &size, bool &) {
        size = std::clamp(size, RemarkMemoMinHeight, most);
    };
    return memo;
}

TTabSheet *Sheet(TForm *f, const std::string &name, TPageControl *pc)
{
    auto *s = new TTabSheet(f);
    s->Name = name;
    s->PageControl = pc;
    return s;
}

TComboBox *TypeCombo(TForm *f, const std::string &name, TControl *parent, int l, int t)
{
    TComboBox *c = f->Create<TComboBox>(name, parent, l, t, 200, 22);
    c->Style = csDropDownList;
    c->Items->Add("Massive Construction ");
    c->Items->Add("Lightweight Construction ");
    return c;
}

TEdit *THiddenEdits::operator()(const std::string &name)
{
    // Seven edits to a row: with Count 9 the edit stands in column 2 of row 1, at 4 + 2 * Pitch
    // and 28. Count rises with each call, so the next edit gets a place of its own.
    TEdit *e = Edit(F, name, Page, 4 + (Count % 7) * Pitch, 4 + (Count / 7) * 24, Pitch - 4);
    ++Count;
    return e;
}

// Builds the 16 names by putting 1..4 in place of #. They are the names ColourEditName makes for
// panels 1..8 and 11..18, so the two must change together.
std::vector<std::string> FlankColourEditNames()
{
    std::vector<std::string> names;
    for (int n = 1; n <= 4; ++n)
        for (const char *pattern : {"ed_Col_F#R1", "ed_Col_F#R2", "ed_Col_VS_F#R1", "ed_Col_VS_F#R2"}) {
            std::string name = pattern;
            name[name.find('#')] = char('0' + n);
            names.push_back(name);
        }
    return names;
}

// The 19 texture edits, then their 19 zoom edits. The names match TextureEditName, but the order
// does not: the element's linings come second here, so an index in this list is no surface-list
// index.
std::vector<std::string> TextureEditNames()
{
    std::vector<std::string> names;
    for (const char *suffix : {"", "_Zoom"})
        for (const char *s : {"SE", "SE_VS1", "SE_VS2", "F1", "F2", "F3", "F4", "fk1", "fk2", "fk3", "fk4", "F1_VS",
                              "F2_VS", "F3_VS", "F4_VS", "fk1_VS", "fk2_VS", "fk3_VS", "fk4_VS"})
            names.push_back(std::string("ed_Tex_") + s + suffix);
    return names;
}

} // namespace EditorLayout

namespace {

TColor MainWindowColour(const char *panel, TColor fallback)
{
    auto *p = MainWindowControl<TPanel>(panel);
    return p ? TColor(p->Color) : fallback;
}

} // namespace

TElementEditorFrame::TElementEditorFrame(TComponent *AOwner) : TForm(AOwner), TFormControlAccess(this) {}

TColor TElementEditorFrame::MainWindowFormColour()
{
    return MainWindowColour("panel_FormColor", RGBColor(234, 234, 244));
}

TColor TElementEditorFrame::MainWindowTabColour()
{
    return MainWindowColour("panel_TabColor", RGBColor(120, 136, 169));
}

void TElementEditorFrame::ShowMainWindowPicture(TImage *img, const std::string &name)
{
    auto *source = MainWindowControl<TImage>(name);
    img->Picture->Assign(source ? source->Picture : nullptr);
}

void TElementEditorFrame::CreateButtonBar()
{
    panel_Buttons = Create<TPanel>("panel_Buttons", this, 0, 0, 400, 40);
    panel_Buttons->Align = alBottom;
    panel_Buttons->BevelOuter = bvNone;
    btnUebernehmen = Create<TButton>("btnUebernehmen", panel_Buttons, 8, 6, 100, 28);
    btnUebernehmen->Caption = "OK";
    btnUebernehmen->Hint = "Accept data";
    btnUebernehmen->Default = true;
    btnCancel = Create<TButton>("btnCancel", panel_Buttons, 116, 6, 100, 28);
    btnCancel->Caption = GetLngText("Cancel");
    btnCancel->Hint = "Close form";
    btnCancel->Cancel = true;
    btn_Help = Create<TButton>("btn_Help", panel_Buttons, 224, 6, 40, 28);
    btn_Help->Caption = "?";
    btn_Help->Hint = "Hint_Help";
    HelpButton = btn_Help;
    // A click on Cancel or help leaves the focus where it is: a cell being typed is dropped
    // or waits, and is not checked (nor refused in a box) on the way.
    for (TButton *b : {btnCancel, btn_Help})
        b->setFocusPolicy(Qt::TabFocus);
    // The print button's stand-in lies under it, greyed: seen while changes are pending, it
    // says why nothing is printed. The same for the four editors.
    btn_NoPrint = Create<TButton>("btn_NoPrint", panel_Buttons, 272, 6, 100, 28);
    btn_NoPrint->Caption = GetLngText("Print");
    btn_NoPrint->Hint = "Print";
    btn_NoPrint->Font->Color = clGrayText;
    btn_Print = Create<TButton>("btn_Print", panel_Buttons, 272, 6, 100, 28);
    btn_Print->Caption = GetLngText("Print");
    btn_Print->Hint = "Print";
    // Needs the OK button and both print buttons, so it comes last; the editor starts with nothing
    // pending.
    ShowPendingState(false);
}

TEditorTabLook WallEditorTabLook(bool active)
{
    // Windows colour values (0x00BBGGRR), as TColor holds them.
    return active ? TEditorTabLook{TColor(0xF58A07), clWhite} : TEditorTabLook{TColor(0xF4EAEA), TColor(0x606060)};
}

void DrawTabsInWallEditorLook(TPageControl *pages)
{
    pages->OwnerDraw = true;
    pages->OnDrawTab = [pages](TObject *, int tabIndex, TRect r, bool active) {
        TTabSheet *sheet = nullptr;
        for (int i = 0, visible = 0; i < pages->PageCount && !sheet; ++i)
            if (pages->Pages(i)->TabVisible && visible++ == tabIndex)
                sheet = pages->Pages(i);
        const TEditorTabLook look = WallEditorTabLook(active);
        TCanvas *canvas = pages->Canvas();
        canvas->Brush->Style = bsSolid;
        canvas->Brush->Color = look.Back;
        canvas->FillRect(r);
        canvas->Font->Color = look.Text;
        if (sheet)
            canvas->TextOut(r.Left + 3, r.Top + 2, sheet->Caption.Get());
    };
}

void TElementEditorFrame::OpenInMainWindow()
{
    constexpr int kScreenWidth = 1280;
    if (BuildingSpare)
        return;
    FormStyle = fsMDIChild;
    if (OpenEditorsMinimised)
        WindowState = wsMinimized;
    // An editor 1100 wide at 200 would end at 1300 and moves to 180; one wider than 1280 goes to
    // 0.
    if (Left + Width > kScreenWidth)
        Left = std::max(0, kScreenWidth - Width);
}

TPageControl *TElementEditorFrame::CreatePageFrame(const std::string &pagesName, int width, int height)
{
    FDesignWidth = width;
    SetBounds(200, 0, width, height);
    CreateButtonBar();
    auto *pages = Create<TPageControl>(pagesName, this, 0, 0, width, height - 40);
    pages->Align = alClient;
    return pages;
}

void TElementEditorFrame::FitWidthToTabs(const TPageControl *pages)
{
    if (WindowState == wsMaximized)
        return;
    std::string captions;
    for (int i = 0; i < pages->PageCount; ++i)
        if (pages->Pages(i)->TabVisible)
            captions += pages->Pages(i)->Caption.Get();
    const int wanted = std::max(FDesignWidth, Canvas()->TextWidth(captions) + 150);
    const TForm *main = Application->MainForm;
    if (FormStyle != fsMDIChild || !main || !main->MDIClient()) {
        Width = wanted;
        return;
    }
    const int room = main->MDIClient()->width();
    // With design width 800, wanted 1050 and room 1000 the editor becomes 1000 wide and moves to
    // 0; with room 700 it stays at 800 and reaches past the edge.
    Width = std::max(FDesignWidth, std::min(wanted, room));
    if (Left + Width > room)
        Left = std::max(0, room - Width);
}

void TElementEditorFrame::NameTab(TTabSheet *tab, const std::string &prefix, const std::string &name)
{
    // Counted in characters, not bytes, so no multi-byte letter is split. One place is given up
    // for the ellipsis, so a cut name is kTabNameLength characters long; the prefix comes on top.
    const bool cut = Utf8Length(name) > kTabNameLength;
    tab->Caption = prefix + (cut ? Utf8Left(name, kTabNameLength - 1) + "…" : name);
    // A hint is a language key unless it is marked as a text.
    tab->TabHint = cut ? "@@@" + prefix + name : std::string();
}

void TElementEditorFrame::ApplyKeyOutcome(const TMassiveKeyOutcome &out, TKeyChar &key, bool &cellEditing,
                                          const std::function<void()> &advance)
{
    key = out.Key;
    if (out.Modified)
        SetModified();
    if (out.Advance) {
        // Cleared before the step, so that what `advance` sets off finds the cell's editing
        // finished.
        cellEditing = false;
        advance();
    }
}

void TElementEditorFrame::ShowPendingState(bool pending)
{
    // Must be read before the button changes: the OK button's visibility is the state, and
    // listeners are told only when it flips, after the three buttons agree.
    const bool changed = bool(btnUebernehmen->Visible) != pending;
    btnUebernehmen->Visible = pending;
    btn_Print->Visible = !pending;
    btn_NoPrint->Visible = pending;
    if (changed)
        NotifyPendingEditsChanged();
}

void TElementEditorFrame::SetHints(const std::string &key, std::initializer_list<const char *> names) const
{
    for (const std::string name : names) {
        if (name.find('#') == std::string::npos) {
            ControlNamed(name)->Hint = key;
            continue;
        }
        // A # stands for the flanks 1..4, so one entry sets four hints. A control must exist for
        // each resulting name, as it is used without a test.
        for (char digit = '1'; digit <= '4'; ++digit) {
            std::string flank = name;
            std::replace(flank.begin(), flank.end(), '#', digit);
            ControlNamed(flank)->Hint = key;
        }
    }
}

void TElementEditorFrame::SetModified()
{
    // A change made while loading is remembered apart from one by the user, yet still counts as
    // pending.
    if (LoadDepth > 0)
        FModifiedByLoad = true;
    ShowPendingState(true);
}

bool TElementEditorFrame::MayPrintReport(bool resultErrors)
{
    const std::string caption = GetLngText("Warning");
    if (HasChanges()) {
        AppMessageBox(GetLngText("NoValidFormData"), caption, MB_OK | MB_ICONWARNING);
        return false;
    }
    return !resultErrors ||
           AppMessageBox(GetLngTextLines("DataInputWarning"), caption, MB_YESNO | MB_ICONWARNING) == IDYES;
}

void TElementEditorFrame::RunElementReport(int kind, std::vector<TTreeElement *> &queue, int &index,
                                           TTreeElement *element)
{
    queue.clear();
    if (element)
        queue.push_back(element);
    index = 0;
    RunPDFReport(kind);
}

bool TElementEditorFrame::HasChanges() const { return btnUebernehmen && btnUebernehmen->Visible; }

void TElementEditorFrame::EditorCloseQuery(bool &CanClose)
{
    // SkipCloseQuery short-circuits the question. A refusal leaves it false, so the next attempt
    // to close asks again.
    CanClose = SkipCloseQuery || MayCloseWithPendingEdits(this, *this, WorkName());
    // A Yes that applied asks no more; after No the close goes on with the changes dropped.
    SkipCloseQuery = SkipCloseQuery || (CanClose && !HasChanges());
    // A cell still being typed goes with the editor: the focus leaving it as the window
    // closes checks nothing.
    if (CanClose)
        TypedCells.Forget();
}

void TElementEditorFrame::btnCancelClick(TObject *)
{
    // Set first, because Close runs the close query, which would otherwise ask about the changes
    // being dropped.
    SkipCloseQuery = true;
    Close();
}

void TElementEditorFrame::btn_HelpClick(TObject *) { OpenManualAtPage(HelpKey()); }

void TElementEditorFrame::FormCloseQuery(TObject *, bool &CanClose) { EditorCloseQuery(CanClose); }

void TElementEditorFrame::FormClose(TObject *, TCloseAction &Action)
{
    StopOnClose();
    Action = caFree;
    DetachFromElement();
    AfterClose();
}

void TElementEditorFrame::berechnet(TObject *) { ShowNodeOnActivate(TreeNode); }

void TElementEditorFrame::FormActivate(TObject *)
{
    if (!TreeNode || !FElementeTree)
        return;
    FElementeTree->SelectNode(TreeNode);
    if (TreeWindowHooks.ShowResults)
        TreeWindowHooks.ShowResults(TreeNode);
    Width = kActivatedWidth;
    Height = kActivatedHeight;
}

// `activate` lets an editor choose what coming to the front does, such as berechnet or
// FormActivate. The buttons must exist, since their handlers are set here.
void TElementEditorFrame::ConnectFrameEvents(void (TElementEditorFrame::*activate)(TObject *))
{
    btnCancel->OnClick = [this](TObject *s) { btnCancelClick(s); };
    btn_Help->OnClick = [this](TObject *s) { btn_HelpClick(s); };
    OnActivate = [this, activate](TObject *s) { (this->*activate)(s); };
    OnCloseQuery = [this](TObject *s, bool &can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

std::string TElementEditorFrame::PageHelpKey(const TTabSheet *active, std::initializer_list<TPageHelp> pages)
{
    for (const TPageHelp &p : pages)
        if (active && p.Page == active)
            return p.Key;
    return "";
}

QImage TElementEditorFrame::ReportViewPicture(std::string *error)
{
    if (error)
        *error = GetLngText("ViewPicture_NoView");
    return QImage();
}

bool TElementEditorFrame::ReadWorkingCopy(TTreeElement &working)
{
    // A cell still being typed is settled first, since a faulty one must stop the read before the
    // rows are validated.
    if (!TypedCells.CheckPending())
        return false;
    CheckMessageList.clear();
    // A named object, so that it lasts through the validation: a temporary would be gone before
    // the messages are made.
    const TFieldNaming naming([this](const TDataItem &row) { return FieldNameOfRow(*this, row); });
    if (working.DialogValidData(CheckMessageList, this))
        return true;
    ShowInputErrors(this, working.GetName(), CheckMessageList);
    return false;
}

// Sets up the check of number cells as they are typed. ResolveRowControls must have run, because
// the grids come from its list.
void TElementEditorFrame::WatchRowCells(std::function<const TDataItems &()> rows, TCellRestored restored)
{
    std::vector<TStringGrid *> grids;
    for (TControl *c : FRowControls)
        if (auto *g = dynamic_cast<TStringGrid *>(c); g && std::find(grids.begin(), grids.end(), g) == grids.end())
            grids.push_back(g);
    // The rows are fetched anew at each check. A cell matches by grid name, column and row; one
    // that no number row owns gets an empty verdict.
    auto rule = [this, rows](TStringGrid &grid, int col, int row, const std::string &text) {
        for (const TDataItem &r : rows()) {
            const bool typed = r.Type == DIT_DECIMAL || r.Type == DIT_INTTEXT;
            if (!r.IsEnd() && typed && r.Col == col && r.Row == row && r.ControlName().str() == grid.Name.Get()) {
                const TFieldName name = FieldNameOfRow(*this, r);
                return TCellVerdict{TDataIO::InputFault(r, text, name), name, {}};
            }
        }
        return TCellVerdict{};
    };
    for (TStringGrid *g : grids)
        TypedCells.Watch(g, rule, restored);
}

// Validates without a message box: the messages are collected and dropped, and a cell still being
// typed is not settled first.
bool TElementEditorFrame::ReadWorkingCopyQuietly(TTreeElement &working)
{
    std::vector<std::string> messages;
    return working.DialogValidData(messages, this);
}

bool TElementEditorFrame::AcceptWorkingCopy(TTreeElement &working, TProjectNode *node)
{
    if (!FElementeTree || !node)
        return false;
    // The order matters: the tree takes the values, the calculation then works with them, and the
    // results are shown from the node's element rather than from the working copy.
    FElementeTree->AcceptWorkingCopy(node, working);
    ShowPendingState(false);
    CalculateProject();
    // Emptied before ShowAccepted, so that the list names just the results shown from here on.
    FShownResults.clear();
    ShowAccepted(*node->Element());
    if (TreeWindowHooks.ShowResults)
        TreeWindowHooks.ShowResults(node);
    FElementeTree->NotifyChildrenChanged(node->Parent());
    return true;
}

bool TElementEditorFrame::ApplyWorkingCopy(TTreeElement &working, TProjectNode *node)
{
    return FElementeTree && node && ReadWorkingCopy(working) && AcceptWorkingCopy(working, node);
}

void TElementEditorFrame::ShowResult(TEdit *edit, const std::string &text)
{
    edit->Text = text;
    NoteShownResult(edit);
}

void TElementEditorFrame::ShowResult(TStringGrid *grid, int col, int row, const std::string &text)
{
    grid->Cells[col][row] = text;
    NoteShownResult(grid, col, row);
}

void TElementEditorFrame::NoteShownResult(const TControl *control, int col, int row)
{
    for (const TShownResult &r : FShownResults)
        if (r.Control == control && r.Col == col && r.Row == row)
            return;
    FShownResults.push_back({control, col, row});
}

// Writes the shown results back into the stored texts of element and working copy. Entry i of the
// rows, of FRowControls and of the values is the same row; the table has one more entry, its end
// row.
void TElementEditorFrame::KeepShownResults(const TDataItems &rows, TElementValues &element, TElementValues &working)
{
    const bool tableFitsControls = rows.size() == FRowControls.size() + 1;
    SONITUS_ASSERT(tableFitsControls);
    for (std::size_t i = 0; i < FRowControls.size(); ++i) {
        TControl *control = FRowControls[i];
        const TDataItem &row = rows[i];
        // A negative column stands for a whole control, such as an edit; a grid's result must
        // match its cell as well.
        auto shown = std::find_if(FShownResults.begin(), FShownResults.end(), [&](const TShownResult &r) {
            return r.Control == control && (r.Col < 0 || (r.Col == row.Col && r.Row == row.Row));
        });
        // Passed over are rows without a control, rows with no shown result and rows whose value
        // is not stored as text.
        if (!control || shown == FShownResults.end() || ValueStorageOf(row.Type) != TValueStorage::Text)
            continue;
        const auto *grid = dynamic_cast<TStringGrid *>(control);
        const std::string text =
            grid ? grid->Cells[row.Col][row.Row].Get() : dynamic_cast<TEdit *>(control)->Text.Get();
        // Only a text that changed counts as an edit of the row.
        for (TElementValues *values : {&element, &working})
            if (std::as_const(*values).Text(static_cast<int>(i)) != text)
                values->Text(static_cast<int>(i)) = text;
    }
    FShownResults.clear();
}

void TElementEditorFrame::ShowRows(const TDataItems &items, int index)
{
    for (const TDataItem &row : items) {
        if (row.IsEnd())
            break;
        InitDataTable(row, index);
        // A stored choice the list does not know is shown as the default, so the editor now
        // differs from the element and counts as changed.
        if (ShowDefaultForUnknownChoice(row))
            SetModified();
    }
}

bool TElementEditorFrame::LoadRemark(TMemo *memo, const std::string &text)
{
    // Without this, setting the text would run the memo's change handler and count loading as an
    // edit.
    auto detached = DetachHandler(memo->OnChange);
    return SetMemoText(text, memo, MaxRemarkLineLength, MaxRemarkLines);
}

void TElementEditorFrame::ShowNodeOnActivate(TProjectNode *node)
{
    if (WindowState != wsNormal)
        return;
    if (node && FElementeTree) {
        FElementeTree->SelectNode(node);
        if (TreeWindowHooks.ShowResults)
            TreeWindowHooks.ShowResults(node);
    }
}

void TElementEditorFrame::RenameNaviNodes(TProjectNode *node,
                                          const std::function<std::optional<std::string>(int page)> &caption)
{
    for (int i = 0; i < node->Count(); ++i) {
        TProjectNode *child = node->Item(i);
        const TTreeElement *navi = child->Element();
        const std::optional<std::string> text = caption(navi ? navi->PageCode : 0);
        if (!text)
            continue;
        // The project node is renamed in any case, its line in the tree only if a view node
        // exists.
        child->Text = *text;
        if (FElementeTree)
            if (TTreeNode *view = FElementeTree->ViewNode(child))
                view->Text = child->Text;
    }
}

void TElementEditorFrame::DetachEditor(TProjectNode *node)
{
    // Whatever was pending goes with the window: the main window's Save need not offer it.
    ShowPendingState(false);
    if (!node)
        return;
    TTreeElement *pData = node->Element();
    SONITUS_ASSERT(pData);
    pData->OpenForm = nullptr;
}

void TElementEditorFrame::ResolveRowControls(const TDataItems &rows)
{
    // One pass over the components spares a search per row; emplace keeps the first when a name
    // occurs twice.
    std::unordered_map<std::string, TControl *> byName;
    for (int i = 0; i < ComponentCount; ++i)
        if (auto *c = dynamic_cast<TControl *>(Components(i)))
            byName.emplace(c->Name.Get(), c);
    FRowControls.clear();
    for (const TDataItem &row : rows) {
        if (row.IsEnd())
            break;
        const std::string &name = row.ControlName().str();
        TControl *control = nullptr;
        if (!name.empty()) {
            auto it = byName.find(name);
            const bool controlExists = it != byName.end();
            SONITUS_ASSERT(controlExists);
            control = it->second;
        }
        // A row without a control name still gets its null entry, or the later rows would be bound
        // to the wrong controls.
        FRowControls.push_back(control);
    }
}

void TElementEditorFrame::BindRows(TDataItems &items) const
{
    const bool tableFitsControls = items.size() == FRowControls.size() + 1;
    SONITUS_ASSERT(tableFitsControls);
    // The end row gets no control: 12 entries in the table go with 11 controls.
    for (std::size_t i = 0; i < FRowControls.size(); ++i)
        items[i].Control = FRowControls[i];
}

bool TElementEditorFrame::MayOpenAnother(int openCount, const char *limitKey)
{
    constexpr int kMaxOpenEditors = 4;
    // With three open a fourth is allowed, with four the next is refused; the limit holds only
    // while LimitOpenEditors is set.
    if (LimitOpenEditors && openCount >= kMaxOpenEditors) {
        AppMessageBox("Max. " + std::to_string(kMaxOpenEditors) + " " + GetLngTextLines(limitKey), GetLngText("Remark"),
                      MB_ICONWARNING);
        return false;
    }
    return true;
}

void TElementEditorFrame::CloseWithoutQuery(TForm *open)
{
    if (auto *editor = dynamic_cast<TElementEditorFrame *>(open)) {
        // Both flags come before Close, which runs the close query. A form of another kind is
        // closed in the usual way, and null is ignored.
        editor->SkipCloseQuery = true;
        editor->IsClosing = true;
    }
    if (open)
        open->Close();
}

// --- plan block ------------------------------------------------------------------------

void TElementEditorFrame::ClearPlanPicture(const TPlanBlock &plan)
{
    plan.Image->Picture->Clear();
    plan.Image->Visible = false;
    plan.DpiWarning->Visible = false;
    SetTextSilently(plan.PathEdit, "");
    plan.Clear->Visible = false;
    plan.PathLabel->Caption = GetLngText("HintLoadPlanImage");
    plan.PathLabel->Hint = "HintLoadPlanImage";
}

void TElementEditorFrame::LoadPlanPicture(const TPlanBlock &plan, const std::string &path)
{
    // An empty path, as ChoosePlanFile returns on cancel, keeps the present picture.
    if (path.empty())
        return;
    // Plans are drawn for 96 pixels per inch; another density distorts their scale.
    plan.DpiWarning->Visible = Screen->PixelsPerInch() != 96;
    plan.Image->Visible = false;
    try {
        plan.Image->Picture->LoadFromFile(path);
    } catch (const std::exception &) {
        // Also empties the path edit, so the path of a file that cannot be read is not kept; this
        // is done before the box opens.
        ClearPlanPicture(plan);
        AppMessageBox(GetLngText("Can_not_load_image") + " " + path, GetLngText("Load image"), MB_ICONERROR | MB_OK);
        return;
    }
    plan.Image->Visible = true;
    const std::size_t slash = path.find_last_of("/\\");
    plan.PathLabel->Caption = slash == std::string::npos ? path : path.substr(slash + 1);
    plan.PathLabel->Hint = path;
    SetTextSilently(plan.PathEdit, path);
    plan.Clear->Visible = true;
}

void TElementEditorFrame::SwitchToUserRw(TStringGrid *layers, TCheckBox *box, TEdit *rw, TEdit *c, TEdit *ctr,
                                         const std::function<long double(long double)> &rwOfMass,
                                         const std::function<void()> &show,
                                         const std::function<void(long double)> &propose)
{
    // A ticked box means the user's own values are in place, which are not to be replaced.
    if (box->Checked)
        return;
    // Sum over grid rows 1..3 of column 1 times column 2: 0.2 and 2400 in one row give 480, an
    // empty or unreadable cell counts as 0.
    long double m = 0;
    for (int r = 1; r <= 3; ++r)
        m += TextToFloatDef(std::string(layers->Cells[1][r]), 0) * TextToFloatDef(std::string(layers->Cells[2][r]), 0);
    // Written this way, the test also turns away a value that is not a number.
    if (!(m > 0))
        return;
    // Taken before the controls change; `propose` comes last, because the edits are emptied on the
    // way and would lose it.
    const long double proposal = rwOfMass(m);
    show();
    box->Checked = true;
    rw->Text = "";
    c->Text = "";
    ctr->Text = "";
    propose(proposal);
}

std::string TElementEditorFrame::ChoosePlanFile()
{
    TOpenDialog dialog(nullptr);
    dialog.Title = GetLngText("Plan Image");
    dialog.Filter = GetLngText("Image File") + " (*.jpg)|*.JPG";
    dialog.FileName = "";
    dialog.FilterIndex = 1;
    dialog.Options = ofFileMustExist | ofPathMustExist;
    return dialog.Execute() ? dialog.FileName : std::string();
}

// --- key filters and the description memo ---------------------------------------------

void TElementEditorFrame::ResetGridScroll(TObject *Sender, bool &guard)
{
    // `guard` belongs to the caller and lasts between calls: a call that finds it set clears it
    // and does nothing else, so one set off by the row move below does not start the moves again.
    if (guard) {
        guard = false;
        return;
    }
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    guard = true;
    if (PDFReportRunning)
        return;
    grid->Row = 1;
    Application->ProcessMessages();
    grid->Col = 0;
    Application->ProcessMessages();
}

TKeyPressEvent TElementEditorFrame::NumberKeyFilter(NumberKeyClass keyClass)
{
    return [keyClass](TObject *sender, TKeyChar &Key) { Key = FilterNumberKeyAt(sender, Key, keyClass); };
}

void TElementEditorFrame::RemarkMemoKeyPress(TMemo *memo, TKeyChar &Key, bool &pastePending)
{
    constexpr TKeyChar kEnter = 13, kBackspace = 8, kPaste = 22;
    const int line = memo->CaretPos.Get().y;
    // The caret may stand beyond the stored lines, as in an empty memo; the line then counts as
    // empty.
    const std::string current = line < memo->Lines->Count ? (*memo->Lines)[line] : std::string();
    // Key 0 drops the key. A full line still takes Enter and Backspace, so the user can go on or
    // shorten it.
    if (Key != kEnter && Key != kBackspace && current.size() >= static_cast<std::size_t>(MaxRemarkLineLength))
        Key = 0;
    // With a limit of 5, five lines hold four breaks, so a further Enter is refused.
    const int lineBreaks = memo->Lines->Count - 1;
    if (Key == kEnter && lineBreaks >= MaxRemarkLines - 1)
        Key = 0;
    if (line + 1 > MaxRemarkLines)
        Key = 0;
    if (Key == kPaste)
        pastePending = true;
    // A refused key changes nothing and so does not count as an edit.
    if (Key != 0)
        SetModified();
}

void TElementEditorFrame::RemarkMemoChange(TMemo *memo, bool &pastePending)
{
    // LimitMemoText rewrites the memo, which would otherwise call this handler again.
    auto detached = DetachHandler(memo->OnChange);
    // Ctrl+V never reaches the key handler here, so text beyond the limits is re-wrapped
    // whenever it appears; typed text never exceeds them.
    bool beyond = memo->Lines->Count > MaxRemarkLines;
    for (int i = 0; i < memo->Lines->Count && !beyond; ++i)
        beyond = (*memo->Lines)[i].size() > static_cast<std::size_t>(MaxRemarkLineLength);
    if (pastePending || beyond) {
        pastePending = false;
        // Wrapping only moves words (the blank at a break goes): what counts is the rest.
        const std::size_t offered = VisibleCharacters(memo->Lines->Lines());
        // `offered` is counted before this call; afterwards what was cut could no longer be told.
        LimitMemoText(memo, MaxRemarkLineLength, MaxRemarkLines);
        ReportMemoCut(VisibleCharacters(memo->Lines->Lines()), offered, MaxRemarkLineLength, MaxRemarkLines);
    }
    SetModified();
}
