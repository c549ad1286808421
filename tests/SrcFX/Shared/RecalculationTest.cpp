// A recalculation skips an element that was not edited and whose calculation settings,
// row bounds and other inputs are as at its last calculation, and replays its verdict
// and remark lines; an edit, any other change, a conversion in between or a copy makes
// it go the whole way again.
#include "SrcBA/LanguageDocument.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "AllFolderKinds.h"
#include "ElementRows.h"
#include "SrcBA/UProjectIO.h"
#include "TestFolders.h"
#include "WallTestSupport.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

int RowWithKey(const TDataItems &items, const std::string &key)
{
    for (const TDataItem &row : items)
        if (!row.IsEnd() && row.Key == key)
            return row.Index();
    ADD_FAILURE() << "no row " << key;
    return 0;
}

// Per kind: a valid element, a decimal row that enters its results, a value for it
// that changes them, and a text the check refuses.
struct RaumKind {
    using Element = TData_Raum;
    static auto &Rows() { return RaumRows(); }
    static std::unique_ptr<Element> Make() { return std::make_unique<Element>("Raum"); }
    static constexpr const char *Edited = "SE_AREA";
    static constexpr const char *Other = "14.5";
    static long double Result(const Element &e) { return e.NumData.SE.AREA; }
};

struct AWKind {
    using Element = TData_AW;
    static auto &Rows() { return AwRows(); }
    static std::unique_ptr<Element> Make()
    {
        auto e = std::make_unique<Element>("Wand");
        TDataIO::SetDefaults(e->DataItems);
        e->Text(RowWithKey(e->DataItems, "AW_L1_D")) = "0.175";
        e->Text(RowWithKey(e->DataItems, "AW_L1_R")) = "2000";
        e->AreaElements.push_back({"Window", "1.2", "1.5", "0.5", "0.9", "35", "-1", "", "255", "0.5", "0"});
        return e;
    }
    static constexpr const char *Edited = "AW_L1_D";
    static constexpr const char *Other = "0.2";
    static long double Result(const Element &e) { return e.NumData.Wall.AW_M; }
};

struct HTWKind {
    using Element = TData_HTW;
    static auto &Rows() { return HTWRows(); }
    static std::unique_ptr<Element> Make()
    {
        auto e = std::make_unique<Element>("Doppelwand");
        TDataIO::SetDefaults(e->DataItems);
        TypeHTWWorkedExample(e->DataItems);
        return e;
    }
    static constexpr const char *Edited = "L2_D";
    static constexpr const char *Other = "0.2";
    static long double Result(const Element &e) { return e.NumData.Rw_OG; }
};

struct LWKind {
    using Element = TData_LW;
    static auto &Rows() { return LWRows(); }
    static std::unique_ptr<Element> Make()
    {
        auto e = std::make_unique<Element>("Aufzug");
        TDataIO::SetDefaults(e->DataItems);
        return e;
    }
    static constexpr const char *Edited = "TRW_L2_D";
    static constexpr const char *Other = "0.3";
    static long double Result(const Element &e) { return e.NumData.mTRW; }
};

template <class Kind> class Recalculation : public testing::Test {
protected:
    using Element = typename Kind::Element;
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        OldLanguage = LanguageIndex;
        OldNorm = CalcNorm;
        LanguageIndex = 1;
        CalcNorm = 1;
        ProjectEvents.AddInfoMessage = [this](int, const std::string &text) { Remarks.push_back(text); };
        e = Kind::Make();
        Edited = RowWithKey(e->DataItems, Kind::Edited);
    }
    void TearDown() override
    {
        ProjectEvents = TProjectEvents{};
        LanguageIndex = OldLanguage;
        CalcNorm = OldNorm;
    }
    // The remark lines of one calculation.
    std::vector<std::string> Calculate(Element &element)
    {
        Remarks.clear();
        element.Calculate(nullptr);
        return Remarks;
    }

    int OldLanguage = 1, OldNorm = 1;
    std::vector<std::string> Remarks;
    TMessageBoxScript Boxes;
    std::unique_ptr<Element> e;
    int Edited = 0;
};

using Kinds = testing::Types<RaumKind, AWKind, HTWKind, LWKind>;
TYPED_TEST_SUITE(Recalculation, Kinds);

TYPED_TEST(Recalculation, AnUnchangedElementIsNotCalculatedAgainAndAnEditedOneIs)
{
    auto &e = *this->e;
    EXPECT_TRUE(this->Calculate(e).empty());
    ASSERT_EQ(e.CalculationRuns(), 1);
    const long double first = TypeParam::Result(e);
    EXPECT_TRUE(this->Calculate(e).empty());
    EXPECT_EQ(e.CalculationRuns(), 1);
    EXPECT_EQ(TypeParam::Result(e), first);

    const std::string original = e.Text(this->Edited);
    e.Text(this->Edited) = TypeParam::Other;
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 2);
    EXPECT_NE(TypeParam::Result(e), first);

    // Back to the first text: calculated again, with the first result.
    e.Text(this->Edited) = original;
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 3);
    EXPECT_EQ(TypeParam::Result(e), first);
}

// Reading an element (its name, its block for the file, a value through the const
// element) is no edit; each change through an accessor is one, even to the same text,
// since no text is compared there.
TYPED_TEST(Recalculation, OnlyAnEditMakesItGoTheWholeWay)
{
    auto &e = *this->e;
    this->Calculate(e);
    ASSERT_EQ(e.CalculationRuns(), 1);
    EXPECT_FALSE(e.GetName().empty());
    TLineList lines;
    e.WriteToList(nullptr, lines, 0);
    EXPECT_FALSE(std::as_const(e).Text(this->Edited).empty());
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 1);

    const std::string same = std::as_const(e).Text(this->Edited);
    e.Text(this->Edited) = same;
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 2);

    // An editor's working copy taken over is compared with the element, row by row: one
    // with the same values is no edit.
    typename TypeParam::Element working(e);
    e.TakeEditedData(working);
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 2);
}

// The element's table of rows hands out its values for change: its non-const use is an
// edit, its const use none.
TYPED_TEST(Recalculation, TheTableUsedForChangeIsAnEdit)
{
    auto &e = *this->e;
    this->Calculate(e);
    const int runs = e.CalculationRuns();
    EXPECT_FALSE(std::as_const(e).DataItems[static_cast<std::size_t>(this->Edited)].Key.empty());
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), runs);
    *ItemString(e.DataItems[static_cast<std::size_t>(this->Edited)]) = TypeParam::Other;
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), runs + 1);
    EXPECT_EQ(std::as_const(e).Text(this->Edited), TypeParam::Other);
}

TYPED_TEST(Recalculation, TheStandardTheLanguageAndTheBoundsCount)
{
    auto &e = *this->e;
    this->Calculate(e);
    CalcNorm = 2;
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 2);
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 2);

    LanguageIndex = 3;
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 3);

    // A bound below the text makes the same text invalid.
    const std::string text = e.Text(this->Edited);
    SetItemBounds(e.DataItems[static_cast<std::size_t>(this->Edited)], nullptr, "0.001");
    const std::vector<std::string> remarks = this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 3);
    ASSERT_FALSE(remarks.empty());
    EXPECT_NE(remarks.back().find(e.DataItems[static_cast<std::size_t>(this->Edited)].Description()),
              std::string::npos);
}

TYPED_TEST(Recalculation, AnInvalidElementReplaysItsRemarkLines)
{
    auto &e = *this->e;
    e.Text(this->Edited) = "1+";
    const std::vector<std::string> first = this->Calculate(e);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(this->Calculate(e), first);
    EXPECT_EQ(CheckMessageList.empty(), false);
    EXPECT_EQ(e.CalculationRuns(), 0);

    // Mended, it calculates; broken the same way again, it gives the same lines.
    e.Text(this->Edited) = TypeParam::Other;
    EXPECT_TRUE(this->Calculate(e).empty());
    EXPECT_EQ(e.CalculationRuns(), 1);
    e.Text(this->Edited) = "1+";
    EXPECT_EQ(this->Calculate(e), first);
}

TYPED_TEST(Recalculation, AConversionInBetweenOrACopyGoesTheWholeWay)
{
    auto &e = *this->e;
    this->Calculate(e);
    const long double result = TypeParam::Result(e);
    e.UpdateNumData(); // the twin holds the texts' numbers again
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 2);
    EXPECT_EQ(TypeParam::Result(e), result);

    typename TypeParam::Element copy(e);
    EXPECT_EQ(copy.CalculationRuns(), 0);
    this->Calculate(copy);
    EXPECT_EQ(copy.CalculationRuns(), 1);
    EXPECT_EQ(TypeParam::Result(copy), result);

    // An element assigned another's values and twin does not take its own memory for them.
    auto other = TypeParam::Make();
    this->Calculate(*other);
    other->Text(this->Edited) = TypeParam::Other;
    other->UpdateNumData();
    *other = e;
    const int runs = other->CalculationRuns();
    this->Calculate(*other);
    EXPECT_EQ(other->CalculationRuns(), runs + 1);
}

// The language editor saves the program's language file and takes it into use: the
// texts of the remark lines change although no input did.
TYPED_TEST(Recalculation, ALanguageFileTakenIntoUseCounts)
{
    auto &e = *this->e;
    e.Text(this->Edited) = "1+";
    const std::vector<std::string> before = this->Calculate(e);
    ASSERT_FALSE(before.empty());

    const std::string program = std::string(SONITUS_BIN_DIR) + "/Language.lng";
    TLanguageDocument document;
    std::string error;
    ASSERT_TRUE(document.Load(program, error)) << error;
    int row = 0;
    while (row < document.RowCount() && document.Cell(row, 0) != "Unacceptable input")
        ++row;
    ASSERT_LT(row, document.RowCount());
    document.SetCell(row, LanguageIndex + 2, "Edited text");
    const std::string dir = MakeTestFolder("recalculation");
    ASSERT_TRUE(document.Save(dir + "/Language.lng", error)) << error;
    ASSERT_EQ(LoadLanguageFile(dir + "/Language.lng"), LngLoadStatus::Ok);

    typename TypeParam::Element fresh(e);
    const std::vector<std::string> full = this->Calculate(fresh);
    const std::vector<std::string> after = this->Calculate(e);
    ASSERT_EQ(LoadLanguageFile(program), LngLoadStatus::Ok);
    RemoveTestFolder(dir);
    EXPECT_NE(full, before);
    EXPECT_EQ(after, full);
}

// Every row of a kind's table up to the end row, with its index.
template <class F> void ForEachRow(const TDataItems &kind, F f)
{
    for (const TDataItem &row : kind) {
        if (row.IsEnd())
            break;
        f(row, row.Index());
    }
}

// A value for a row that differs from `text` and that its check takes, and one it
// refuses (none for a row without a number).
struct RowEdit {
    std::string Other, Refused;
};
RowEdit EditFor(const TDataItem &row, const std::string &text)
{
    const std::string bound = row.Min() != "?" ? std::string(row.Min()) : std::string(row.Max());
    switch (row.Type) {
    case DIT_DECIMAL:
    case DIT_INTTEXT: return {bound != "?" && bound != text ? bound : text == "1" ? "0" : "1", "1+"};
    case DIT_TEXT:
    case DIT_MEMO: return {text + "x", ""};
    default: return {};
    }
}

// Every row changed one at a time, as an editor's accessor changes it or in an editor's
// working copy that the element takes over, to a value its check takes, to one it
// refuses and back: the element (which checks and converts the edited row alone when its
// last check passed) gives what a copy of it gives that checks and converts every row:
// the same remark lines, verdict, messages and twin.
TYPED_TEST(Recalculation, AnEditOfAnyRowGivesWhatAFullCheckGives)
{
    for (const bool takenOver : {false, true}) {
        SCOPED_TRACE(takenOver ? "taken over from a working copy" : "through the accessors");
        this->e = TypeParam::Make();
        auto &e = *this->e;
        this->Calculate(e);
        ASSERT_FALSE(e.LastCheckFailed());
        using Element = typename TypeParam::Element;
        auto edit = [&](auto change) {
            if (!takenOver)
                return change(e);
            Element working(e);
            change(working);
            e.TakeEditedData(working);
        };
        auto same = [&](const char *what, int row) {
            typename TypeParam::Element full(e);
            const std::vector<std::string> remarks = this->Calculate(e);
            ASSERT_EQ(remarks, this->Calculate(full)) << what << " row " << row;
            ASSERT_EQ(e.LastCheckFailed(), full.LastCheckFailed()) << what << " row " << row;
            ASSERT_EQ(e.LastCheckMessages(), full.LastCheckMessages()) << what << " row " << row;
            ASSERT_TRUE(e.NumData == full.NumData) << what << " row " << row;
        };
        const TDataItems &kind = e.KindRows();
        ForEachRow(kind, [&](const TDataItem &row, int i) {
            switch (ValueStorageOf(row.Type)) {
            case TValueStorage::Flag:
                edit([i](Element &x) { x.Flag(i) = !x.Flag(i); });
                same("flag", i);
                edit([i](Element &x) { x.Flag(i) = !x.Flag(i); });
                same("flag back", i);
                break;
            case TValueStorage::Int: {
                const int was = std::as_const(e).Int(i);
                for (const auto &[what, value] :
                     {std::pair{"integer", was + 1}, {"integer below", -1000}, {"integer back", was}}) {
                    edit([i, value](Element &x) { x.Int(i) = value; });
                    same(what, i);
                }
                break;
            }
            case TValueStorage::Text: {
                const std::string was = std::as_const(e).Text(i);
                const RowEdit change = EditFor(row, was);
                edit([&](Element &x) { x.Text(i) = change.Other; });
                same("text", i);
                if (!change.Refused.empty()) {
                    // A refused text leaves the twin as it was, numbers of rows that passed
                    // their checks included.
                    const auto twin = e.NumData;
                    edit([&](Element &x) { x.Text(i) = change.Refused; });
                    same("refused text", i);
                    ASSERT_TRUE(e.LastCheckFailed()) << i;
                    ASSERT_TRUE(e.NumData == twin) << i;
                }
                edit([&](Element &x) { x.Text(i) = was; });
                same("text back", i);
                break;
            }
            case TValueStorage::Texts: break; // no kind has array rows
            }
        });
    }
}

// The calculation writes the numbers of no rows but those marked calculated (their
// numbers are put back before a calculation that converts the edited rows alone): for
// the kind's element and every element of its kind in the shipped examples, as they are
// and with any one flag switched, any one choice at each of its first values, or any one
// decimal at either bound or just below the upper one.
TYPED_TEST(Recalculation, TheCalculationWritesOnlyRowsMarkedCalculated)
{
    using Element = typename TypeParam::Element;
    std::vector<std::unique_ptr<Element>> elements;
    elements.push_back(TypeParam::Make());
    {
        const TAllFolderKinds kinds;
        for (const char *file : {"Beispielprojekt.son", "Raumsituationen.son", "Aussenwaende.son"}) {
            const std::unique_ptr<TProjectNode> project =
                ReadProjectFile(std::string(SONITUS_BIN_DIR) + "/Examples/" + file);
            ASSERT_TRUE(project) << file;
            for (Element *e : ElementsOf<Element>(*project))
                elements.push_back(std::make_unique<Element>(*e));
        }
    }
    int calculated = 0;
    for (auto &element : elements) {
        Element &e = *element;
        auto check = [&](const TDataItem &changed) {
            e.UpdateNumData();
            std::vector<unsigned char> before;
            TKindRows<std::remove_reference_t<decltype(e.NumData)>>::KeepBytes(e.NumData, before);
            this->Calculate(e);
            if (e.LastCheckFailed())
                return;
            ++calculated;
            const int row = TypeParam::Rows().FirstRowWritten(before, e.NumData);
            ASSERT_LT(row, 0) << e.GetName() << ", " << changed.Key.str() << " changed: the calculation wrote "
                              << e.KindRows()[static_cast<std::size_t>(row)].Key.str();
        };
        const TDataItems &kind = e.KindRows();
        check(kind.back());
        ForEachRow(kind, [&](const TDataItem &row, int i) {
            switch (ValueStorageOf(row.Type)) {
            case TValueStorage::Flag:
                e.Flag(i) = !e.Flag(i);
                check(row);
                e.Flag(i) = !e.Flag(i);
                break;
            case TValueStorage::Int: {
                const int was = std::as_const(e).Int(i);
                for (int value = 0; value < 4; ++value) {
                    e.Int(i) = value;
                    check(row);
                }
                e.Int(i) = was;
                break;
            }
            case TValueStorage::Text:
                if (long double max = 0; row.Type == DIT_DECIMAL && TryTextToFloat(row.Max(), max)) {
                    const std::string was = std::as_const(e).Text(i);
                    for (const std::string &value :
                         {std::string(row.Min()), std::string(row.Max()), FloatToText(max - 1)}) {
                        e.Text(i) = value;
                        check(row);
                    }
                    e.Text(i) = was;
                }
                break;
            case TValueStorage::Texts: break;
            }
        });
    }
    EXPECT_GT(calculated, 0);
}

// An edit through a row's accessor converts that row alone, and so does an editor's
// working copy taken over with that one row changed; one taken over unchanged is no
// edit, and a conversion of the whole values converts every row.
TYPED_TEST(Recalculation, AnEditOfOneRowConvertsThatRow)
{
    auto &e = *this->e;
    this->Calculate(e);
    const long long before = e.RowsConverted();
    e.Text(this->Edited) = TypeParam::Other;
    this->Calculate(e);
    EXPECT_EQ(e.RowsConverted(), before + 1);
    EXPECT_EQ(e.CalculationRuns(), 2);

    typename TypeParam::Element working(e);
    e.TakeEditedData(working);
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 2);
    working.Text(this->Edited) = std::as_const(*TypeParam::Make()).Text(this->Edited);
    e.TakeEditedData(working);
    this->Calculate(e);
    EXPECT_EQ(e.CalculationRuns(), 3);
    EXPECT_EQ(e.RowsConverted(), before + 2);

    e.UpdateNumData();
    EXPECT_EQ(e.RowsConverted(), before + 2 + static_cast<long long>(e.KindRows().size() - 1));
}

// The facade lists carry edit marks of their own: reading them (through the const
// element, or to write the element's block) is no edit, a change through the list is.
TEST(RecalculationAW, AnEditedFacadeElementCounts)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    auto e = AWKind::Make();
    e->Calculate(nullptr);
    const TData_AW &read = *e;
    EXPECT_EQ(read.AreaElements[0].H, "1.2");
    EXPECT_EQ(read.AreaElements.size(), 1u);
    TLineList lines;
    e->WriteToList(nullptr, lines, 0);
    e->Calculate(nullptr);
    EXPECT_EQ(e->CalculationRuns(), 1);

    e->AreaElements[0].H = "1.4";
    e->Calculate(nullptr);
    EXPECT_EQ(e->CalculationRuns(), 2);
    EXPECT_EQ(e->NumData.Wall.AreaElements[0].H, 1.4L);
    e->LineElements.push_back({"Box", "1.5", "0.5", "2.1", "1.0", "50", "", "-3", "8421504", "0"});
    e->Calculate(nullptr);
    EXPECT_EQ(e->CalculationRuns(), 3);
    EXPECT_EQ(e->NumData.Wall.LineElements.size(), 1u);
}

} // namespace
