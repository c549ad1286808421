/*
 * Tests the row tables that describe an element's data: a row's type decides its default, its text
 * in a project file, how it is read, checked and turned into a number. Many tests set the defaults
 * of a TData_Test, change its members or feed it lines, and run TDataIO over its Items. Texts live
 * in the element's members and numbers in Numeric, so each step can be seen apart. Reading moves
 * the shared ProjectFileLineIndex, EventLog collects remarks and boxes, and tests that change
 * LanguageIndex restore it.
 */
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UProjectData.h"
#include "ProjectEventLog.h"
#include "ReaderMessages.h"
#include "SrcBA/UProjectFile.h"
#include "TestElementKind.h"
#include "platform/MessageBox.h"
#include "platform/base/TextUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// A row of a hand-made table bound to `storage`; its description is the key's language text.
template <class T>
void AddRow(TDataItems &items, const char *key, int type, const char *def, const char *min, const char *max, T *storage)
{
    TRowFields fields;
    fields.Key = key;
    fields.Description = GetLngText(key);
    fields.Type = type;
    fields.Default = def;
    fields.Min = min;
    fields.Max = max;
    AddDataItem(items, fields);
    // The row only points at the caller's variable, which must outlive the table and have the type
    // that the row type works on: a string for a decimal, an int for a combo row.
    items.back().Text = storage;
}

// Finds the first row of a key. T_CHK occurs twice, so its second row can be reached only by
// index, as Items[13]. A key that does not exist throws, which fails the test at once.
TDataItem &Row(TData_Test &e, const std::string &key)
{
    for (TDataItem &r : e.Items)
        if (r.Key == key)
            return r;
    throw std::logic_error("no row " + key);
}

// Lists the rows in table order as key=text and leaves out the end row, which holds no value.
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
    // Fourteen value rows and the end row.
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
    // Going back to 1 at the end shows that the texts of an earlier language are neither stuck nor
    // lost. The project is made inside the loop because a table takes its texts when it is built.
    for (int language : {1, 3, 1}) {
        LanguageIndex = language;
        TProjectData project;
        EXPECT_EQ(project.Items[0].Description(), GetLngText("Prj: Name"));
        EXPECT_EQ(project.Items[0].Default(), GetLngText("New project"));
    }
    LanguageIndex = 3;
    // Copied into a string, since the temporary project is gone after this statement.
    const std::string french = TProjectData().Items[0].Description();
    LanguageIndex = 1;
    // Rules out that both languages have the same text, in which case the loop above would prove
    // nothing.
    EXPECT_NE(TProjectData().Items[0].Description(), french);
    LanguageIndex = saved;
}

TEST(DataItems, ATableBuiltBeforeALanguageChangeKeepsItsTexts)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int saved = LanguageIndex;
    LanguageIndex = 1;
    const TProjectData before;
    // Held as a reference on purpose: building a table in another language must neither move nor
    // overwrite the text it refers to.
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
    // Text defaults are taken over as spelled, so -2.0 keeps its zero, and array rows show each
    // place, joined by a comma and a blank.
    const std::vector<std::string> expected = {"NAME=" + GetLngText("Test element"),
                                               "SELECT=0",
                                               "T_CHK=1",
                                               "T_COMBO=2",
                                               "T_RADIO=0",
                                               "T_INTTEXT=6",
                                               "T_DEC=2.5",
                                               "T_DECEMPTY=-2.0",
                                               "T_TEXT=plain",
                                               "T_MEMO=",
                                               "T_INTS=1, 1, 1",
                                               "T_DECS=0.5, 0.5",
                                               "T_TEXTS=x, x",
                                               "T_CHK=0"};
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
    // In a one-line text, CR and LF each become a blank, which makes two here. In a memo they
    // become the two-character marks \r and \n, and each backslash is doubled so that the marks
    // stay distinct.
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_TEXT")), "a  b");
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_MEMO")), "line 1\\r\\nC:\\\\new\\\\rates\\\\\\r\\n");
    // A control character that reached a text some other way is never written.
    e.T_TEXT = std::string("a\0b\x01"
                           "c\x7F\td",
                           8);
    // A length of 7 takes in the written NUL and the literal's own terminator; both are dropped
    // along with the escape character. The text above is split after \x01 because the c behind it
    // would count as a hex digit. Its tab is the one control character that stays.
    e.T_MEMO = std::string("x\x1B\r\ny\0", 7);
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_TEXT")), "abc\td");
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_MEMO")), "x\\r\\ny");
}

TEST(DataItems, MemoEscapingRoundTripsAnyText)
{
    // The hard cases are texts that already look like marks. A backslash followed by r is written
    // as two backslashes and r; read in pairs from the left, it gives the backslash and the r
    // again, not a carriage return.
    const std::vector<std::string> texts = {"",         "\\",       "\\\\",  "\\r",           "\\n",
                                            "a\\\r\nb", "\r\r\n\n", "end\\", "C:\\new\\temp", "x\\\\r"};
    for (const std::string &t : texts) {
        const std::string written = EscapeMemo(t);
        EXPECT_EQ(written.find_first_of("\r\n"), std::string::npos) << t;
        EXPECT_EQ(UnescapeMemo(written), t) << t;
    }
    // The fixed seed makes a failure repeatable. The alphabet holds the characters that escaping
    // treats specially and one plain letter, so texts of 0 to 11 characters hit many awkward
    // neighbours.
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
    // An expectation starting with '!' names the kind of error. A single decimal may use a comma,
    // so 3,25 becomes 3.25, while in array rows the comma separates values. A text loses just one
    // blank after the equals sign and keeps any later equals signs, so "a = b" survives.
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
        {"T_DECS", "T_DECS = 0.1", "!Other"}, // too few values, not a bad number
        {"T_TEXTS", "T_TEXTS = p", "!Other"},
        {"T_DECS", "T_DECS = 0.1, 0.2", "0.1, 0.2"},
        {"T_DECS", "T_DECS = 0.1, y", "!BadDecimal"},
        {"T_TEXTS", "T_TEXTS = p, q", "p, q"},
        // A control character is never kept, so the blanks it hid are trimmed as well.
        {"T_TEXTS", "T_TEXTS = \x01\x01 p, q \x7F", "p, q"},
        {"T_DEC", "OTHER = 1", "!MissingEntry"},
        {"T_DEC", "no key line", "!MissingEntry"},
    };
    for (const ReadCase &c : cases) {
        TData_Test e;
        TDataIO::SetDefaults(e.Items);
        StartReading({"// comment", "", c.Line}, "p.son");
        TDataItem &row = Row(e, c.Key);
        std::string got;
        // ReadItem reports a fault by throwing, unlike ReadItems, which handles it by its recovery
        // and returns a bool.
        try {
            TDataIO::ReadItem(row);
            got = TDataIO::ValueToText(row);
        } catch (const EProjectRead &err) {
            got = err.Kind == TReadErrorKind::MissingEntry ? "!MissingEntry"
                  : err.Kind == TReadErrorKind::BadDecimal ? "!BadDecimal"
                                                           : "!Other";
            EXPECT_EQ(std::string(err.what()).rfind(ReaderText("READ_Place", {"p.son", "3"}), 0), 0u) << err.what();
        }
        EXPECT_EQ(got, c.Expect) << c.Line;
    }
}

TEST(DataItems, ReadMessagesQuoteFileLineAndKeyInTheUsersLanguage)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int saved = LanguageIndex;
    for (int language : {1, 3}) {
        LanguageIndex = language;
        TData_Test e;
        // The first line has another key, so the field counts as missing there. The second has the
        // right key with a value that is no number.
        StartReading({"X = 1", "T_DEC = q"}, "dir/p.son");
        try {
            TDataIO::ReadItem(Row(e, "T_DEC"));
            ADD_FAILURE();
        } catch (const EProjectRead &err) {
            EXPECT_EQ(err.what(), ReaderNote("dir/p.son", 1, "READ_FieldMissing", {Row(e, "T_DEC").Description()}));
            // The index counts from 0, while the message above gives the same line as 1.
            EXPECT_EQ(err.LineIndex, 0);
        }
        // Moved on by hand, so that the same row now meets its own key and fails for its value
        // instead.
        ProjectFileLineIndex = 1;
        try {
            TDataIO::ReadItem(Row(e, "T_DEC"));
            ADD_FAILURE();
        } catch (const EProjectRead &err) {
            EXPECT_EQ(err.what(),
                      ReaderNote("dir/p.son", 2, "READ_FieldNotANumber", {Row(e, "T_DEC").Description(), "q"}));
            // Written out literally, since the comparison above takes both sides from the language
            // table and could not show a wrong language.
            const std::string place =
                language == 3 ? "Fichier : dir/p.son\r\nLigne 2 :" : "Datei: dir/p.son\r\nZeile 2:";
            EXPECT_EQ(std::string(err.what()).rfind(place, 0), 0u) << err.what();
        }
    }
    LanguageIndex = saved;
}

namespace {

// Gives the lines for rows 1 to 13, with no line for row 0, NAME, and the element's END line last.
// T_CHK comes twice, for rows 2 and 13. Each call makes a new list, so a case may edit its own.
std::vector<std::string> RowLines()
{
    return {"  SELECT = 3",       "  T_CHK = 0",      "  T_COMBO = 1",    "  T_RADIO = 2",       "  T_INTTEXT = 7",
            "  T_DEC = 1.5",      "  T_DECEMPTY = ",  "  T_TEXT = hello", "  T_MEMO = a\\r\\nb", "  T_INTS = 4, 5, 6",
            "  T_DECS = 0.25, 1", "  T_TEXTS = u, v", "  T_CHK = 1",      "END ELEMENT_TEST"};
}

struct RecoveryCase {
    const char *Name;
    std::vector<std::string> Lines;
    TReadRecovery Recovery;
    // Means that ReadItems returns false; no exception leaves it.
    bool Throws;
    std::vector<std::string> Expect; // value texts of rows 1.. when read
    int Notes;                       // reader notes in the remark list
};

} // namespace

TEST(DataItems, ReadItemsRecoveryTable)
{
    // Row 0 is left out, so a place here is one less than the row's index: T_DEC is row 6 but
    // entry 5, the same as its place in RowLines.
    const std::vector<std::string> all = {"SELECT=3",        "T_CHK=0",        "T_COMBO=1",      "T_RADIO=2",
                                          "T_INTTEXT=7",     "T_DEC=1.5",      "T_DECEMPTY=",    "T_TEXT=hello",
                                          "T_MEMO=a\\r\\nb", "T_INTS=4, 5, 6", "T_DECS=0.25, 1", "T_TEXTS=u, v",
                                          "T_CHK=1"};
    // Copies the full list and replaces one entry, for cases where a single row ends up with
    // another value.
    auto with = [&](int row, const std::string &v) {
        auto out = all;
        out[static_cast<size_t>(row)] = v;
        return out;
    };
    // Applies an edit to a fresh set of lines, so the cases do not affect one another.
    auto lines = [&](auto edit) {
        auto l = RowLines();
        edit(l);
        return l;
    };
    // StopOnFault does not stop at every fault. A missing row or a bad decimal leaves the default
    // 2.5 with a note and reading goes on; a bad switch value ends the element. Under
    // DefaultOnFault the bad switch is defaulted as well.
    const RecoveryCase cases[] = {
        {"all present", RowLines(), TReadRecovery::StopOnFault, false, all, 0},
        {"comments and blanks anywhere", lines([](auto &l) {
             l.insert(l.begin() + 3, "   // note");
             l.insert(l.begin(), "");
             l.insert(l.begin() + 9, "\t");
         }),
         TReadRecovery::StopOnFault, false, all, 0},
        {"missing row keeps its default and the next row reads the line",
         lines([](auto &l) { l.erase(l.begin() + 5); }), TReadRecovery::StopOnFault, false, with(5, "T_DEC=2.5"), 1},
        {"bad decimal keeps the default, line consumed", lines([](auto &l) { l[5] = "  T_DEC = 1.5.5"; }),
         TReadRecovery::StopOnFault, false, with(5, "T_DEC=2.5"), 1},
        {"bad switch stops the element",
         lines([](auto &l) { l[1] = "  T_CHK = 2"; }),
         TReadRecovery::StopOnFault,
         true,
         {},
         1},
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
            // Reading starts at row 1, so NAME still has its default and is not part of the
            // expectation.
            v.erase(v.begin());
            EXPECT_EQ(v, c.Expect) << c.Name;
            // The END line is not consumed; it is left for whoever reads on.
            EXPECT_EQ(Trim(ProjectFileLines[ProjectFileLineIndex]), "END ELEMENT_TEST") << c.Name;
        }
        // Each note is the message and an empty line.
        EXPECT_EQ(log.Remarks.size(), static_cast<size_t>(2 * c.Notes)) << c.Name;
        // A value replaced by its default makes the project differ from its file, so a note comes
        // with a modified mark, and a faultless read leaves the project unmarked.
        EXPECT_EQ(log.Modified > 0, c.Notes > 0) << c.Name;
    }
}

TEST(DataItems, UnknownKeyDefaultsEveryLaterRowAndStaysUnread)
{
    EventLog log;
    TData_Test e;
    TDataIO::SetDefaults(e.Items);
    auto l = RowLines();
    // Placed just before T_DECS. No row has this key, so no row moves past the line, and the rows
    // after it never get to see theirs.
    l.insert(l.begin() + 10, "  T_UNKNOWN = 1");
    StartReading(l, "p.son");
    TDataIO::ReadItems(e.Items, 1);
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_INTS")), "4, 5, 6");
    EXPECT_EQ(TDataIO::ValueToText(Row(e, "T_DECS")), "0.5, 0.5");
    // The second T_CHK keeps its default 0 although its line further down says 1.
    EXPECT_EQ(TDataIO::ValueToText(e.Items[13]), "0");
    // T_DECS, T_TEXTS and the second T_CHK each leave a note of two remarks: 3 * 2 = 6.
    EXPECT_EQ(log.Remarks.size(), 6u);
    EXPECT_EQ(Trim(ProjectFileLines[ProjectFileLineIndex]), "T_UNKNOWN = 1");
}

TEST(DataItems, MissingRowsAtTheEndOfTheLines)
{
    EventLog log;
    TData_Test e;
    TDataIO::SetDefaults(e.Items);
    // Of rows 1 to 13 only SELECT has a line. Running out of lines counts as a missing entry for
    // each of the other twelve rows.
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
    // The integer in the middle cannot be read; its place becomes 0, the places around it keep
    // their values and no box appears.
    e.T_INTS = {"3", "x", "5"};
    e.T_DECS = {"0.5", "1e-2"};
    TDataIO::TextToValues(e.Items);
    EXPECT_EQ(e.Numeric.T_DEC, 12.75L);
    EXPECT_EQ(e.Numeric.T_INTTEXT, -1);
    // An empty text is allowed in this row and gives the marker value instead of an error.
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
    // Only the decimal shows a box; the integer text fails without one.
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
    // Decimal texts may be small calculations. A number kept from the check would still be 12.75,
    // so 6 proves that the edited text was read.
    EXPECT_EQ(e.Numeric.T_DEC, 6.0L);

    TData_Test other;
    TDataIO::SetDefaults(other.Items);
    other.T_DEC = "7.5";
    TDataIO::CheckRanges(e.Items, valid, m);
    TDataIO::TextToValues(other.Items);
    // The last check was on e, whose T_DEC is 6; using its numbers for another table would give 6
    // here in place of 7.5.
    EXPECT_EQ(other.Numeric.T_DEC, 7.5L);

    // A text the check could not read still shows its error when converted.
    e.T_DEC = "1+";
    TDataIO::CheckRanges(e.Items, valid, m);
    TDataIO::TextToValues(e.Items);
    // The 6 from the earlier conversion stays. The single box comes from the conversion, since the
    // check reports through valid and the message list.
    EXPECT_EQ(e.Numeric.T_DEC, 6.0L);
    EXPECT_EQ(log.Boxes.Count(), 1);
}

// A check that keeps the numbers it reads gives the conversion after it the numbers that
// reading the texts gives, for every kind of row with a number; the twin takes the kept
// number without reading the text again, and a text the check could not read keeps none.
TEST(DataItems, TheConversionTakesTheNumbersTheCheckRead)
{
    EventLog log;
    TData_Test read, taken;
    // Both twins get the same texts. One is converted straight from them, the other from the
    // numbers kept by its check, so that the results can be compared row by row.
    for (TData_Test *e : {&read, &taken}) {
        TDataIO::SetDefaults(e->Items);
        e->T_DEC = "2*3.5";
        e->T_INTTEXT = "-1";
        // A lone blank counts as empty in this row, as the marker value below shows.
        e->T_DECEMPTY = " ";
        e->T_INTS = {"3", "9", "0"};
        e->T_DECS = {"0.5", "1e-2"};
    }
    TDataIO::TextToValues(read.Items);
    bool valid = true;
    std::vector<std::string> m;
    TRowNumbers checked;
    TDataIO::CheckRanges(taken.Items, valid, m, 0, &checked);
    // A failed check might leave rows without numbers, which would make the comparisons below
    // pointless, so the test ends here and shows the first message.
    ASSERT_TRUE(valid) << (m.empty() ? "" : m.front());
    for (const char *key : {"T_DEC", "T_INTTEXT", "T_DECEMPTY", "T_INTS", "T_DECS"})
        EXPECT_FALSE(checked.Of(Row(taken, key).Index()).empty()) << key;
    TDataIO::TextToValues(taken.Items, 0, &checked);
    EXPECT_EQ(taken.Numeric.T_DEC, 7.0L);
    EXPECT_EQ(taken.Numeric.T_DEC, read.Numeric.T_DEC);
    EXPECT_EQ(taken.Numeric.T_INTTEXT, read.Numeric.T_INTTEXT);
    EXPECT_EQ(taken.Numeric.T_DECEMPTY, EmptyDecimalValue);
    EXPECT_EQ(taken.Numeric.T_INTS, read.Numeric.T_INTS);
    EXPECT_EQ(taken.Numeric.T_DECS, read.Numeric.T_DECS);
    EXPECT_EQ(taken.Numeric.T_COMBO, read.Numeric.T_COMBO);

    TRowNumbers other;
    // Deliberately differs from the text 2*3.5, which is 7. Getting 9.25 shows that a kept number
    // wins over the text, so numbers handed in must belong to the current texts. T_INTTEXT has no
    // number here and still comes out as -1.
    other.Put(Row(taken, "T_DEC").Index(), 9.25L);
    TDataIO::TextToValues(taken.Items, 0, &other);
    EXPECT_EQ(taken.Numeric.T_DEC, 9.25L);
    EXPECT_EQ(taken.Numeric.T_INTTEXT, -1);

    taken.T_DEC = "1+";
    taken.T_INTTEXT = "q";
    // One place that cannot be read leaves the whole row without kept numbers, even though 0.5 was
    // readable.
    taken.T_DECS = {"0.5", "x"};
    TRowNumbers unread;
    TDataIO::CheckRanges(taken.Items, valid, m, 0, &unread);
    EXPECT_FALSE(valid);
    for (const char *key : {"T_DEC", "T_INTTEXT", "T_DECS"})
        EXPECT_TRUE(unread.Of(Row(taken, key).Index()).empty()) << key;
    EXPECT_FALSE(unread.Of(Row(taken, "T_INTS").Index()).empty());
    // Neither the failed check nor the conversions above opened a box; faults found by a check go
    // into valid and the list.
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
    e.SELECT = 13;               // int row, max 12
    e.T_COMBO = -2;              // combo row, min -1
    e.T_INTTEXT = "4.5";         // integer text
    e.T_DEC = "10000";           // decimal, max 9999.9
    e.T_DECEMPTY = "";           // empty allowed
    e.T_INTS = {"1", "10", "0"}; // second over 9
    e.T_DECS = {"-1", "0.5"};    // first under 0
    e.T_TEXT = "anything";       // not tested
    TDataIO::CheckRanges(e.Items, valid, m);
    EXPECT_FALSE(valid);
    // The messages follow table order. Integer bounds are printed as whole numbers and decimal
    // bounds with four places, so 9999.9 becomes 9999.9000. Array places count from 1: the 10 in
    // T_INTS is place 2. The texts for integer and decimal rows are different keys, told apart
    // only by "Input" and "input".
    const std::vector<std::string> expected = {
        "*  " + GetLngText("Sel.") + sep + GetLngText("Invalid Input! (Maximum = ") + "12)",
        "*  " + GetLngText("Test: Combo") + sep + GetLngText("Invalid Input! (Minimum = ") + "-1)",
        "*  " + GetLngText("Test: Integer") + sep + GetLngText("Invalid input (Integer value expected)"),
        "*  " + GetLngText("Test: Decimal") + sep + GetLngText("Invalid input! (Maximum = ") + "9999.9000)",
        "*  " + GetLngText("Test: Integers") + " " + FillIn(GetLngText("Input_ArrayPosition"), {"2"}) + sep +
            GetLngText("Invalid Input! (Maximum = ") + "9)",
        "*  " + GetLngText("Test: Decimals") + " " + FillIn(GetLngText("Input_ArrayPosition"), {"1"}) + sep +
            GetLngText("Invalid input! (Minimum = ") + "0.0000)",
    };
    EXPECT_EQ(m, expected);

    // List and flag start afresh, so that the result below belongs to this check alone.
    m.clear();
    valid = true;
    TDataIO::SetDefaults(e.Items);
    e.T_DEC = "2*";
    TDataIO::CheckRanges(e.Items, valid, m);
    // An unfinished calculation has no value to hold against the bounds, so it gives this one
    // message and no range message.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "*  " + GetLngText("Test: Decimal") + sep + GetLngText("Unacceptable input"));
}

// The range check uses the bounds as numbers; changed bounds count at once.
TEST(DataItems, ChangedBoundsAreChecked)
{
    TDataItems items;
    std::string text = "15";
    int number = 3;
    // Bounds are numbers and not texts: 2e1 is 20, so 15 fits. The bound 3.9 of the combo row is
    // cut to 3, which the value 3 just meets.
    AddRow(items, "A", DIT_DECIMAL, "0", "0", "2e1", &text);
    AddRow(items, "B", DIT_COMBO, "0", "-1", "3.9", &number);
    CloseDataItems(items);
    bool valid = true;
    std::vector<std::string> m;
    TDataIO::CheckRanges(items, valid, m);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(m.empty());

    // A null pointer leaves that bound as it was, so the maximum stays 2e1 while 15 now falls
    // below the new minimum of 16.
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
    // b exists before the change and later is made after it; both must still show the original
    // row, so neither shared data nor what new tables are built from may be altered.
    TData_Test a, b;
    // A copy of the text, taken before the row's default is replaced.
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
    // The neighbouring row of the same element is unaffected too.
    EXPECT_EQ(a.Items[7].Default(), "-2.0");
    // The changed row checks and resets with its own bounds and default.
    *ItemString(a.Items[6]) = "4";
    *ItemString(b.Items[6]) = "4";
    // The same text 4 is judged by each row's own minimum: below the 5 set for a, above the 0.0
    // that b still has.
    bool validA = true, validB = true;
    std::vector<std::string> m;
    TDataIO::CheckRange(a.Items[6], validA, 0, m);
    TDataIO::CheckRange(b.Items[6], validB, 0, m);
    EXPECT_FALSE(validA);
    EXPECT_TRUE(validB);
    TDataIO::SetDefault(a.Items[6]);
    // The reset writes through the row into the element's member and uses the changed default.
    EXPECT_EQ(a.T_DEC, "7.5");
}

TEST(DataItems, OpenBoundsAreNotTested)
{
    TDataItems items;
    std::string text = "-1e30";
    int number = -5;
    // A "?" leaves that side open, so even -1e30 passes. Row B is open only at the top: its -5 is
    // below the minimum of 0 and gives the one message.
    AddRow(items, "A", DIT_DECIMAL, "0", "?", "?", &text);
    AddRow(items, "B", DIT_COMBO, "0", "0", "?", &number);
    CloseDataItems(items);
    bool valid = true;
    std::vector<std::string> m;
    TDataIO::CheckRanges(items, valid, m);
    EXPECT_EQ(m.size(), 1u); // only B's minimum
    EXPECT_FALSE(valid);
}
