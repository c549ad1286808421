/*
 * Checks the editing of the language file on two levels. The document tests load a small file
 * built from kLines, change cells and compare the written text line by line, then read it back
 * through TLanguageTable or a second document. The form tests drive the editor window on a copy in
 * a test folder, with message boxes, the search timer and write errors under the test's control.
 * Both levels rely on document rows counting from 0 without the header and the empty line, while
 * the grid has its heads in row 0.
 */
#include "SrcBA/LanguageDocument.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/ULanguageEditor.h"
#include "platform/MessageBox.h"
#include "platform/TEdit.h"
#include "platform/TStringGrid.h"
#include "platform/TTimer.h"
#include "platform/base/Files.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Quoted fields, a key with a trailing blank, two keys differing by case, an
// empty line, a short row and a multi-line text.
const std::vector<std::string> kLines = {
    "Key,Comment,Default,Deutsch (Deutschland),Deutsch (Schweiz),Français",
    "Greeting,a comment,Hallo,Hallo,Grüezi,Bonjour",
    "\"Massive Construction \",\"comma, inside\",Massivbau,Massivbau,Massivbau,\"Construction \"\"massive\"\"\"",
    "",
    "Invalid input! (Minimum = ,,Ungültig (Minimum = ,Ungültig (Minimum = ,Ungültig (Minimum = ,Invalide (Minimum = ",
    "Invalid Input! (Minimum = ,,Ungültig! (Minimum = ,Ungültig! (Minimum = ,Ungültig! (Minimum = ,Invalide! (Minimum "
    "= ",
    "Short,only default,Kurz",
    "TwoLines,,Zeile 1\\r\\nZeile 2,Zeile 1\\r\\nZeile 2,Zeile 1\\r\\nZeile 2,Ligne 1\\r\\nLigne 2",
};

// Splits at "\r\n" only and keeps empty lines, so positions match those in kLines. The last line
// is expected to end in "\r\n" like the others.
std::vector<std::string> FileLines(const std::string &text)
{
    std::vector<std::string> out;
    size_t p = 0;
    while (p < text.size()) {
        const size_t q = text.find("\r\n", p);
        out.push_back(text.substr(p, q - p));
        p = q + 2;
    }
    return out;
}

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so cannot stand in a
// function that returns a document.
TLanguageDocument Loaded()
{
    TLanguageDocument doc;
    std::string error;
    EXPECT_TRUE(doc.LoadText(BuildLngFile(kLines), error)) << error;
    return doc;
}

TEST(LanguageDocument, AnEditKeepsEveryOtherLineByteForByteAndWritesAValidChecksum)
{
    TLanguageDocument doc = Loaded();
    EXPECT_EQ(doc.LoadedChecksum(), LngChecksum::Valid);
    ASSERT_EQ(doc.RowCount(), 6);
    EXPECT_EQ(doc.Cell(1, 0), "Massive Construction ");
    EXPECT_EQ(doc.Cell(1, 5), "Construction \"massive\"");
    // "Short" has three fields; a cell beyond them reads as empty.
    EXPECT_EQ(doc.Cell(4, 4), "");
    EXPECT_FALSE(doc.Modified());

    // Quotes and a comma force quoting in the file. The line break must be stored as the
    // characters \r\n written out, as the look-up below shows, so that the row stays on one line.
    doc.SetCell(0, 5, "Salut, \"toi\"\nà bientôt");
    doc.SetCell(4, 5, "Court"); // beyond the short row
    EXPECT_TRUE(doc.Modified());
    const std::string text = doc.FileText();
    const std::vector<std::string> lines = FileLines(text);
    // The file has one line more than kLines, after the last of them.
    ASSERT_EQ(lines.size(), kLines.size() + 1);
    for (size_t i = 0; i < kLines.size(); ++i) {
        if (i != 1 && i != 6) {
            EXPECT_EQ(lines[i], kLines[i]) << "line " << i;
        }
    }
    EXPECT_EQ(CheckLngChecksum(SplitLngFile(text)), LngChecksum::Valid);

    TLanguageTable table;
    ASSERT_EQ(table.Parse(text), LngLoadStatus::Ok);
    // Language 3 is column 5: the three languages follow the key, comment and default columns.
    EXPECT_EQ(table.Find("Greeting", 3), "Salut, \"toi\"\\r\\nà bientôt");
    EXPECT_EQ(table.Find("Greeting", 2), "Grüezi");
    EXPECT_EQ(table.Find("Short", 3), "Court");
    EXPECT_EQ(table.Find("Massive Construction ", 3), "Construction \"massive\"");
    EXPECT_EQ(table.Find("Invalid Input! (Minimum = ", 1), "Ungültig! (Minimum = ");

    // Setting a cell to its own text is no edit.
    TLanguageDocument same = Loaded();
    same.SetCell(1, 0, "Massive Construction ");
    EXPECT_FALSE(same.Modified());
    EXPECT_EQ(same.FileText(), BuildLngFile(kLines));
}

TEST(LanguageDocument, EmptyAndDoubleKeysBlockSaving)
{
    TLanguageDocument doc = Loaded();
    int bad = 0;
    std::string key;
    EXPECT_TRUE(doc.CheckKeys(bad, key));
    const int added = doc.AddRow();
    EXPECT_FALSE(doc.CheckKeys(bad, key));
    EXPECT_EQ(bad, added);
    EXPECT_EQ(key, "");
    doc.SetCell(added, 0, "Greeting");
    EXPECT_FALSE(doc.CheckKeys(bad, key));
    EXPECT_EQ(bad, added);
    EXPECT_EQ(key, "Greeting");
    doc.SetCell(added, 0, "greeting"); // keys differ by case
    EXPECT_TRUE(doc.CheckKeys(bad, key));
    doc.DeleteRow(0);
    EXPECT_EQ(doc.RowCount(), 6);
    EXPECT_EQ(doc.Cell(0, 0), "Massive Construction ");
    const std::vector<std::string> lines = FileLines(doc.FileText());
    EXPECT_EQ(lines[1], kLines[2]);
    EXPECT_EQ(lines[2], ""); // the empty line stays
    EXPECT_EQ(lines[7], "greeting,,,,,");
}

// A row with one empty field would look like an empty line, and empty lines are not counted as
// rows. The written text must therefore differ from an empty line, or reading it back would give
// one row in place of two.
TEST(LanguageDocument, ARowWhoseOnlyFieldIsEmptiedStaysARow)
{
    TLanguageDocument doc;
    std::string error;
    ASSERT_TRUE(doc.LoadText(BuildLngFile({kLines[0], "Lonely", "Next,,x"}), error)) << error;
    doc.SetCell(0, 0, "");
    TLanguageDocument again;
    ASSERT_TRUE(again.LoadText(doc.FileText(), error)) << error;
    ASSERT_EQ(again.RowCount(), 2);
    EXPECT_EQ(again.Cell(0, 0), "");
    EXPECT_EQ(again.Cell(1, 0), "Next");
}

// The search begins with the given row itself: "minimum" from row 3 finds row 3. From row 4 it
// goes past the end and finds row 2. An empty search text finds nothing, where a plain substring
// search would match each row.
TEST(LanguageDocument, SearchFindsKeysAndTextsWithoutCaseAndWraps)
{
    const TLanguageDocument doc = Loaded();
    EXPECT_EQ(doc.FindNext("bonjour", 0), 0);
    EXPECT_EQ(doc.FindNext("MASSIV", 0), 1);
    EXPECT_EQ(doc.FindNext("massiv", 2), 1); // wraps round
    EXPECT_EQ(doc.FindNext("minimum", 3), 3);
    EXPECT_EQ(doc.FindNext("minimum", 4), 2);
    EXPECT_EQ(doc.FindNext("nowhere", 0), -1);
    EXPECT_EQ(doc.FindNext("", 0), -1);
}

// Each test edits its own copy in a fresh folder, so saving cannot touch the program's language
// file. The messages still come from that file, which SetUp loads into the global table.
class LanguageEditorForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = MakeTestFolder("lng");
        Path = Dir + "/Language.lng";
        ASSERT_TRUE(WriteFileAtomic(Path, BuildLngFile(kLines)));
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    }
    void TearDown() override
    {
        // A test may have loaded its small file into the global table; this brings back the
        // program's texts for the tests that follow.
        LoadLanguageFile(LanguageFilePath());
        RemoveTestFolder(Dir);
    }
    std::string Dir, Path;
};

TEST_F(LanguageEditorForm, EditSaveAndReload)
{
    TFormLanguageEditor form(nullptr);
    ASSERT_TRUE(form.OpenFile(Path));
    // Grid cells are addressed by column, then row. Document row 1 is grid row 2 because the heads
    // take row 0.
    EXPECT_EQ(form.grid_Lng->Cells[0][2], "Massive Construction ");
    EXPECT_EQ(form.grid_Lng->Cells[3][0], "Deutsch (Deutschland)");
    form.grid_Lng->SetEditText(3, 1, "Guten Tag");
    ASSERT_TRUE(form.SaveTo(Path));
    EXPECT_FALSE(form.Document().Modified());

    std::string text;
    // Reads the file from the disk rather than asking the document, to show what was really
    // written.
    ASSERT_EQ(ReadWholeFile(Path, text), ReadResult::Ok);
    EXPECT_EQ(CheckLngChecksum(SplitLngFile(text)), LngChecksum::Valid);
    const std::vector<std::string> lines = FileLines(text);
    EXPECT_EQ(lines[1], "Greeting,a comment,Hallo,Guten Tag,Grüezi,Bonjour");
    EXPECT_EQ(lines[2], kLines[2]);
    EXPECT_EQ(lines[7], kLines[7]);
    ASSERT_EQ(LoadLanguageFile(Path), LngLoadStatus::Ok);
    EXPECT_EQ(GetLngText("Greeting"), "Guten Tag");
    // GetLngTextLines turns the written-out \r\n of the file into a real line break.
    EXPECT_EQ(GetLngTextLines("TwoLines"), "Zeile 1\r\nZeile 2");
}

TEST_F(LanguageEditorForm, ADoubleKeyIsShownAndTheFileStaysAsItWas)
{
    TFormLanguageEditor form(nullptr);
    ASSERT_TRUE(form.OpenFile(Path));
    // Grid row 6 is "TwoLines"; its key now repeats that of row 1. Saving must be refused before
    // anything is written, and the selection must move to the faulty row.
    form.grid_Lng->SetEditText(0, 6, "Greeting");
    TMessageBoxScript boxes;
    EXPECT_FALSE(form.SaveTo(Path));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().Text.find(GetLngText("LngEd_DoubleKey")), std::string::npos);
    EXPECT_EQ(form.grid_Lng->Row(), 6);
    std::string text;
    ASSERT_EQ(ReadWholeFile(Path, text), ReadResult::Ok);
    EXPECT_EQ(text, BuildLngFile(kLines));
}

// Typing only starts the timer; the search runs on its tick, which the test triggers by hand so
// that it need not wait. The tick also switches the timer off. The button then searches from the
// row after the current one, so repeated clicks move on to the next match, or come back to the
// only one.
TEST_F(LanguageEditorForm, TheSearchStepRunsWhenTheTimerFires)
{
    TFormLanguageEditor form(nullptr);
    ASSERT_TRUE(form.OpenFile(Path));
    form.grid_Lng->Row = 1;
    form.edit_Search->Text = "ligne";
    EXPECT_TRUE(form.tmr_Search->Enabled);
    EXPECT_EQ(form.grid_Lng->Row(), 1); // nothing moves before the step
    form.tmr_Search->Tick();
    EXPECT_FALSE(form.tmr_Search->Enabled);
    EXPECT_EQ(form.grid_Lng->Row(), 6);
    form.btn_FindNextClick(nullptr);
    EXPECT_EQ(form.grid_Lng->Row(), 6); // the only match: stays
    form.edit_Search->Text = "minimum";
    form.tmr_Search->Tick();
    EXPECT_EQ(form.grid_Lng->Row(), 3); // wrapped round to the first match
    form.btn_FindNextClick(nullptr);
    EXPECT_EQ(form.grid_Lng->Row(), 4);
}

// The message is compared with the text from the language table with the path filled in, so it
// must name the file that was asked for.
TEST_F(LanguageEditorForm, AFileThatCannotBeOpenedSaysSo)
{
    TFormLanguageEditor form(nullptr);
    TMessageBoxScript boxes;
    EXPECT_FALSE(form.OpenFile(Dir + "/missing.lng"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().Text.find(FillIn(GetLngTextLines("LngEd_FileMissing"), {Dir + "/missing.lng"})),
              std::string::npos)
        << boxes.Last().Text;
}

// The grid's heads, a row without key and a save that fails, in each language: no
// English head, no bare row number, the system's cause in words.
TEST_F(LanguageEditorForm, HeadsAndMessagesAreInTheUsersLanguage)
{
    const struct {
        int language;
        const char *key, *comment, *rowWord, *diskFull;
    } languages[] = {
        {1, "Schlüssel", "Kommentar", "Tabellenzeile 7", "Auf dem Datenträger ist nicht genügend Platz."},
        {2, "Schlüssel", "Kommentar", "Tabellenzeile 7", "Auf dem Datenträger ist nicht genügend Platz."},
        {3, "Clé", "Commentaire", "Ligne 7 du tableau", "Il n'y a pas assez de place sur le support."},
    };
    // Each turn opens the same file and expects the added row at 7, after six rows and the heads.
    // That holds only because neither failed save changes the file.
    for (const auto &l : languages) {
        LanguageIndex = l.language;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        TFormLanguageEditor form(nullptr);
        ASSERT_TRUE(form.OpenFile(Path));
        EXPECT_EQ(form.grid_Lng->Cells[0][0], l.key);
        EXPECT_EQ(form.grid_Lng->Cells[1][0], l.comment);
        EXPECT_EQ(form.grid_Lng->Cells[2][0], GetLngText("LngEd_ColDefault"));
        EXPECT_NE(form.grid_Lng->Cells[2][0], "Default");

        form.btn_AddRowClick(nullptr);
        TMessageBoxScript boxes;
        EXPECT_FALSE(form.SaveTo(Path));
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngText("LngEd_EmptyKey") + "\n\n" + l.rowWord);

        // Gives the row a key, so that the key check passes and saving gets as far as writing.
        form.grid_Lng->SetEditText(0, 7, "NewKey");
        // Makes the write step fail as if the disk were full; 0 lets the other steps go ahead.
        SetFileWriteHook([](FileWriteStep step, size_t &) { return step == FileWriteStep::Write ? ENOSPC : 0; });
        EXPECT_FALSE(form.SaveTo(Path));
        // The hook stays in force until it is replaced, so it is removed before anything else
        // writes a file.
        SetFileWriteHook({});
        ASSERT_EQ(boxes.Count(), 2);
        EXPECT_NE(boxes.Last().Text.find(l.diskFull), std::string::npos) << boxes.Last().Text;
        // The system's own wording follows in brackets, in addition to the sentence in the user's
        // language.
        EXPECT_NE(boxes.Last().Text.find(std::string("(") + std::strerror(ENOSPC) + ")"), std::string::npos);
    }
    LanguageIndex = 1;
}

} // namespace
