// The results page's texts, its band predicates and the element list with its layout.
#include "reports/AW/AW_ResultTexts.h"

#include "AWTestWall.h"
#include "calc/CalcConstants.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"

#include <algorithm>
#include <set>

namespace {

using Lines = std::vector<std::string>;

// Checks three steps of the results page: AWResultTexts turns the numeric results into texts,
// AWElementList groups the wall, flanks and elements into lines, and LayoutElementList spreads
// these over columns and pages. SetUp gives a wall with a usable main result, and the tests change
// single values of it, since a missing main result blanks the values and empties the list.
// Elements are added to the text data and the numeric data together. The layout is checked by
// collecting the lines of all its pages again.
class AWResults : public AWTextTest {
protected:
    void SetUp() override
    {
        // Has to come first: it loads the language table and converts the wall's texts, which
        // would otherwise run over the values set below.
        AWTextTest::SetUp();
        // A usable main result.
        N.RwResultNet = 38, N.RwResultingAW = 42, N.RwOpaqueParts = 50, N.RewElements = 43, N.KAL = 2;
        // The values fit together although nothing calculates them: 42 less the margins of 2 and 2
        // gives the net 38, and 68 outside less the correction of 30 gives the required 38.
        N.RESULT_VHM = 2, N.RESULT_La = 68, N.RESULT_TROOM = 1, N.RwRequired = 38, N.DnTw = 41.25L;
        Item("AW_NAME") = "Wand";
    }
    // Adds one element to both lists, the texts and the numbers, which have to keep the same
    // length and order. A pos of 0 puts it on the wall and 1 to 4 on that flank. The area 1.25 x
    // 1.35 = 1.6875 is shown as 1.69.
    void AddArea(int pos, const std::string &name)
    {
        T_AW_Area texts;
        texts.Name = name;
        Wall.AreaElements.push_back(texts);
        AW_NUMDATA_AREA_T a;
        a.Pos = pos, a.L = 1.25L, a.H = 1.35L, a.Area = 1.6875L, a.Rw = 37, a.Rew = 45.5L;
        N.Wall.AreaElements.push_back(a);
    }
    // Works like AddArea for a point element. Its Count of 2 appears as "2 x" before the name, and
    // the list still has one line for it.
    void AddPoint(int pos, const std::string &name)
    {
        T_AW_Point texts;
        texts.Name = name;
        Wall.PointElements.push_back(texts);
        AW_NUMDATA_POINT_T p;
        p.Pos = pos, p.Count = 2, p.Dnew = 45, p.Rew = 50;
        N.Wall.PointElements.push_back(p);
    }
    // Joins the columns, left before right, first on the results page and then on the continuation
    // pages, so that a test can search the whole list at once.
    static Lines All(const TAWListLayout &layout)
    {
        Lines all = layout.Results.Left;
        all.insert(all.end(), layout.Results.Right.begin(), layout.Results.Right.end());
        for (const TAWListPage &p : layout.Continued) {
            all.insert(all.end(), p.Left.begin(), p.Left.end());
            all.insert(all.end(), p.Right.begin(), p.Right.end());
        }
        return all;
    }
};

TEST_F(AWResults, BandPredicates)
{
    // The requirement band depends on the room type alone and is hidden for 0. The SIA band needs
    // SIA 181 and mode 2 together, whatever the room type, as the row {0, 2, true} shows.
    const struct {
        int RoomType, Mode;
        bool Sia, Requirement, SiaBand;
    } cases[] = {{0, 0, false, false, false}, {1, 0, false, true, false}, {3, 2, false, true, false},
                 {2, 2, true, true, true},    {0, 2, true, false, true},  {1, 1, true, true, false}};
    for (const auto &c : cases) {
        N.RESULT_TROOM = c.RoomType, N.RESULT_RwC = c.Mode;
        EXPECT_EQ(AWRequirementBandShown(N), c.Requirement) << c.RoomType;
        EXPECT_EQ(AWSiaBandShown(N, c.Sia), c.SiaBand) << c.Mode << c.Sia;
    }
}

TEST_F(AWResults, TheVerdictComparesTheRequirementWithTheValueWithMargins)
{
    // 37.95 fails against 38, so the net value is not rounded to whole decibels first. The last
    // two rows use special constants in place of a requirement: even a net value of 60 then gets
    // no verdict, but a note and the neutral picture.
    const struct {
        long double Required, Net;
        std::string Required_, Verdict, Note, Picture;
    } cases[] = {
        {38, 38, "38 dB", L("fulfiled"), "", "img_OK"},
        {38, 37.95L, "38 dB", L("notfulfiled"), "", "img_noOK"},
        {RequirementAbove50, 60, "", "", L("Rep_AW_DIN_Rem"), "img_Leer"},
        {NotAvailable, 60, "", "", L("noRequirement"), "img_Leer"},
    };
    for (const auto &c : cases) {
        N.RwRequired = c.Required, N.RwResultNet = c.Net;
        const TAWResultTexts t = AWResultTexts(N, false);
        EXPECT_EQ(t.Required, c.Required_) << double(c.Required);
        EXPECT_EQ(t.Verdict, c.Verdict) << double(c.Required);
        EXPECT_EQ(t.Note, c.Note) << double(c.Required);
        EXPECT_EQ(t.VerdictPicture, c.Picture) << double(c.Required);
        // The room type, level and correction rest on values the loop does not touch, so they stay
        // the same even without a requirement.
        EXPECT_EQ(t.RoomType, L("rb_Txt_RoomType1"));
        EXPECT_EQ(t.Level, "68 dB");
        EXPECT_EQ(t.Correction, "30 dB");
    }
    // Living rooms at 58 dB outside: 58 - 30 is below the minimum of 30.
    N.RESULT_La = 58;
    EXPECT_EQ(AWResultTexts(N, false).MinimumHint, L("lb_LaMindestwert"));
    // 61 - 30 = 31 is above the minimum of 30, so the hint goes away.
    N.RESULT_La = 61;
    EXPECT_TRUE(AWResultTexts(N, false).MinimumHint.empty());
    // Room type 0 has no requirement band, so its texts are empty too, although RwRequired still
    // holds a value.
    N.RESULT_TROOM = 0;
    const TAWResultTexts none = AWResultTexts(N, false);
    EXPECT_TRUE(none.Required.empty() && none.Verdict.empty() && none.RoomType.empty() && none.Level.empty());
}

TEST_F(AWResults, ValuesAndTheirMarkers)
{
    N.RESULT_RwC = 2, N.DeTot = 40.04L, N.DeD = 38.06L, N.Cv = 2;
    // The second argument says whether SIA 181 applies. It decides on the SIA values and on the
    // margin's name in the foot note.
    TAWResultTexts t = AWResultTexts(N, true);
    EXPECT_EQ(t.Term, "+ Ctr");
    EXPECT_EQ(t.RwTotal, "42.0 dB");
    EXPECT_EQ(t.RwWithMargins, "38.0 dB");
    EXPECT_EQ(t.DnTw, "41.3 dB");
    EXPECT_EQ(t.Detot, "40.0 dB");
    EXPECT_EQ(t.Ded, "38.1 dB");
    EXPECT_EQ(t.Cv, "(" + L("Rep_SIA_Cv") + " Cv = 2.0 dB)");
    // The margin is SIA 181's Kp under SIA 181, u-prog otherwise.
    EXPECT_EQ(t.FootNote, "1) " + L("Rep_AW_Kp") + " = 2.0 dB / " + L("Rep_AW_KAL") + " = 2.0 dB");
    EXPECT_EQ(AWResultTexts(N, false).FootNote,
              "1) " + L("Rep_AW_VHM") + " = 2.0 dB / " + L("Rep_AW_KAL") + " = 2.0 dB");
    EXPECT_EQ(t.RwWall, "+ Ctr = 50.0 dB");
    // Without SIA 181, or without Ctr, no SIA values.
    EXPECT_EQ(AWResultTexts(N, false).Ded, "---");
    // SIA 181 still applies in the next call, so the dashes in Detot come from the missing Ctr
    // alone.
    N.RESULT_RwC = 0;
    t = AWResultTexts(N, true);
    EXPECT_EQ(t.Detot, "---");
    EXPECT_EQ(t.RwElements, " = 43.0 dB") << "no term: the text starts with the blank";
    for (long double dntw : {0.0L, 999.0L, NotAvailable}) {
        N.DnTw = dntw;
        EXPECT_EQ(AWResultTexts(N, false).DnTw, "---") << double(dntw);
    }
    // Just below 999, which stands for no value above, a number is still shown.
    N.DnTw = 998.9L;
    EXPECT_EQ(AWResultTexts(N, false).DnTw, "998.9 dB");
}

TEST_F(AWResults, AMissingMainResultShowsNoValueAndNoList)
{
    // Gives the list an element to show, so that its being empty below is due to the missing main
    // result.
    AddArea(0, "Fenster");
    // The other results keep their usable values, such as 42 for the total, but one missing net
    // value turns them all into dashes.
    for (long double net : {0.0L, 888.0L, NotAvailable}) {
        N.RwResultNet = net;
        EXPECT_TRUE(AWMainResultMissing(N)) << double(net);
        const TAWResultTexts t = AWResultTexts(N, false);
        for (const std::string &v : {t.RwTotal, t.RwWithMargins, t.DnTw, t.Detot, t.Ded})
            EXPECT_EQ(v, "---");
        for (const std::string &v : {t.Required, t.Verdict, t.Note, t.FootNote, t.Cv})
            EXPECT_TRUE(v.empty());
        EXPECT_EQ(t.RwTotalLine, " = ---");
        // Wrapped in std::string to compare the characters; EXPECT_EQ would compare two C strings
        // by their addresses.
        EXPECT_EQ(std::string(t.VerdictPicture), "img_Leer");
        const TAWElementList list = AWElementList(Wall);
        EXPECT_TRUE(list.Main.empty() && list.Points.empty());
    }
}

TEST_F(AWResults, TheListGroupsElementsByTheirSurfaceAndMarksLowerLevels)
{
    N.RESULT_RwC = 1, N.RESULT_LPB = 3;
    // The flank's level 1 is below the 3 asked for, which adds the +10 dB suffix to its own line
    // and to the elements on it. The listed area is net of its elements: 6 - 1.5 = 4.5.
    N.AW_Sit_F[0] = 1, N.Flank[0].LPB = 1, N.Flank[0].F.AREA = 6, N.Flank[0].ElementArea = 1.5L;
    N.Flank[0].RewOpaque = 55;
    N.AW_Sit_F[1] = 1, N.Flank[1].CHK = true; // switched off: neither it nor its elements are listed
    // The net wall area is 11.75 - 3.5 = 8.25. RewArea and RewPoint go into the headings of the
    // two element sections.
    N.Wall.AW_AREA = 11.75L, N.Wall.ElementArea = 3.5L, N.Wall.RewOpaque = 51, N.RewArea = 42, N.RewPoint = 48;
    Item("F1_MAINNAME") = "Brüstung";
    AddArea(0, "Fenster links");
    AddArea(1, "Fenster F1");
    AddArea(2, "Fenster F2");
    AddPoint(1, "Lüfter");
    const TAWElementList list = AWElementList(Wall);
    EXPECT_FALSE(list.TwoColumns);
    const std::string suffix = " (K-" + L("Rep_AW_LPB") + " +10 dB)";
    const std::string area = ": L = 1.25 m;   H = 1.35 m;   S = 1.69 m²;     Rw = 37.0 dB;   Re,w + C = 45.5 dB";
    // A section names just the surfaces that carry elements of its kind: the point section has no
    // group for the wall, as the one point element sits on flank 1.
    EXPECT_EQ(list.Main,
              (Lines{L("Rep_AW_WallElements") + " (Re,w + C = 50.0 dB)", "   - Wand: S = 8.25 m², Re,w + C = 51.0 dB",
                     "   - Brüstung: S = 4.50 m², Re,w + C = 55.0 dB" + suffix, "",
                     L("Rep_AW_AreaElements") + " (Re,w + C = 42.0 dB)", "   - Wand: ", "     Fenster links" + area,
                     "   - Brüstung: ", "     Fenster F1" + area + suffix, "",
                     L("Rep_AW_PointElements") + " (Re,w + C = 48.0 dB)",
                     "   - Brüstung: ", "     2 x Lüfter: Dn,e,w = 45.0 dB;     Re,w + C = 50.0 dB" + suffix}));
}

TEST_F(AWResults, PointElementsMoveToTheSecondColumnFromFortyLinesOn)
{
    // n counts 3 wall lines, the area section with its heading, group and empty line,
    // and every element once; the points weigh twice.
    for (const auto &[areas, points, two] : {std::tuple{14, 10, true}, std::tuple{15, 9, false}}) {
        // The texts and the numbers are cleared together, or the second round would pair elements
        // with the wrong numbers.
        Wall.AreaElements.clear(), Wall.PointElements.clear();
        N.Wall.AreaElements.clear(), N.Wall.PointElements.clear();
        for (int i = 0; i < areas; ++i)
            AddArea(0, "A" + std::to_string(i));
        for (int i = 0; i < points; ++i)
            AddPoint(0, "P" + std::to_string(i));
        // Both rounds have 30 lines before the extra weight of the points, so the points decide:
        // 30 + 10 = 40 gives two columns, 30 + 9 = 39 gives one.
        ASSERT_EQ(3 + 3 + areas + points, 30);
        const TAWElementList list = AWElementList(Wall);
        EXPECT_EQ(list.TwoColumns, two) << points;
        EXPECT_EQ(list.Points.empty(), !two) << points;
    }
}

// No entry is lost, none is wider than its column, no column holds more than it can.
TEST_F(AWResults, LongListsContinueOnFurtherPages)
{
    const TPdfFont font = SelectPdfFont("Arial", false);
    TAWListGeometry g;
    g.LinesOnResultsPage = MemoLinesFitting(565, g.FontPoints);
    g.LinesOnContinuation = MemoLinesFitting(1100, g.FontPoints);
    // The cases below are chosen around this capacity, so the test stops here if the font size or
    // the height gives another one.
    ASSERT_EQ(g.LinesOnResultsPage, 40);
    // By the count of the test above, 39 areas give 3 + 3 + 39 = 45, which is past forty and so
    // takes two columns even without any points.
    const struct {
        int Areas, Points;
        bool TwoColumns;
        size_t Continued;
    } cases[] = {{0, 0, false, 0}, {1, 0, false, 0}, {0, 1, false, 0},  {39, 0, true, 1},
                 {40, 0, true, 1}, {0, 40, true, 1}, {200, 0, true, 5}, {100, 100, true, 3}};
    for (const auto &c : cases) {
        Wall.AreaElements.clear(), Wall.PointElements.clear();
        N.Wall.AreaElements.clear(), N.Wall.PointElements.clear();
        std::set<std::string> names;
        for (int i = 0; i < c.Areas; ++i)
            AddArea(0, "Fläche_" + std::to_string(i)), names.insert("Fläche_" + std::to_string(i) + ":");
        for (int i = 0; i < c.Points; ++i)
            AddPoint(0, "Lüfter_" + std::to_string(i)), names.insert("Lüfter_" + std::to_string(i) + ":");
        const TAWElementList list = AWElementList(Wall);
        const TAWListLayout layout = LayoutElementList(list, g);
        const std::string what = std::to_string(c.Areas) + " areas, " + std::to_string(c.Points) + " points";
        EXPECT_EQ(layout.TwoColumns, c.TwoColumns) << what;
        EXPECT_EQ(layout.Continued.size(), c.Continued) << what;
        // The column width is scaled to the unit in which PdfTextWidth measures, and the lines are
        // converted to WinAnsi first because that is the form it takes.
        const float width = float(c.TwoColumns ? g.ColumnWidth : g.WideWidth) * kScaleX;
        auto check = [&](const Lines &column, int capacity) {
            EXPECT_LE(int(column.size()), capacity) << what;
            for (const std::string &line : column)
                EXPECT_LE(PdfTextWidth(font, float(PdfFontSize(g.FontPoints)), ToWinAnsi(line)), width) << line;
        };
        check(layout.Results.Left, g.LinesOnResultsPage);
        check(layout.Results.Right, g.LinesOnResultsPage);
        for (const TAWListPage &p : layout.Continued) {
            check(p.Left, g.LinesOnContinuation);
            check(p.Right, g.LinesOnContinuation);
        }
        // Every element once, in order; a cut column says that it goes on.
        const Lines all = All(layout);
        // A multiset keeps repeats, so the equal size and the equal set below together prove that
        // an element is neither lost nor printed twice. The colon at the end of a name keeps
        // Fläche_1 from matching Fläche_10.
        std::multiset<std::string> seen;
        for (const std::string &line : all)
            for (const std::string &name : names)
                if (line.find(" " + name) != std::string::npos)
                    seen.insert(name);
        EXPECT_EQ(seen.size(), names.size()) << what;
        EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), names) << what;
        const auto notes = std::count(all.begin(), all.end(), "(" + L("Rep_AW_ListContinued") + ")");
        // The note has to appear when there are continuation pages and must be absent when the
        // list fits on the results page.
        EXPECT_EQ(notes > 0, c.Continued > 0) << what;
    }
}

} // namespace
