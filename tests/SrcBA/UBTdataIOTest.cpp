#include "SrcBA/LanguageTable.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UProjectData.h"
#include "ProjectEventLog.h"
#include "SrcBA/UProjectFile.h"
#include "TestElementKind.h"
#include "platform/MessageBox.h"
#include "platform/base/TextUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

TDataItem &Row(TData_Test &e, const std::string &key)
{
    for (TDataItem &r : e.Items)
        if (r.Key == key)
            return r;
    throw std::logic_error("no row " + key);
}

std::vector<std::string> Values(const TData_Test &e)
{
    std::vector<std::string> out;
    for (const TDataItem &r : e.Items)
        if (!r.IsEnd())
            out.push_back(r.Key + "=" + TDataIO::ValueToText(r));
    return out;
}

} // namespace

TEST(DataItems, TableIsBuiltFromTheRowsWithEndRowAndOwnStorage)
{
    TData_Test e;
    ASSERT_EQ(e.Items.size(), 15u);
    EXPECT_TRUE(e.Items.back().IsEnd());
    EXPECT_EQ(e.Items[5].Index(), 5);
    EXPECT_EQ(e.Items[0].Default(), GetLngText("Test element"));
    EXPECT_EQ(e.Items[2].Description(), GetLngText("Test: Check"));
    EXPECT_EQ(e.T_INTS.size(), 3u);
    // A copy points its rows at its own members.
    TDataIO::SetDefaults(e.Items);
    TData_Test copy(e);
    *ItemString(copy.Items[0]) = "copy";
    EXPECT_EQ(copy.NAME, "copy");
    EXPECT_NE(e.NAME, "copy");
}

TEST(DataItems, TablesFollowTheLanguage)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int saved = LanguageIndex;
    for (int language : {1, 3, 1}) {
        LanguageIndex = language;
        TProjectData project;
        EXPECT_EQ(project.Items[0].Description(), GetLngText("Prj: Name"));
        EXPECT_EQ(project.Items[0].Default(), GetLngText("New project"));
    }
    LanguageIndex = 3;
    const std::string french = TProjectData().Items[0].Description();
    LanguageIndex = 1;
    EXPECT_NE(TProjectData().Items[0].Description(), french);
    LanguageIndex = saved;
}

TEST(DataItems, ATableBuiltBeforeALanguageChangeKeepsItsTexts)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int saved = LanguageIndex;
    LanguageIndex = 1;
    const TProjectData before;
    const std::string &description = before.Items[0].Description();
    const std::string german = GetLngText("Prj: Name");
    LanguageIndex = 3;
    const TProjectData after;
    EXPECT_EQ(after.Items[0].Description(), GetLngText("Prj: Name"));
    EXPECT_NE(after.Items[0].Description(), german);
    // The old table and a reference into it still hold the text it was built with.
    EXPECT_EQ(before.Items[0].Description(), german);
    EXPECT_EQ(description, german);
    LanguageIndex = saved;
}

TEST(DataItems, DefaultsAndValueTextsByType)
{
    TData_Test e;
    TDataIO::SetDefaults(e.Items);
    const std::vector<std::string> expected = {
        "NAME=" + GetLngText("Test element"), "SELECT=0", "T_CHK=1", "T_COMBO=2", "T_RADIO=0", "T_INTTEXT=6",
        "T_DEC=2.5", "T_DECEMPTY=-2.0", "T_TEXT=plain", "T_MEMO=", "T_INTS=1, 1, 1", "T_DECS=0.5, 0.5",
        "T_TEXTS=x, x", "T_CHK=0"};
    EXPECT_EQ(Values(e), expected);
    // Two rows with one key are two values: rows are positions, not keys.
    EXPECT_TRUE(e.T_CHK);
    EXPECT_FALSE(e.T_CHK2);
}

TEST(DataItems, ValueTextKeepsEveryLineOneLine)
{
    TData_Test e;
    TDataIO::SetDefaults(e.Items);
    e.T_TEXT = "a\r\nb";
    e.T_MEMO = "line 1\r\nC:\\new\\rates\\\r\n";
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_TEXT")), "a  b");
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_MEMO")), "line 1\\r\\nC:\\\\new\\\\rates\\\\\\r\\n");
}

TEST(DataItems, MemoEscapingRoundTripsAnyText)
{
    const std::vector<std::string> texts = {"", "\\", "\\\\", "\\r", "\\n", "a\\\r\nb", "\r\r\n\n", "end\\",
                                            "C:\\new\\temp", "x\\\\r"};
    for (const std::string &t : texts) {
        const std::string written = EscapeMemo(t);
        EXPECT_EQ(written.find_first_of("\r\n"), std::string::npos) << t;
        EXPECT_EQ(UnescapeMemo(written), t) << t;
    }
    std::mt19937 rng(7);
    const char alphabet[] = {'\\', 'r', 'n', '\r', '\n', 'a'};
    for (int i = 0; i < 2000; ++i) {
        std::string t;
        for (int n = rng() % 12; n > 0; --n)
            t += alphabet[rng() % sizeof alphabet];
        ASSERT_EQ(UnescapeMemo(EscapeMemo(t)), t);
    }
    // Old files: a single backslash before other characters stays as it is.
    EXPECT_EQ(UnescapeMemo("C:\\data\\x"), "C:\\data\\x");
}

namespace {

struct ReadCase {
    const char *Key;
    const char *Line;
    const char *Expect; // the value text after reading, or the error kind
};

} // namespace

TEST(DataItems, ReadItemByType)
{
    EventLog log;
    const ReadCase cases[] = {
        {"T_CHK", "T_CHK = 0", "0"},
        {"T_CHK", "  T_CHK   =  1  ", "1"},
        {"T_CHK", "T_CHK = 2", "!Other"},
        {"T_CHK", "T_CHK = ", "!Other"},
        {"T_COMBO", "T_COMBO = -1", "-1"},
        {"T_COMBO", "T_COMBO = 1.5", "!Other"},
        {"T_INTTEXT", "T_INTTEXT = 12", "12"},
        {"T_INTTEXT", "T_INTTEXT = twelve", "!Other"},
        {"T_DEC", "T_DEC = 3,25", "3.25"},
        {"T_DEC", "T_DEC = 7.5", "7.5"},
        {"T_DEC", "T_DEC = abc", "!BadDecimal"},
        {"T_DEC", "T_DEC = ", "!BadDecimal"},
        {"T_DECEMPTY", "T_DECEMPTY = ", ""},
        {"T_TEXT", "T_TEXT =  two blanks ", " two blanks "},
        {"T_TEXT", "T_TEXT = a = b", "a = b"},
        {"T_MEMO", "T_MEMO = a\\r\\nb", "a\\r\\nb"},
        {"T_INTS", "T_INTS = 1, 2,3", "1, 2, 3"},
        {"T_INTS", "T_INTS = 1, 2", "!Other"},
        {"T_INTS", "T_INTS = 1, x, 3", "!Other"},
        {"T_DECS", "T_DECS = 0.1, 0.2", "0.1, 0.2"},
        {"T_DECS", "T_DECS = 0.1, y", "!BadDecimal"},
        {"T_TEXTS", "T_TEXTS = p, q", "p, q"},
        {"T_DEC", "OTHER = 1", "!MissingEntry"},
        {"T_DEC", "no key line", "!MissingEntry"},
    };
    for (const ReadCase &c : cases) {
        TData_Test e;
        TDataIO::SetDefaults(e.Items);
        StartReading({"// comment", "", c.Line}, "p.son");
        TDataItem &row = Row(e, c.Key);
        std::string got;
        try {
            TDataIO::ReadItem(row);
            got = TDataIO::ValueToText(row);
        } catch (const EProjectRead &err) {
            got = err.Kind == TReadErrorKind::MissingEntry ? "!MissingEntry"
                  : err.Kind == TReadErrorKind::BadDecimal ? "!BadDecimal"
                                                           : "!Other";
            EXPECT_EQ(std::string(err.what()).rfind("File: p.son\r\nLine 3", 0), 0u) << err.what();
        }
        EXPECT_EQ(got, c.Expect) << c.Line;
    }
}

TEST(DataItems, ReadMessagesQuoteFileLineAndKey)
{
    TData_Test e;
    StartReading({"X = 1", "T_DEC = q"}, "dir/p.son");
    try {
        TDataIO::ReadItem(Row(e, "T_DEC"));
        FAIL();
    } catch (const EProjectRead &err) {
        EXPECT_STREQ(err.what(), "File: dir/p.son\r\nLine 1:  Entry for element T_DEC expected. "
                                 "Element created automatically with default value.");
        EXPECT_EQ(err.LineIndex, 0);
    }
    ProjectFileLineIndex = 1;
    try {
        TDataIO::ReadItem(Row(e, "T_DEC"));
        FAIL();
    } catch (const EProjectRead &err) {
        EXPECT_STREQ(err.what(), "File: dir/p.son\r\nLine 2: Decimal value expected for element T_DEC. "
                                 "Decimal value automatically replaced with default value.\r\n");
    }
}

namespace {

std::vector<std::string> RowLines()
{
    return {"  SELECT = 3",       "  T_CHK = 0",         "  T_COMBO = 1",      "  T_RADIO = 2",
            "  T_INTTEXT = 7",    "  T_DEC = 1.5",       "  T_DECEMPTY = ",    "  T_TEXT = hello",
            "  T_MEMO = a\\r\\nb", "  T_INTS = 4, 5, 6", "  T_DECS = 0.25, 1", "  T_TEXTS = u, v",
            "  T_CHK = 1",        "END ELEMENT_TEST"};
}

struct RecoveryCase {
    const char *Name;
    std::vector<std::string> Lines;
    TReadRecovery Recovery;
    bool Throws;
    std::vector<std::string> Expect; // value texts of rows 1.. when read
    int Notes;                       // reader notes in the remark list
};

} // namespace

TEST(DataItems, ReadItemsRecoveryTable)
{
    const std::vector<std::string> all = {"SELECT=3",      "T_CHK=0",          "T_COMBO=1",       "T_RADIO=2",
                                          "T_INTTEXT=7",   "T_DEC=1.5",        "T_DECEMPTY=",     "T_TEXT=hello",
                                          "T_MEMO=a\\r\\nb", "T_INTS=4, 5, 6", "T_DECS=0.25, 1", "T_TEXTS=u, v",
                                          "T_CHK=1"};
    auto with = [&](int row, const std::string &v) {
        auto out = all;
        out[static_cast<size_t>(row)] = v;
        return out;
    };
    auto lines = [&](auto edit) {
        auto l = RowLines();
        edit(l);
        return l;
    };
    const RecoveryCase cases[] = {
        {"all present", RowLines(), TReadRecovery::StopOnFault, false, all, 0},
        {"comments and blanks anywhere",
         lines([](auto &l) {
             l.insert(l.begin() + 3, "   // note");
             l.insert(l.begin(), "");
             l.insert(l.begin() + 9, "\t");
         }),
         TReadRecovery::StopOnFault, false, all, 0},
        {"missing row keeps its default and the next row reads the line",
         lines([](auto &l) { l.erase(l.begin() + 5); }), TReadRecovery::StopOnFault, false, with(5, "T_DEC=2.5"), 1},
        {"bad decimal keeps the default, line consumed",
         lines([](auto &l) { l[5] = "  T_DEC = 1.5.5"; }), TReadRecovery::StopOnFault, false, with(5, "T_DEC=2.5"), 1},
        {"bad switch stops the element", lines([](auto &l) { l[1] = "  T_CHK = 2"; }), TReadRecovery::StopOnFault,
         true, {}, 1},
        {"bad switch defaults with the defaulting recovery", lines([](auto &l) { l[1] = "  T_CHK = 2"; }),
         TReadRecovery::DefaultOnFault, false, with(1, "T_CHK=1"), 1},
    };
    for (const RecoveryCase &c : cases) {
        EventLog log;
        TData_Test e;
        TDataIO::SetDefaults(e.Items);
        StartReading(c.Lines, "p.son");
        if (c.Throws) {
            EXPECT_FALSE(TDataIO::ReadItems(e.Items, 1, c.Recovery)) << c.Name;
        } else {
            EXPECT_TRUE(TDataIO::ReadItems(e.Items, 1, c.Recovery));
            auto v = Values(e);
            v.erase(v.begin());
            EXPECT_EQ(v, c.Expect) << c.Name;
            EXPECT_EQ(Trim(ProjectFileLines[ProjectFileLineIndex]), "END ELEMENT_TEST") << c.Name;
        }
        // Each note is the message and an empty line.
        EXPECT_EQ(log.Remarks.size(), static_cast<size_t>(2 * c.Notes)) << c.Name;
        EXPECT_EQ(log.Modified > 0, c.Notes > 0) << c.Name;
    }
}

TEST(DataItems, UnknownKeyDefaultsEveryLaterRowAndStaysUnread)
{
    EventLog log;
    TData_Test e;
    TDataIO::SetDefaults(e.Items);
    auto l = RowLines();
    l.insert(l.begin() + 10, "  T_UNKNOWN = 1");
    StartReading(l, "p.son");
    TDataIO::ReadItems(e.Items, 1);
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_INTS")), "4, 5, 6");
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_DECS")), "0.5, 0.5");
    EXPECT_EQ(TDataIO::ValueToText(e.Items[13]), "0");
    EXPECT_EQ(log.Remarks.size(), 6u);
    EXPECT_EQ(Trim(ProjectFileLines[ProjectFileLineIndex]), "T_UNKNOWN = 1");
}

TEST(DataItems, MissingRowsAtTheEndOfTheLines)
{
    EventLog log;
    TData_Test e;
    TDataIO::SetDefaults(e.Items);
    StartReading({"SELECT = 4", ""}, "p.son");
    TDataIO::ReadItems(e.Items, 1);
    EXPECT_EQ(e.SELECT, 4);
    EXPECT_EQ(log.Remarks.size(), 2u * 12u);
}

TEST(DataItems, TextToValueByType)
{
    EventLog log;
    TData_Test e;
    TDataIO::SetDefaults(e.Items);
    e.T_DEC = "12.75";
    e.T_INTTEXT = "-1";
    e.T_DECEMPTY = "";
    e.T_INTS = {"3", "x", "5"};
    e.T_DECS = {"0.5", "1e-2"};
    TDataIO::TextToValues(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);
    EXPECT_EQ(e.Numeric.T_INTTEXT, -1);
    EXPECT_EQ(e.Numeric.T_DECEMPTY, EmptyDecimalValue);
    EXPECT_EQ(e.Numeric.T_COMBO, 2);
    EXPECT_TRUE(e.Numeric.T_CHK);
    EXPECT_EQ(e.Numeric.T_INTS, (std::vector<int>{3, 0, 5}));
    EXPECT_EQ(e.Numeric.T_DECS[1], 0.01L);
    EXPECT_EQ(log.Boxes.Count(), 0);

    // Texts that do not convert keep the number; a decimal shows the error.
    e.T_DEC = "1+";
    e.T_INTTEXT = "q";
    TDataIO::TextToValues(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);
    EXPECT_EQ(e.Numeric.T_INTTEXT, -1);
    EXPECT_EQ(log.Boxes.Count(), 1);
}

// The conversion after a check reuses the numbers the check read, but only while the
// texts are the ones checked: an edit in between, or another table, is read afresh.
TEST(DataItems, TextToValuesAfterCheckRangesFollowsTheTexts)
{
    EventLog log;
    TData_Test e;
    TDataIO::SetDefaults(e.Items);
    e.T_DEC = "12.75";
    bool valid = true;
    std::vector<std::string> m;
    TDataIO::CheckRanges(e.Items, valid, m);
    TDataIO::TextToValues(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);

    TDataIO::CheckRanges(e.Items, valid, m);
    e.T_DEC = "2*3";
    TDataIO::TextToValues(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 6.0L);

    TData_Test other;
    TDataIO::SetDefaults(other.Items);
    other.T_DEC = "7.5";
    TDataIO::CheckRanges(e.Items, valid, m);
    TDataIO::TextToValues(other.Items);
    EXPECT_EQ(other.Numeric.T_DEC, 7.5L);

    // A text the check could not read still shows its error when converted.
    e.T_DEC = "1+";
    TDataIO::CheckRanges(e.Items, valid, m);
    TDataIO::TextToValues(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 6.0L);
    EXPECT_EQ(log.Boxes.Count(), 1);
}

// The memo of the texts last checked valid gives the verdict, messages, numbers and
// conversion errors of the full pass, whatever the texts go through: each step edits
// some texts of one element and runs both ways on it and on a twin element.
TEST(DataItems, CheckedRowsGiveWhatTheFullPassGives)
{
    EventLog log;
    TData_Test memoized, full;
    TDataIO::SetDefaults(memoized.Items);
    TDataIO::SetDefaults(full.Items);
    TCheckedRows checked;
    const std::vector<std::string> decimals = {"2.6",  "2.60", "-1.6", "0.0", "1e3",     "2*3", " 7.5 ", "1+",
                                               "abc",  "",     "  ",   "1e4000", "10000", "9999.9", "-0.1",
                                               "123456789.125", "0.000000000001", "3,5"};
    const std::vector<std::string> integers = {"6", "06", "-1", "-2", "51", "4.5", "q", "", "2147483648"};
    std::mt19937 random(7);
    auto pick = [&](const std::vector<std::string> &from) { return from[random() % from.size()]; };
    for (int step = 0; step < 400; ++step) {
        const std::string dec = pick(decimals), decEmpty = pick(decimals), intText = pick(integers);
        const int select = static_cast<int>(random() % 15) - 1, combo = static_cast<int>(random() % 6) - 2;
        const std::vector<std::string> decs = {pick(decimals), pick(decimals)};
        for (TData_Test *e : {&memoized, &full}) {
            if (step % 3 != 1)
                e->T_DEC = dec;
            if (step % 4 == 0)
                e->T_DECEMPTY = decEmpty;
            if (step % 5 == 2)
                e->T_INTTEXT = intText;
            if (step % 7 == 3)
                e->SELECT = select;
            if (step % 6 == 5)
                e->T_COMBO = combo;
            if (step % 9 == 4)
                e->T_DECS = decs;
            e->T_CHK = step % 2;
        }
        bool validMemo = true, validFull = true;
        std::vector<std::string> messagesMemo, messagesFull;
        checked.CheckRanges(memoized.Items, validMemo, messagesMemo);
        TDataIO::CheckRanges(full.Items, validFull, messagesFull);
        ASSERT_EQ(validMemo, validFull) << "step " << step << " T_DEC '" << memoized.T_DEC << "'";
        ASSERT_EQ(messagesMemo, messagesFull) << "step " << step;
        const int boxes = log.Boxes.Count();
        if (step % 8 != 7)
            checked.TextToValues(memoized.Items);
        const int boxesMemo = log.Boxes.Count() - boxes;
        if (step % 8 != 7)
            TDataIO::TextToValues(full.Items);
        ASSERT_EQ(boxesMemo, log.Boxes.Count() - boxes - boxesMemo) << "step " << step;
        const TNumericData_Test &m = memoized.Numeric, &f = full.Numeric;
        ASSERT_TRUE(m.T_DEC == f.T_DEC || (std::isnan(m.T_DEC) && std::isnan(f.T_DEC))) << "step " << step;
        ASSERT_EQ(m.T_DECEMPTY, f.T_DECEMPTY) << "step " << step;
        ASSERT_EQ(m.T_INTTEXT, f.T_INTTEXT) << "step " << step;
        ASSERT_EQ(m.SELECT, f.SELECT) << "step " << step;
        ASSERT_EQ(m.T_COMBO, f.T_COMBO) << "step " << step;
        ASSERT_EQ(m.T_CHK, f.T_CHK) << "step " << step;
        ASSERT_EQ(m.T_DECS, f.T_DECS) << "step " << step;
    }
}

// A test element with its defaults whose memo has just checked T_DEC = "12.75".
class CheckedRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDataIO::SetDefaults(e.Items);
        e.T_DEC = "12.75";
        checked.CheckRanges(e.Items, valid, m);
    }
    EventLog log;
    TData_Test e;
    TCheckedRows checked;
    bool valid = true;
    std::vector<std::string> m;
};

// An invalid text after a valid one gives its message and its own number, not the one
// remembered; the memo used on another table reads that table's texts.
TEST_F(CheckedRows, ForgetAnInvalidTextAndFollowTheTable)
{
    checked.TextToValues(e.Items);
    EXPECT_TRUE(valid);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);

    e.T_DEC = "10000";
    for (int pass = 1; pass <= 2; ++pass) {
        checked.CheckRanges(e.Items, valid, m);
        EXPECT_FALSE(valid);
        ASSERT_EQ(m.size(), static_cast<size_t>(pass));
        EXPECT_EQ(m.back(), "*  " + GetLngText("Test: Decimal") + "  :  " +
                                GetLngText("Invalid input! (Maximum = ") + "9999.9000)");
    }
    checked.TextToValues(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 10000.0L);

    // Back to the valid text: checked again (the invalid one was not remembered).
    e.T_DEC = "12.75";
    valid = true;
    m.clear();
    checked.CheckRanges(e.Items, valid, m);
    checked.TextToValues(e.Items);
    EXPECT_TRUE(valid);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);

    TData_Test other;
    TDataIO::SetDefaults(other.Items);
    other.T_DEC = "7.5";
    other.SELECT = 13;
    checked.CheckRanges(other.Items, valid, m);
    EXPECT_FALSE(valid);
    EXPECT_EQ(m.size(), 1u);
    checked.TextToValues(other.Items);
    EXPECT_EQ(other.Numeric.T_DEC, 7.5L);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);

    // A copied memo starts empty: it never points into the element it was copied from.
    TCheckedRows copy(checked);
    e.T_DEC = "8.25";
    copy.TextToValues(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 8.25L);
    EXPECT_EQ(log.Boxes.Count(), 0);
}

// Converting as checked takes the remembered numbers only right after a check of the
// same table; otherwise it compares the texts. An invalid text is read every time.
TEST_F(CheckedRows, ConvertAsCheckedOnlyRightAfterTheCheck)
{
    checked.TextToValuesAsChecked(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);

    // Written after the conversion: the next one, with no check between, reads it.
    e.T_DEC = "8.5";
    checked.TextToValuesAsChecked(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 8.5L);

    // Failed its check, so not remembered: read as it stands after every check.
    for (const char *text : {"12345", "10000", "12345"}) {
        e.T_DEC = text;
        valid = true;
        checked.CheckRanges(e.Items, valid, m);
        EXPECT_FALSE(valid) << text;
        checked.TextToValuesAsChecked(e.Items);
        EXPECT_EQ(e.Numeric.T_DEC, std::string(text) == "10000" ? 10000.0L : 12345.0L) << text;
    }
    e.T_DEC = "12.75";
    valid = true;
    checked.CheckRanges(e.Items, valid, m);
    EXPECT_TRUE(valid);
    checked.TextToValuesAsChecked(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);

    // Another table: its own texts, compared.
    TData_Test other;
    TDataIO::SetDefaults(other.Items);
    other.T_DEC = "7.5";
    checked.TextToValuesAsChecked(other.Items);
    EXPECT_EQ(other.Numeric.T_DEC, 7.5L);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);
}

// A memo converting a table it is not bound to (a newly read element, another table)
// reads that table the full way and keeps what it remembers of its own, but no longer
// takes it as just checked.
TEST_F(CheckedRows, ConvertAnUnboundTableTheFullWay)
{
    TData_Test other;
    TDataIO::SetDefaults(other.Items);
    other.T_DEC = "2*3";
    other.T_INTTEXT = "17";
    TCheckedRows fresh;
    fresh.TextToValues(other.Items);
    EXPECT_EQ(other.Numeric.T_DEC, 6.0L);
    EXPECT_EQ(other.Numeric.T_INTTEXT, 17);

    other.T_DEC = "7.5";
    checked.TextToValues(other.Items);
    EXPECT_EQ(other.Numeric.T_DEC, 7.5L);
    e.T_DEC = "8.5";
    checked.TextToValuesAsChecked(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 8.5L);
    e.T_DEC = "12.75";
    checked.TextToValues(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);
    EXPECT_EQ(log.Boxes.Count(), 0);
}

// The memo against the full pass on rows it packs tightly: texts of 8 to 11 characters
// that differ only in their last one, in strings whose buffers still hold longer
// texts; two rows on one twin field each (the later row's number stays); and the
// same with one text on the heap, too far from the others for the memo's offsets.
TEST(DataItems, CheckedRowsOnLongTextsSharedTwinsAndFarStorage)
{
    struct TStorage {
        std::string A, B, C;
        bool OnA = false, OnB = false;
    };
    struct TTwin {
        long double A = 0, BC = 0;
        bool On = false;
    };
    struct TElement {
        TStorage Storage; // on the stack
        std::unique_ptr<std::string> FarA = std::make_unique<std::string>();
        TTwin Twin;
        TDataItems Rows;
        std::string &A(bool far) { return far ? *FarA : Storage.A; }
        void Build(bool far)
        {
            auto add = [&](const char *key, int type, TItemText text, TItemNumber number) {
                AddDataItem(Rows, key, nullptr, type, 1, "1", "-999", "999", text, number, CK_NONE, 0, 0, 0, 0);
            };
            add("A", DIT_DECIMAL, &A(far), &Twin.A);
            add("B", DIT_DECIMAL, &Storage.B, &Twin.BC);
            add("C", DIT_DECIMAL, &Storage.C, &Twin.BC);
            add("ON_A", DIT_CHECK, &Storage.OnA, &Twin.On);
            add("ON_B", DIT_CHECK, &Storage.OnB, &Twin.On);
            CloseDataItems(Rows);
        }
    };
    const char *texts[] = {"1.234567",   "1.234568",    "1.2345678",   "1.2345679",  "12.3456789", "12.3456788",
                           "1.23456789", "1.234567891", "1.234567892", "1234.56789", "1234.56788", "12345.678"};
    EventLog log;
    for (bool far : {false, true}) {
        TElement memo, full;
        memo.Build(far);
        full.Build(far);
        TCheckedRows checked;
        for (int step = 0; step < 3 * static_cast<int>(std::size(texts)); ++step) {
            const std::string a = texts[step % std::size(texts)], b = texts[(step * 5 + 1) % std::size(texts)];
            for (TElement *e : {&memo, &full}) {
                std::string &textA = e->A(far);
                textA = a;
                if (step % 2) { // the buffer keeps the characters of a longer text past the end
                    textA += "123456789";
                    textA.resize(a.size());
                }
                e->Storage.B = b;
                e->Storage.C = step % 3 ? b : a;
                e->Storage.OnA = step % 2;
                e->Storage.OnB = step % 3 == 0;
            }
            bool validMemo = true, validFull = true;
            std::vector<std::string> messagesMemo, messagesFull;
            checked.CheckRanges(memo.Rows, validMemo, messagesMemo);
            TDataIO::CheckRanges(full.Rows, validFull, messagesFull);
            if (step % 4 == 1)
                checked.TextToValues(memo.Rows);
            else
                checked.TextToValuesAsChecked(memo.Rows);
            TDataIO::TextToValues(full.Rows);
            const std::string what = "step " + std::to_string(step) + (far ? " far" : "") + ": " + a + ", " + b;
            ASSERT_EQ(validMemo, validFull) << what;
            ASSERT_EQ(messagesMemo, messagesFull) << what;
            ASSERT_EQ(memo.Twin.A, full.Twin.A) << what;
            ASSERT_EQ(memo.Twin.BC, full.Twin.BC) << what;
            ASSERT_EQ(memo.Twin.On, full.Twin.On) << what;
        }
    }
    EXPECT_EQ(log.Boxes.Count(), 0);
}

TEST(DataItems, CheckRangeMessagesByType)
{
    TData_Test e;
    TDataIO::SetDefaults(e.Items);
    bool valid = true;
    std::vector<std::string> m;
    TDataIO::CheckRanges(e.Items, valid, m);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(m.empty());

    const std::string sep = "  :  ";
    e.SELECT = 13;                 // int row, max 12
    e.T_COMBO = -2;                // combo row, min -1
    e.T_INTTEXT = "4.5";           // integer text
    e.T_DEC = "10000";             // decimal, max 9999.9
    e.T_DECEMPTY = "";             // empty allowed
    e.T_INTS = {"1", "10", "0"};   // second over 9
    e.T_DECS = {"-1", "0.5"};      // first under 0
    e.T_TEXT = "anything";         // not tested
    TDataIO::CheckRanges(e.Items, valid, m);
    EXPECT_FALSE(valid);
    const std::vector<std::string> expected = {
        "*  " + GetLngText("Sel.") + sep + GetLngText("Invalid Input! (Maximum = ") + "12)",
        "*  " + GetLngText("Test: Combo") + sep + GetLngText("Invalid Input! (Minimum = ") + "-1)",
        "*  " + GetLngText("Test: Integer") + sep + "Invalid input (Integer value expected)",
        "*  " + GetLngText("Test: Decimal") + sep + GetLngText("Invalid input! (Maximum = ") + "9999.9000)",
        "*  " + GetLngText("Test: Integers") + " (Par-Nr. 2)" + sep + GetLngText("Invalid Input! (Maximum = ") +
            "9)",
        "*  " + GetLngText("Test: Decimals") + " (Par-Nr. 1)" + sep + GetLngText("Invalid input! (Minimum = ") +
            "0.0000)",
    };
    EXPECT_EQ(m, expected);

    m.clear();
    valid = true;
    TDataIO::SetDefaults(e.Items);
    e.T_DEC = "2*";
    TDataIO::CheckRanges(e.Items, valid, m);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "*  " + GetLngText("Test: Decimal") + sep + GetLngText("Unacceptable input"));
}

// The range check uses the bounds as numbers; changed bounds count at once.
TEST(DataItems, ChangedBoundsAreChecked)
{
    TDataItems items;
    std::string text = "15";
    int number = 3;
    AddDataItem(items, "A", "A", DIT_DECIMAL, 1, "0", "0", "2e1", &text, {}, CK_NONE, 0, 0, 0, 0);
    AddDataItem(items, "B", "B", DIT_COMBO, 1, "0", "-1", "3.9", &number, {}, CK_NONE, 0, 0, 0, 0);
    CloseDataItems(items);
    bool valid = true;
    std::vector<std::string> m;
    TDataIO::CheckRanges(items, valid, m);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(m.empty());

    SetItemBounds(items[0], "16", nullptr);
    SetItemBounds(items[1], nullptr, "2.5"); // an integer bound is cut to 2
    TDataIO::CheckRanges(items, valid, m);
    EXPECT_FALSE(valid);
    EXPECT_EQ(items[0].Min(), "16");
    EXPECT_EQ(items[0].Max(), "2e1");
    const std::vector<std::string> expected = {
        "*  " + GetLngText("A") + "  :  " + GetLngText("Invalid input! (Minimum = ") + "16.0000)",
        "*  " + GetLngText("B") + "  :  " + GetLngText("Invalid Input! (Maximum = ") + "2)",
    };
    EXPECT_EQ(m, expected);
}

// The rows of all elements of a kind share their descriptions: a change to one row's
// default, description or bounds is that row's alone.
TEST(DataItems, AChangedRowDescriptionIsThatRowsAlone)
{
    TData_Test a, b;
    const std::string decimalDefault = a.Items[6].Default();
    SetItemDefault(a.Items[6], "7.5");
    SetItemDescription(a.Items[6], "changed");
    SetItemBounds(a.Items[6], "5", nullptr);
    EXPECT_EQ(a.Items[6].Default(), "7.5");
    EXPECT_EQ(a.Items[6].Description(), "changed");
    EXPECT_EQ(a.Items[6].Min(), "5");
    EXPECT_EQ(a.Items[6].Max(), "9999.9");
    EXPECT_EQ(a.Items[6].Index(), 6);
    TData_Test later;
    for (const TData_Test *other : {&b, &later}) {
        EXPECT_EQ(other->Items[6].Default(), decimalDefault);
        EXPECT_EQ(other->Items[6].Description(), GetLngText("Test: Decimal"));
        EXPECT_EQ(other->Items[6].Min(), "0.0");
    }
    EXPECT_EQ(a.Items[7].Default(), "-2.0");
    // The changed row checks and resets with its own bounds and default.
    *ItemString(a.Items[6]) = "4";
    *ItemString(b.Items[6]) = "4";
    bool validA = true, validB = true;
    std::vector<std::string> m;
    TDataIO::CheckRange(a.Items[6], validA, 0, m);
    TDataIO::CheckRange(b.Items[6], validB, 0, m);
    EXPECT_FALSE(validA);
    EXPECT_TRUE(validB);
    TDataIO::SetDefault(a.Items[6]);
    EXPECT_EQ(a.T_DEC, "7.5");
}

TEST(DataItems, OpenBoundsAreNotTested)
{
    TDataItems items;
    std::string text = "-1e30";
    int number = -5;
    AddDataItem(items, "A", "A", DIT_DECIMAL, 1, "0", "?", "?", &text, {}, CK_NONE, 0, 0, 0, 0);
    AddDataItem(items, "B", "B", DIT_COMBO, 1, "0", "0", "?", &number, {}, CK_NONE, 0, 0, 0, 0);
    CloseDataItems(items);
    bool valid = true;
    std::vector<std::string> m;
    TDataIO::CheckRanges(items, valid, m);
    EXPECT_EQ(m.size(), 1u); // only B's minimum
    EXPECT_FALSE(valid);
}
