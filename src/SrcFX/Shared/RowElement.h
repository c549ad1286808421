#pragma once
// What the element kinds share: values kept by row (TElementValues), the kind's
// table bound to them and to the numeric twin N, the conversion, and the
// calculation step of a project recalculation, which replays the verdict and
// messages of an element that was not edited since its last calculation (the values'
// edit mark) and whose settings are as they were, and checks and converts only the
// edited rows when the rest passed before. Extra are inputs beyond the rows (the
// external wall's facade elements), lists with edit marks of their own. The range
// check puts the numbers it reads into a TRowNumbers that the conversion after a
// passed check takes, so a calculation reads each text once.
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
#include "platform/base/ScopedValue.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The Extra inputs of a kind (edited lists, EditedList.h): a kind with any names them.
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
    // The element's table: its kind's rows bound to its values and twin, made when first
    // used and kept while the element is shown in an editor, a view or a report; the
    // calculation, the file reader and the writer make one only for as long as they
    // need it, so that an element no one looks at holds its values and twin, not a copy
    // of its kind's table. Use through a non-const element may change values through
    // the rows: it marks them edited.
    class TRows {
    public:
        explicit TRows(TRowElement &owner) : Owner(owner) {}
        TRows(const TRows &) = delete;
        TRows &operator=(const TRows &) = delete;

        operator TDataItems &() { return Get(); }
        operator const TDataItems &() const { return Get(); }
        TDataItem &operator[](std::size_t i) { return Get()[i]; }
        const TDataItem &operator[](std::size_t i) const { return Get()[i]; }
        std::size_t size() const { return Get().size(); }
        bool empty() const { return Get().empty(); }
        auto begin() { return Get().begin(); }
        auto end() { return Get().end(); }
        auto begin() const { return Get().begin(); }
        auto end() const { return Get().end(); }
        TDataItem &at(std::size_t i) { return Get().at(i); }
        const TDataItem &at(std::size_t i) const { return Get().at(i); }
        TDataItem &front() { return Get().front(); }
        const TDataItem &front() const { return Get().front(); }
        TDataItem &back() { return Get().back(); }
        const TDataItem &back() const { return Get().back(); }

        // The table to bind the editor's controls to its rows: binding changes no value.
        TDataItems &ForBinding() { return const_cast<TDataItems &>(std::as_const(*this).Get()); }

        bool Made() const { return !Table.empty(); }
        void Drop() { TDataItems().swap(Table); }

    private:
        friend class TRowElement;
        TDataItems &Get()
        {
            Owner.Values.MarkEdited();
            return const_cast<TDataItems &>(std::as_const(*this).Get());
        }
        const TDataItems &Get() const
        {
            if (Table.empty())
                Owner.BindTable(Table);
            return Table;
        }
        TRowElement &Owner;
        mutable TDataItems Table;
    };
    // The table in use while this lives: one it made is dropped afterwards.
    class TRowsInUse {
    public:
        explicit TRowsInUse(TRows &rows) : Rows(rows), Had(rows.Made()) {}
        ~TRowsInUse()
        {
            if (!Had)
                Rows.Drop();
        }
        TRowsInUse(const TRowsInUse &) = delete;
        TRowsInUse &operator=(const TRowsInUse &) = delete;

    private:
        TRows &Rows;
        bool Had;
    };

    // The stored value of a row by position.
    std::string &Text(int row) { return Values.Text(row); }
    const std::string &Text(int row) const { return Values.Text(row); }
    int &Int(int row) { return Values.Int(row); }
    int Int(int row) const { return Values.Int(row); }
    bool &Flag(int row) { return Values.Flag(row); }
    bool Flag(int row) const { return Values.Flag(row); }

    // The table anew: the kind's rows bound to this element, no control bound.
    void InitDataItems() { BindTable(DataItems.Table); }
    // The table in use while the returned object lives (readers hold it while they read).
    [[nodiscard]] TRowsInUse RowsInUse() { return TRowsInUse(DataItems); }
    // Converts every row's text into the numeric twin (a number the check read, from
    // `checked`), straight from the values where the element has no table; a table it
    // has is built anew when the language or its file changed, else it only loses its
    // control binding.
    void UpdateNumData(const TRowNumbers *checked = nullptr)
    {
        RefreshTable();
        ConvertRows(nullptr, checked);
        ConvertMore();
        Rows->KeepCalculated(NumData, CalculatedInputs);
        Last.Forget(); // the twin holds the texts' numbers, not the results
    }
    // Check, convert, calculate; invalid data keep the previous results and their
    // messages go to the remark list. When the last check passed on the same basis and
    // only some rows were edited since, only those rows are checked and converted: the
    // others would pass as before, and the twin holds their numbers.
    void Calculate(TProjectNode *node) override
    {
        const TCalcSettings settings = CurrentCalcSettings();
        if (Last.Holds(settings, Values.Edited() || MoreInputsEdited())) {
            CheckMessageList = Last.CheckMessages();
        } else {
            CheckMessageList.clear();
            const bool valid = CheckAndConvertEdited(
                settings, [&](bool &v, std::vector<std::string> &m) { CheckForCalculation(v, m); }, CheckMessageList);
            if (valid) {
                CalculateKeepingInputs(settings);
                ++Runs;
            }
            Last.Remember(settings, valid, CheckMessageList);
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
    // How many rows the conversions converted so far.
    long long RowsConverted() const { return Converted; }

    // The editor's controls into the rows, then converted.
    // The editor's data replace what reading the file noted.
    void GetData(TForm *form) override
    {
        ReadFromForm(form);
        ReadNotes.clear();
        ReadFault = false;
        UpdateNumData();
    }
    // The values of an editor's working copy of this kind that changed since it was last
    // taken over; the next calculation checks and converts what differs. The values keep
    // their places, so a table of the element stays bound to them.
    void TakeEditedData(TTreeElement &working) override
    {
        auto *from = dynamic_cast<TRowElement *>(&working);
        SONITUS_ASSERT(from);
        // A copy knows what changed since this element last had its values, else every row
        // is compared.
        const bool compareAll = from->TakenBy != this;
        Values.TakeChangesOf(from->Values, compareAll);
        from->TakenBy = this;
        auto take = [compareAll](auto &to, auto &given) {
            if ((compareAll || given.Untaken()) && !(to == given))
                to = given;
            given.ClearUntaken();
        };
        std::apply(
            [&](auto &...to) { std::apply([&](auto &...given) { (take(to, given), ...); }, from->MoreInputsToTake()); },
            this->MoreInputsToTake());
        if constexpr (kCheckedBuild)
            SONITUS_ASSERT(Values == from->Values && this->MoreInputs() == from->MoreInputs());
    }
    // This element was just loaded from `element` as an editor's working copy and
    // changed since in places (codes the editor does not know): the rows where it
    // differs are its edits and not yet taken over, the others passed the element's
    // last check if that passed.
    void LoadedFrom(const TRowElement &element)
    {
        Values.NoteDifferencesFrom(element.Values);
        std::apply(
            [&](auto &...mine) {
                std::apply([&](const auto &...theirs) { (mine.NoteDifferencesFrom(theirs), ...); },
                           element.MoreInputs());
            },
            this->MoreInputsToTake());
        Last.TakeCheckOf(element.Last);
        TakenBy = &element;
    }
    // The editor read and checked; the rows are converted only when valid, so a text
    // that is no number is reported once, by the check.
    bool DialogValidData(std::vector<std::string> &messages, TForm *form) override
    {
        ReadFromForm(form);
        return CheckFormInput(messages);
    }

    // After the editor's controls were read into the rows: the check of what the read
    // changed (of every row when the last check did not pass), and the conversion of it
    // when it passes.
    bool CheckFormInput(std::vector<std::string> &messages)
    {
        const TCalcSettings settings = CurrentCalcSettings();
        // Nothing changed since a check that passed: it passes as it stands.
        if (Last.Passed(settings) && !Values.Edited() && !MoreInputsEdited())
            return true;
        const bool valid = CheckAndConvertEdited(
            settings, [&](bool &v, std::vector<std::string> &m) { CheckData(v, m); }, messages, false);
        Last.RememberCheck(settings, valid);
        return valid;
    }
    // Every kind's first row is its name (read without the edit mark).
    std::string GetName() override { return std::as_const(Values).Text(0); }
    // The element block with its rows (and the folder's node data).
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override
    {
        WriteElementBlock(node, lines, level, Block, KindRows(), Values);
    }
    // The block of a new element: the rows' defaults.
    void WriteToList(TLineList &lines, int level) override { WriteTemplateBlock(lines, level, Block, KindRows()); }
    // The rows as the kind has them (keys, types, descriptions, defaults): the element's
    // table where it has one (the descriptions it was built with), else its kind's.
    const TDataItems &KindRows() const { return DataItems.Made() ? DataItems.Table : Rows->Prototype(); }

    TElementValues Values;
    TRows DataItems{*this};
    N NumData;
    TProjectNode *ElementNode = nullptr;
    std::string ObjectName;

protected:
    TRowElement(TKindRows<N> &rows, const char *block, std::string objectName)
        : Values(rows.Layout()), ObjectName(std::move(objectName)), Block(block), Rows(&rows)
    {}
    // A copy gets its own table when it needs one, bound to its own values, and
    // remembers no calculation.
    TRowElement(const TRowElement &other)
        : TTreeElement(other), Values(other.Values), NumData(other.NumData), ElementNode(other.ElementNode),
          ObjectName(other.ObjectName), Block(other.Block), Rows(other.Rows)
    {}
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
        if (DataItems.Made())
            InitDataItems();
        return *this;
    }

    // The range check of every row (while a calculation checks the edited rows alone,
    // of those), for a kind's CheckData; while CheckKeepingNumbers runs, the numbers it
    // reads are kept there.
    void CheckRows(bool &valid, std::vector<std::string> &messages)
    {
        ForEachRow(OnlyRows, [&](TDataItem &row) {
            bool passes = true;
            TDataIO::CheckRange(row, passes, 0, messages, Checking);
            if (!passes)
                valid = false;
            else if (ConvertChecked)
                ConvertRow(row, Checking);
        });
    }
    // True while a calculation checks the edited rows alone: what else a kind checks
    // from inputs that were not edited passed at the last check.
    bool CheckingEditedRowsOnly() const { return OnlyRows != nullptr; }
    // Whether an Extra input was edited since the last calculation.
    bool MoreInputsEdited() const
    {
        return std::apply([](const auto &...list) { return (list.Edited() || ... || false); }, this->MoreInputs());
    }
    template <class Check> void CheckKeepingNumbers(TRowNumbers &checked, Check check)
    {
        const TScopedValue<TRowNumbers *> keeping(Checking, &checked);
        check();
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
        // The table's rows change the values through their bindings: each row whose value
        // the read changed counts as edited, the others do not.
        TDataItems &table = DataItems.Table;
        SONITUS_ASSERT(!table.empty());
        for (TDataItem &row : table) {
            if (row.IsEnd())
                break;
            if (TDataIO::GetFromControl(row, std::as_const(Values).Int(indexRow)))
                Values.NoteEdited(row.Index());
        }
        UnbindControls(table);
    }

private:
    // A table the element has is built anew when the language or its file changed, else
    // it only loses its control binding.
    void RefreshTable()
    {
        if (!DataItems.Made())
            return;
        if (ItemsLanguage != LanguageIndex || ItemsLanguageLoads != LanguageFileLoads() ||
            DataItems.size() != static_cast<std::size_t>(Rows->Layout().RowCount()) + 1)
            InitDataItems();
        else
            UnbindControls(DataItems.Table);
    }
    // Every row up to the end row, or the rows `only` names, bound to the values and the
    // twin: the element's table's rows where it has one, else the kind's rows bound on
    // the spot.
    template <class F> void ForEachRow(const std::vector<int32_t> *only, F f)
    {
        const bool own = DataItems.Made();
        const TDataItems &rows = own ? DataItems.Table : Rows->Prototype();
        const int count = static_cast<int>(rows.size()) - 1;
        auto one = [&](int i) {
            TDataItem row = own ? rows[static_cast<std::size_t>(i)] : Rows->BoundRow(rows, i, Values, NumData);
            f(row);
        };
        if (!only) {
            for (int i = 0; i < count; ++i)
                one(i);
            return;
        }
        for (const int32_t i : *only)
            if (i < count)
                one(i);
    }
    // Checks the rows with `check` (the edited rows alone when the last check passed on
    // the same basis and only some were edited since) and, when they pass, converts them;
    // the edit marks are cleared. Checking every row, each row that passes is converted
    // at once, and the twin's numbers go back to what they were if the element does not
    // pass; the few edited rows are converted after their check passed, the numbers the
    // last conversion gave the rows the calculation may write put back first.
    template <class Check> bool CheckAndConvertEdited(const TCalcSettings &settings, Check check,
                                                      std::vector<std::string> &messages, bool readFaultCounts = true)
    {
        const bool moreEdited = MoreInputsEdited();
        const TRowsInUse use(DataItems);
        std::vector<int32_t> edited;
        const bool someRows = Last.Passed(settings) && !Values.AllEdited();
        if (someRows)
            edited = SortedRows(Values.EditedRows());
        const TScopedValue<const std::vector<int32_t> *> only(OnlyRows, someRows ? &edited : nullptr);
        RefreshTable();
        std::vector<unsigned char> before;
        if (!someRows)
            TKindRows<N>::KeepBytes(NumData, before);
        bool valid = true;
        TRowNumbers checked(someRows ? 0 : static_cast<std::size_t>(Rows->Layout().RowCount()));
        {
            const TScopedValue<bool> converting(ConvertChecked, !someRows);
            CheckKeepingNumbers(checked, [&] { check(valid, messages); });
        }
        if (readFaultCounts && ReadFault) {
            valid = false;
            messages.push_back(ValueNotReadableText());
        }
        if (!valid) {
            if (!someRows)
                Rows->RestoreRows(before, NumData);
        } else {
            if (someRows) {
                Rows->RestoreCalculated(CalculatedInputs, NumData);
                ConvertRows(&edited, &checked);
            }
            if (!someRows || moreEdited)
                ConvertMore();
            if (someRows)
                VerifyEditedConversion();
            if (someRows && !moreEdited)
                Rows->KeepCalculatedRows(NumData, CalculatedInputs, edited);
            else
                Rows->KeepCalculated(NumData, CalculatedInputs);
        }
        Values.ClearEdited();
        std::apply([](auto &...list) { (list.ClearEdited(), ...); }, this->MoreInputsToTake());
        return valid;
    }
    // The calculation of the converted numbers. A checked build also finds any row it
    // wrote that it may not write.
    void CalculateKeepingInputs(const TCalcSettings &settings)
    {
        if constexpr (!kCheckedBuild) {
            RunCalculation(settings);
        } else {
            std::vector<unsigned char> before;
            TKindRows<N>::KeepBytes(NumData, before);
            RunCalculation(settings);
            const int row = Rows->FirstRowWritten(before, NumData);
            if (row >= 0)
                RowFault("the calculation wrote row ", row, ", which is not marked DIF_CALCULATED");
        }
    }
    // A checked build converts every row once more after a conversion of the edited rows
    // alone, and stops where the two differ: nothing but the conversion may have put a
    // number into a row that was not edited.
    void VerifyEditedConversion()
    {
        if constexpr (kCheckedBuild) {
            std::vector<unsigned char> edited;
            TKindRows<N>::KeepBytes(NumData, edited);
            ForEachRow(nullptr, [](TDataItem &row) { TDataIO::TextToValue(row, 0, nullptr); });
            ConvertMore();
            const int row = Rows->FirstRowWritten(edited, NumData, true);
            if (row >= 0)
                RowFault("row ", row,
                         " held another number than its text converts to after the edited rows alone were converted");
        }
    }
    [[noreturn]] void RowFault(const char *before, int row, const char *after)
    {
        const std::string what = before + Rows->Prototype()[static_cast<std::size_t>(row)].Key.str() + after;
        AssertionFailed(what.c_str(), __FILE__, __LINE__);
    }
    void ConvertRow(TDataItem &row, const TRowNumbers *checked)
    {
        TDataIO::TextToValue(row, 0, checked);
        ++Converted;
    }
    void ConvertRows(const std::vector<int32_t> *only, const TRowNumbers *checked)
    {
        ForEachRow(only, [&](TDataItem &row) { ConvertRow(row, checked); });
    }
    static std::vector<int32_t> SortedRows(std::span<const int32_t> marked)
    {
        std::vector<int32_t> rows(marked.begin(), marked.end());
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        return rows;
    }

    void BindTable(TDataItems &table)
    {
        Rows->Bind(table, Values, NumData);
        ItemsLanguage = LanguageIndex;
        ItemsLanguageLoads = LanguageFileLoads();
    }

    const char *Block; // the element block's name in the file
    TKindRows<N> *Rows;
    int ItemsLanguage = -1;          // language the table's descriptions and defaults were built in
    unsigned ItemsLanguageLoads = 0; // and the language file then in use
    TLastCalculation Last;
    int Runs = 0;
    long long Converted = 0;
    TRowNumbers *Checking = nullptr;                // while a check keeps the numbers it reads
    const std::vector<int32_t> *OnlyRows = nullptr; // while a calculation checks the edited rows alone
    bool ConvertChecked = false;                    // while a calculation converts each row that passes
    // The numbers the last conversion gave the rows the calculation may write (a value it
    // works out unless one is typed): put back before the next calculation that converts
    // only the edited rows.
    std::vector<unsigned char> CalculatedInputs;
    // The element that last had this working copy's values (it was loaded from it or took
    // them over): the values' untaken rows are what it lacks.
    const TRowElement *TakenBy = nullptr;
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
    // The tree's spare hooks do nothing for an element, which has no children to be told of.
    void Reserved() override {}
    void Service() override {}
    void ChildrenChanged() override {}
    // An element block is read by its node type's reader, not by name.
    void ReadFromList(const std::string &) override { SONITUS_ASSERT(!"ReadFromList of an element kind"); }

protected:
    using TRowElement<N, Extra...>::TRowElement;
};
