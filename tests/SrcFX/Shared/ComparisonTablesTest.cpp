// The tables of the comparison windows: every header fits its column in every language,
// and the copy reads as the window shows it (the table's own columns at the standard,
// headers as they stand, a lift-shaft mass that falls short with its mark, then the notes
// under the table).
#include "ComparisonWindowTest.h"
#include "SrcFX/AW/AW_Vergleich.h"
#include "SrcFX/LW/LW_FormVergleich.h"
#include "SrcFX/RaumSituation/URaumSitVergleich.h"
#include "SrcFX/Shared/ComparisonChartFrame.h"

namespace {

// Drives the comparison windows through shipped example projects and compares what they copy or
// draw with the grid on screen. The first test clicks the copy command, splits the clipboard lines
// at their tabs and holds each field against the grid cell of the same row and column. The second
// measures the header row in the grid's own font for each standard and language. Each pass opens
// its project, sets the globals, then opens the folder's window and closes the example again.
class ComparisonTables : public ComparisonWindowTest {};

// Keeps empty fields, so "a\t\tb" gives three and an empty line gives one empty field. A field
// count therefore equals the tabs plus one, and the first field can be read without a check.
std::vector<std::string> Fields(const std::string &line)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
        fields.push_back(line.substr(at, tab - at));
    fields.push_back(line.substr(at));
    return fields;
}

TEST_F(ComparisonTables, TheCopiedTableReadsAsTheWindowShowsIt)
{
    const struct {
        const char *Example;
        int FolderType, CalcNorm, Columns;
    } cases[] = {{"Raumsituationen.son", NT_FOLDER_ROOMSIT, 1, 13}, {"Raumsituationen.son", NT_FOLDER_ROOMSIT, 2, 13},
                 {"Beispielprojekt.son", NT_FOLDER_HTW, 1, 8},      {"Beispielprojekt.son", NT_FOLDER_HTW, 2, 10},
                 {"Aussenwaende.son", NT_FOLDER_AW, 1, 11},         {"Aussenwaende.son", NT_FOLDER_AW, 2, 12},
                 {"Beispielprojekt.son", NT_FOLDER_LW, 1, 7}};
    for (const auto &c : cases) {
        const std::string at = std::string(c.Example) + " under " + std::to_string(c.CalcNorm);
        Open(c.Example);
        // Set after Open, which resets the standard and language to 1, and before the window is
        // opened.
        CalcNorm = c.CalcNorm;
        TComparisonFrame *w = OpenFolder(c.FolderType);
        ASSERT_NE(w, nullptr) << at;
        w->btn_AllToDiagram->Click();
        auto *lw = dynamic_cast<Tform_LWVergleich *>(w);
        // The mark goes into column 7, which lies past the seven copied columns 0 to 6, so it can
        // reach the copy only by being joined to another field.
        if (lw) // a mass that falls short
            w->grid_Vgl->Cells[7][2] = "!";
        w->ZAcopyGridClick(nullptr);
        const std::vector<std::string> lines = ClipboardLines();
        const TStringGrid *g = w->grid_Vgl;
        ASSERT_GE(lines.size(), std::size_t(g->RowCount) + 1) << at;
        for (int r = 0; r < g->RowCount; ++r) {
            const std::vector<std::string> fields = Fields(lines[std::size_t(r)]);
            ASSERT_EQ(fields.size(), std::size_t(c.Columns)) << at << " row " << r;
            for (int col = 0; col < c.Columns; ++col) {
                // For the lift-shaft wall the mark belongs behind column 2: a cell "350" in a
                // marked row has to be copied as "350 !".
                const bool marked = lw && col == 2 && g->Cells[7][r] == "!";
                EXPECT_EQ(fields[std::size_t(col)], g->Cells[col][r] + (marked ? " !" : "")) << at << " " << col;
            }
        }
        const std::vector<std::string> header = Fields(lines[0]);
        EXPECT_EQ(header[0], GetLngText("Name")) << at;
        for (const std::string &h : header)
            EXPECT_NE(h.substr(0, 1), " ") << at << ": " << h;
        if (!lw)
            EXPECT_EQ(header.back(), "C,Ctr") << at;
        else
            EXPECT_EQ(Fields(lines[2])[2], g->Cells[2][2] + " !") << at;
        // An empty line parts the table from its notes; with rows 0 to RowCount - 1 copied, it
        // sits at index RowCount.
        EXPECT_EQ(lines[std::size_t(g->RowCount)], "") << at;
        if (auto *charted = dynamic_cast<TComparisonChartFrame *>(w))
            EXPECT_EQ(lines[std::size_t(g->RowCount) + 1], charted->lb_VHM->Caption.Get()) << at;
        CloseExample();
    }
}

TEST_F(ComparisonTables, EveryHeaderFitsItsColumnInEveryLanguage)
{
    const struct {
        const char *Example;
        int FolderType;
    } kinds[] = {{"Raumsituationen.son", NT_FOLDER_ROOMSIT},
                 {"Beispielprojekt.son", NT_FOLDER_HTW},
                 {"Aussenwaende.son", NT_FOLDER_AW}};
    for (const auto &k : kinds)
        for (int norm = 1; norm <= 2; ++norm)
            for (int language = 1; language <= 3; ++language) {
                // Open comes first in each pass because it puts the language and standard back to
                // 1.
                Open(k.Example);
                CalcNorm = norm;
                LanguageIndex = language;
                TComparisonFrame *w = OpenFolder(k.FolderType);
                ASSERT_NE(w, nullptr) << k.Example;
                TCanvas measure(nullptr, w->grid_Vgl->Font);
                // The text width plus 4 may at most equal the column width, so a header 60 wide
                // needs a column of 64.
                for (int c = 0; c < w->grid_Vgl->ColCount; ++c)
                    EXPECT_LE(measure.TextWidth(w->grid_Vgl->Cells[c][0]) + 4, int(w->grid_Vgl->ColWidths[c]))
                        << k.Example << " " << norm << " " << language << ": " << w->grid_Vgl->Cells[c][0].Get();
                CloseExample();
            }
}

} // namespace
