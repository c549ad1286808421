#pragma once
// What the element kinds share: values kept by row (TElementValues), the kind's
// table bound to them and to the numeric twin N, the conversion, and the
// calculation step of a project recalculation, which replays the verdict and
// messages of an element that was not edited since its last calculation (the values'
// edit mark) and whose other inputs are as they were. Extra are inputs beyond the
// rows (the external wall's facade elements), compared with their last state. The
// range check puts the numbers it reads into a TRowNumbers that the conversion after
// a passed check takes, so a full calculation reads each text once.
#include "SrcBA/DataItemRows.h"
#include "SrcBA/ElementValues.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/LastCalculation.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/Shared/InfoLines.h"
#include "platform/base/Assert.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The Extra inputs of a kind: a kind with any names them.
template <class... Extra> class TMoreInputs {
protected:
    virtual ~TMoreInputs() = default;
    virtual std::tuple<const Extra &...> MoreInputs() const = 0;
    virtual std::tuple<Extra &...> MoreInputsToTake() = 0;
};
template <> class TMoreInputs<> {
protected:
    virtual ~TMoreInputs() = default;
    virtual std::tuple<> MoreInputs() const { return {}; }
    virtual std::tuple<> MoreInputsToTake() { return {}; }
};

template <class N, class... Extra> class TRowElement : public TTreeElement, protected TMoreInputs<Extra...> {
public:
    // The stored value of a row by position.
    std::string &Text(int row) { return Values.Text(row); }
    const std::string &Text(int row) const { return Values.Text(row); }
    int &Int(int row) { return Values.Int(row); }
    int Int(int row) const { return Values.Int(row); }
    bool &Flag(int row) { return Values.Flag(row); }
    bool Flag(int row) const { return Values.Flag(row); }

    // The table anew: the kind's rows bound to this element, no control bound.
    void InitDataItems()
    {
        Rows->Bind(DataItems, Values, NumData);
        ItemsLanguage = LanguageIndex;
        ItemsLanguageLoads = LanguageFileLoads();
    }
    // Converts every row's text into the numeric twin (a number the check read, from
    // `checked`); the table is built anew when the language or its file changed, else
    // it only loses its control binding.
    void UpdateNumData(const TRowNumbers *checked = nullptr)
    {
        if (ItemsLanguage != LanguageIndex || ItemsLanguageLoads != LanguageFileLoads() ||
            DataItems.size() != static_cast<std::size_t>(Rows->Layout().RowCount()) + 1)
            InitDataItems();
        else
            UnbindControls(DataItems);
        TDataIO::TextToValues(DataItems, 0, checked);
        ConvertMore();
        Last.Forget(); // the twin holds the texts' numbers, not the results
    }
    // Check, convert, calculate; invalid data keep the previous results and their
    // messages go to the remark list.
    void Calculate(TProjectNode *node) override
    {
        const TCalcSettings settings = CurrentCalcSettings();
        if (Last.Holds(settings, Values.Edited(), this->MoreInputs())) {
            CheckMessageList = Last.CheckMessages();
        } else {
            CheckMessageList.clear();
            bool valid = true;
            TRowNumbers checked;
            CheckKeepingNumbers(checked, [&] { CheckForCalculation(valid, CheckMessageList); });
            if (ReadFault) {
                valid = false;
                CheckMessageList.push_back(GetLngText("MSGBOX_ValueNotReadable"));
            }
            if (valid) {
                UpdateNumData(&checked);
                RunCalculation(settings);
                ++Runs;
            }
            Values.ClearEdited();
            Last.Remember(settings, valid, CheckMessageList, this->MoreInputs());
        }
        if (!Last.Valid()) {
            AddInfoLines("        ", CheckMessageList);
            return;
        }
        if (node)
            CalculateChildren(this, node);
    }
    // True when the last calculation's check found the inputs invalid: the twin
    // then holds earlier values, and the check's messages say why.
    bool LastCheckFailed() const { return Last.Failed(); }
    const std::vector<std::string> &LastCheckMessages() const { return Last.CheckMessages(); }
    // How often the element went the whole way (check, conversion, calculation).
    int CalculationRuns() const { return Runs; }

    // The editor's controls into the rows, then converted.
    // The editor's data replace what reading the file noted.
    void GetData(TForm *form) override
    {
        ReadFromForm(form);
        ReadNotes.clear();
        ReadFault = false;
        UpdateNumData();
    }
    // The values (converted there) of an editor's working copy of this kind; the next
    // calculation starts from them.
    void TakeEditedData(const TTreeElement &working) override
    {
        const auto *from = dynamic_cast<const TRowElement *>(&working);
        SONITUS_ASSERT(from);
        Values = from->Values;
        NumData = from->NumData;
        this->MoreInputsToTake() = from->MoreInputs();
        InitDataItems();
        Last.Forget();
    }
    // The editor read and checked; the rows are converted only when valid, so a text
    // that is no number is reported once, by the check.
    bool DialogValidData(std::vector<std::string> &messages, TForm *form) override
    {
        ReadFromForm(form);
        bool valid = true;
        TRowNumbers checked;
        CheckKeepingNumbers(checked, [&] { CheckData(valid, messages); });
        if (valid)
            UpdateNumData(&checked);
        return valid;
    }

    // Every kind's first row is its name (read without the edit mark).
    std::string GetName() override { return std::as_const(Values).Text(0); }
    // The element block with its rows (and the folder's node data).
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override
    {
        WriteElementBlock(node, lines, level, Block, DataItems);
    }
    // The block of a new element: the rows' defaults.
    void WriteToList(TLineList &lines, int level) override { WriteTemplateBlock(lines, level, Block, DataItems); }

    TElementValues Values;
    TDataItems DataItems;
    N NumData;
    TProjectNode *ElementNode = nullptr;
    std::string ObjectName;

protected:
    TRowElement(TKindRows<N> &rows, const char *block, std::string objectName)
        : Values(rows.Layout()), ObjectName(std::move(objectName)), Block(block), Rows(&rows)
    {
        InitDataItems();
    }
    // A copy gets its own table, bound to its own values, and remembers no calculation.
    TRowElement(const TRowElement &other)
        : TTreeElement(other), Values(other.Values), NumData(other.NumData), ElementNode(other.ElementNode),
          ObjectName(other.ObjectName), Block(other.Block), Rows(other.Rows)
    {
        InitDataItems();
    }
    TRowElement &operator=(const TRowElement &other)
    {
        if (this == &other)
            return *this;
        TTreeElement::operator=(other);
        Values = other.Values;
        NumData = other.NumData;
        ElementNode = other.ElementNode;
        ObjectName = other.ObjectName;
        Last.Forget();
        InitDataItems();
        return *this;
    }

    // The range check of every row, for a kind's CheckData; while CheckKeepingNumbers
    // runs, the numbers it reads are kept there.
    void CheckRows(bool &valid, std::vector<std::string> &messages)
    {
        TDataIO::CheckRanges(DataItems, valid, messages, 0, Checking);
    }
    template <class Check> void CheckKeepingNumbers(TRowNumbers &checked, Check check)
    {
        TRowNumbers *const outer = Checking;
        Checking = &checked;
        try {
            check();
        } catch (...) {
            Checking = outer;
            throw;
        }
        Checking = outer;
    }
    // The check of a calculation: by default the caption, then CheckData.
    virtual void CheckForCalculation(bool &valid, std::vector<std::string> &messages)
    {
        messages.push_back(CheckCaption());
        CheckData(valid, messages);
    }
    virtual std::string CheckCaption() { return GetName(); }
    virtual void RunCalculation(const TCalcSettings &settings) = 0;
    // Numbers the twin takes from the Extra inputs.
    virtual void ConvertMore() {}
    // The kind's editor into the rows, without converting.
    virtual void ReadFromForm(TForm *form) = 0;
    // Every row up to the end row takes its bound control's state, the value of row
    // indexRow as it stands at that row passed along; then the binding goes.
    void ReadBoundControls(int indexRow)
    {
        for (TDataItem &row : DataItems) {
            if (row.IsEnd())
                break;
            TDataIO::GetFromControl(row, Int(indexRow));
        }
        UnbindControls(DataItems);
        Values.MarkEdited();
    }

private:
    const char *Block; // the element block's name in the file
    TKindRows<N> *Rows;
    int ItemsLanguage = -1;          // language the table's descriptions and defaults were built in
    unsigned ItemsLanguageLoads = 0; // and the language file then in use
    TLastCalculation<Extra...> Last;
    int Runs = 0;
    TRowNumbers *Checking = nullptr; // while a check keeps the numbers it reads
};

// An element kind edited in its Form: the editor made (none beyond four while the limit
// holds), recognised, loaded, shown again and closed, and the form read back into the
// rows (then what it holds beyond its bound rows, where its ReadBeyondRows says), the
// same for every kind. Element is the kind itself. The members are defined in
// EditedRowElement.h, where Form is known, and instantiated beside the kind.
template <class Element, class Form, class N, class... Extra> class TEditedRowElement
    : public TRowElement<N, Extra...> {
public:
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override;
    bool DialogGood(TForm *form) override;
    void PutData(TForm *form) override;
    // Makes an open editor show this element again; its unapplied edits are lost.
    void RefreshOpenForm();
    void CloseForm() override;
    // The editor's controls into the rows (binding first), without converting.
    void ReadFromForm(TForm *form) override;

protected:
    using TRowElement<N, Extra...>::TRowElement;
};
