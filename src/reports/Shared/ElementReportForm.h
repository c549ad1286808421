#pragma once
// What the report forms of the element kinds share beyond the frame: the element's
// cover (address block on a single report, title page in a whole-project report), its
// remarks pages, data pages with header and footer, bands stacked below each other,
// and the cells and symbols of value tables. Each page takes the element its page-list
// entry is bound to, so pages left out never shift the elements.
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "reports/Engine/FReportMain_PDF.h"
#include "reports/Shared/ReportFrame.h"
#include "platform/Types.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TImage;
class TLabel;
class TMemo;
class TPanel;
class TShape;
class QImage;

class TElementReportForm : public TReportFrame, public TElementReport {
public:
    TElementReportForm(TComponent *owner, std::vector<TTreeElement *> &queue, int &index);

    std::vector<TTreeElement *> &Queue() override { return FQueue; }
    int &QueueIndex() override { return FIndex; }
    TReportPageRef Cover() override { return {CoverPage.Page, CoverPage.PageNr}; }
    TReportPageRef Remarks() override { return {Remark.Page, Remark.PageNr}; }
    TReportPageRef RemarksContinued() override { return {Remark.PageContinued, Remark.PageNrContinued}; }
    int RemarkLines(TTreeElement *element, std::vector<std::string> &lines, bool &plan) override;

    // A page with a 35-high header band carrying the header text over a line, and the footer.
    struct TDataPage {
        TPanel *Page, *Area, *Header;
        TLabel *HeaderText;
        TFooter Footer;
    };

    // The element the last page took (none before the first page of a run).
    TTreeElement *TakenElement() const { return FTaken; }

protected:
    // Reads the element's data (the open editor's working copy when it has one) and
    // calculates it: every page of the element reads this snapshot.
    virtual void TakeElement(TTreeElement *element) = 0;
    virtual std::string ElementName() const = 0;
    virtual std::string PlanPath() const = 0;
    // The standard's line of the cover.
    virtual std::string CoverStandardText() const = 0;
    // The remark text of the snapshot as the remarks memo takes it, line by line; the
    // number of remark blocks, and whether a plan picture is shown.
    virtual int RemarkText(std::vector<std::string> &text, bool &plan) const = 0;

    // The page being filled takes its element when it is the first of it or another.
    void TakeCurrent();

    // The cover named pageName; its standard-text label is named normName.
    void MakeCover(const std::string &pageName, const std::string &normName, const TCoverLayout &layout);
    // Address block and standard text on a single report, the title page (header text,
    // standard text, project and element name) in a whole-project report.
    void FillCover(const std::string &standardText) { FillCoverPage(standardText, standardText, ElementName(), ""); }

    // The remarks page and its continuation page (prefix "qr_HTW_" …, the page named
    // prefix + page, its continuation page + "_A") with their fill hooks.
    void MakeRemarks(const std::string &prefix, const std::string &page = "Page2");

    TDataPage MakeDataPage(const std::string &pageName, const std::string &suffix);
    void FillDataFrame(TDataPage &page);
    // Tops of the visible bands, one below the other from `top`.
    static void StackBands(const std::vector<TPanel *> &bands, int top);

    // A rectangle of a value table.
    TShape *Cell(TPanel *band, int l, int t, int w, int h, TColor fill = clWhite, bool outline = true);
    // A symbol such as R'w,2: the letter and its subscript 4 px lower and 8 points.
    std::pair<TLabel *, TLabel *> Symbol(TPanel *band, const std::string &name, int x, int y, const std::string &main,
                                         const std::string &sub, int px = 13, bool bold = false);
    TImage *FixedPicture(TPanel *band, const std::string &name, int l, int t, int w, int h, const QImage &picture);
    // The width of a label's caption as it prints, in design pixels.
    static int CaptionWidth(const TLabel *label);
    // Labels that read as one line (a formula with its subscripts): each one after the
    // caption of the one before, from the first one's place.
    static void ChainLabels(std::initializer_list<TLabel *> labels);

private:
    int WrappedRemarks(std::vector<std::string> &lines, bool &plan) const;
    std::vector<TTreeElement *> &FQueue;
    int &FIndex;
    TTreeElement *FTaken = nullptr;
};

// What a report reads of an element: a converted copy of its open editor's working copy
// when it has an editor (which then has no pending changes), else of the element. The
// report keeps no pointer to the editor and opens none.
template <class D, class Editor> std::unique_ptr<D> ReportSnapshot(TTreeElement *element)
{
    const D *source = nullptr;
    if (auto *editor = element ? dynamic_cast<Editor *>(element->OpenForm) : nullptr)
        source = &editor->WorkData;
    else
        source = dynamic_cast<D *>(element);
    auto copy = source ? std::make_unique<D>(*source) : std::make_unique<D>();
    // The pages read the rows through the table: made once, for the conversion too.
    copy->InitDataItems();
    copy->UpdateNumData();
    return copy;
}

// A report whose pages read one calculated snapshot of a D, the kind Editor edits:
// Calculate(numbers, settings) calculates it, FillRemarks(data, text, plan) writes its
// remark text and returns the number of remark blocks.
template <class D, class Editor, auto Calculate, auto FillRemarks> class TSnapshotReportForm
    : public TElementReportForm {
public:
    using TElementReportForm::TElementReportForm;
    // The element the pages read, calculated; none before the first page.
    const D *Data() const { return FData.get(); }
    // The run's snapshots go; the last one stays for a look at it, without its table.
    void RunEnded() override
    {
        FSnapshots.clear();
        DropTable();
    }
    // How many snapshots hold a table of their rows (between runs none).
    int HeldTables() const
    {
        int n = FData && FData->DataItems.Made() ? 1 : 0;
        for (const auto &[element, data] : FSnapshots)
            n += data != FData && data->DataItems.Made();
        return n;
    }

protected:
    // The page list takes each element once, calculated; the element's pages print
    // that same snapshot, so they hold what the list counted. A list starts anew with
    // its first element.
    void TakeElement(TTreeElement *element) override
    {
        std::shared_ptr<D> next;
        if (auto it = FSnapshots.find(element); CurrentReportPage && it != FSnapshots.end())
            next = it->second;
        if (!next) {
            next = ReportSnapshot<D, Editor>(element);
            Calculate(next->NumData, CurrentCalcSettings());
        }
        if (!CurrentReportPage) {
            if (Queue().size() <= 1)
                FSnapshots.clear();
            FSnapshots[element] = next;
        }
        if (next != FData)
            DropTable();
        FData = std::move(next);
    }
    // Row 0 holds an element's name.
    std::string ElementName() const override { return FData ? FData->Text(0) : std::string(); }
    std::string PlanPath() const override { return FData ? ItemText(FData->DataItems, "IMG_PATH") : std::string(); }
    int RemarkText(std::vector<std::string> &text, bool &plan) const override
    {
        if (FData)
            return FillRemarks(*FData, text, plan);
        text.clear();
        plan = false;
        return 0;
    }
    std::shared_ptr<D> FData;

private:
    // The snapshot's table is made while its element's pages read it, not for the run.
    void DropTable()
    {
        if (FData)
            FData->DataItems.Drop();
    }
    std::map<TTreeElement *, std::shared_ptr<D>> FSnapshots;
};

// The text of an element's data item by key as the project file holds it ("" when none).
std::string ItemText(const TDataItems &items, const std::string &key);
// The names an element gives its constructions, layers and linings (the texts of its
// items whose key ends in "NAME"), each once, the longest first.
std::vector<std::string> ConstructionNames(const TDataItems &items);
// A text without leading and trailing blanks and control characters, split at its line
// breaks (nothing for an empty text): an element's description as its remarks print it.
std::vector<std::string> DescriptionLines(const std::string &text);
// The description block of a remark text: its heading (with a line of one blank below
// it when blankLine is set), the description's lines and `emptyLines` empty lines; the
// blocks it counts (2), none for an empty description.
int DescriptionBlock(const std::string &description, int emptyLines, std::vector<std::string> &text,
                     bool blankLine = false);
// The end of a remark text: a plan picture (IMG_PATH) counts as a block of its own, and
// a text without blocks is empty; the number of blocks.
int EndRemarkText(const TDataItems &items, int blocks, std::vector<std::string> &text, bool &plan);
// Fixed notation with `digits` decimals and the point, as the report pages print numbers.
std::string ReportNumber(long double value, int digits);
// A no-break space: a wrapped text never breaks there.
inline constexpr const char *kNoBreakSpace = "\xC2\xA0";
// A number and its unit ("2.60 m") that a wrapped label keeps on one line.
std::string ReportQuantity(long double value, int digits, const std::string &unit);
// The picture of a main-window image ("img_OK" …), empty when there is none.
QImage MainWindowPicture(const char *name);
