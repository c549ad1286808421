// The evaluation page: requirement texts of the chosen pair, the element lists, the
// panels that follow the result choices, and the drawn thicknesses.
#include "SrcFX/RaumSituation/RaumSituation_Evaluation.h"

#include "RaumFormSupport.h"
#include "SrcBA/ReportGlobals.h"
#include "calc/RaumSituation_Requirements.h"
#include "platform/TChart.h"

#include <span>
#include <string>
#include <vector>

namespace {

// Works on RequirementTexts alone, without building a form. The expected strings are written out
// by hand, so a wrong number in the table shows up here, while the next test would accept it as
// long as text and number agree.
TEST(RaumEvaluationTexts, FollowTheRequirementRowsAndShowNoneWithoutEntry)
{
    // RoomSit picks the family of lists: the rows with 0 are walls and those with 1 are mostly
    // ceilings. Building 0 means that no building type is chosen, and Element is the zero-based
    // place in the list of that pair.
    struct TCase {
        int RoomSit, Building, Element;
        const char *Req, *RecRw, *PermLnw, *RecLnw;
    };
    // Two misses behave differently. 0/1/9 lies beyond the five wall entries and gives dashes
    // throughout, yet 0/2/3 still gives 47 dB: that list holds a single row, stored with element
    // 0, and its value is shown whatever index comes in. 1/1/11 covers a row that exists but
    // carries only the permissible impact level of 58 dB.
    const TCase cases[] = {
        {0, 1, 0, "53 dB", "56 dB", "---", "---"},
        {0, 1, 4, "57 dB", "---", "---", "---"},
        {0, 3, 2, "37 dB", "---", "---", "---"},
        {0, 5, 11, "72 dB", "---", "---", "---"},
        {1, 1, 1, "54 dB", "57 dB", "50 dB", "46 dB"},
        {1, 1, 9, "54 dB", "56 dB", "53 dB", "46 dB"},
        {1, 1, 11, "---", "---", "58 dB", "---"},
        {1, 2, 0, "54 dB", "---", "50 dB", "---"},
        {1, 3, 0, "54 dB", "---", "53 dB", "---"},
        {1, 5, 10, "67 dB", "---", "13 dB", "---"},
        // No building type; an index the list does not hold; the single hotel wall entry.
        {1, 0, 0, "---", "---", "---", "---"},
        {0, 1, -1, "---", "---", "---", "---"},
        {0, 1, 9, "---", "---", "---", "---"},
        {0, 2, 3, "47 dB", "---", "---", "---"},
    };
    for (const TCase &c : cases) {
        const REQUIREMENT_TEXTS_T t = RequirementTexts(c.RoomSit, c.Building, c.Element);
        // EXPECT lets the loop go on after a mismatch, so each message needs its own case label,
        // such as 1/1/9.
        const std::string where =
            std::to_string(c.RoomSit) + "/" + std::to_string(c.Building) + "/" + std::to_string(c.Element);
        EXPECT_EQ(t.RequiredRw, c.Req) << where;
        EXPECT_EQ(t.RecommendedRw, c.RecRw) << where;
        EXPECT_EQ(t.PermissibleLnw, c.PermLnw) << where;
        EXPECT_EQ(t.RecommendedLnw, c.RecLnw) << where;
    }
    // Both constants are markers kept in a numeric field. They must come out as dashes and never
    // as a number followed by dB.
    EXPECT_EQ(RequirementText(RequirementAbove50), "---");
    EXPECT_EQ(RequirementText(NotAvailable), "---");
}

// Reads each cell by two routes, once as the number the calculation uses and once as the text the
// page shows, so that the page cannot display a requirement other than the one calculated with. It
// walks the table itself, so a new row is covered without a change here.
TEST(RaumEvaluationTexts, AgreeWithTheCalculationsNumbersInEveryCell)
{
    for (const REQUIREMENT_ROW_T &row : RequirementTable()) {
        const REQUIREMENTS_T n = LookupRequirements(row.RoomSit, row.BuildingType, row.ElementType, 0);
        const REQUIREMENT_TEXTS_T t = RequirementTexts(row.RoomSit, row.BuildingType, row.ElementType);
        // Pairs each number with its text in the same order as the fields. A swapped pair would
        // still pass for rows where both values are missing, so keep the order when adding a cell.
        const std::pair<long double, std::string> cells[] = {{n.RequiredRw, t.RequiredRw},
                                                             {n.RecommendedRw, t.RecommendedRw},
                                                             {n.PermissibleLnw, t.PermissibleLnw},
                                                             {n.RecommendedLnw, t.RecommendedLnw}};
        // The comparison with NotAvailable is exact, which works because the marker is stored and
        // never calculated with. Other values go through int, so 53 becomes "53 dB"; a requirement
        // with a fraction would be cut here and would need another format.
        for (const auto &[number, text] : cells)
            EXPECT_EQ(text, number == NotAvailable ? std::string("---") : std::to_string(int(number)) + " dB")
                << row.EntryKey;
    }
}

// Adds the two steps that most tests of the page share: Load brings a form up with a stored
// choice, and Texts reads back the four requirement labels. The tests that need further stored
// fields fill their own record instead of using Load.
class RaumEvaluationTest : public RaumFormTest {
protected:
    // Calls Make before it touches Form, then passes the choice in through a stored record rather
    // than through the controls. What the tests see is therefore the state after loading, with no
    // user edit in it. The indices are written unchecked, so a test can store one that the list
    // does not hold.
    void Load(int roomSit, int building, int element, int rwMode = 0)
    {
        Make();
        // The record ends with this method. A test that wants the stored values afterwards has to
        // fetch them from the form with GetData, as the round trip test does.
        TData_Raum data("Eval");
        data.Int(RaumRowRoomSit) = roomSit;
        data.Int(RowOf(data, "DINBuildingType")) = building;
        data.Int(RowOf(data, "DINElementType")) = element;
        data.Int(RowOf(data, "RESULT_RwC")) = rwMode;
        // Comes after the last write to the record and before the form reads it. The tests that
        // fill their own record keep the same order.
        data.UpdateNumData();
        Form->LoadFromData(data);
    }
    // The order is required Rw, recommended Rw, permissible Lnw, recommended Lnw, the same as in
    // the expected arrays. The third label has "erf" in its name like the first, but it shows the
    // permissible level: for 1/1/9 the four texts are 54, 56, 53 and 46 dB.
    std::array<std::string, 4> Texts() const
    {
        return {Text("lb_Res_erfRw"), Text("lb_Res_Rw_Maker"), Text("lb_Res_erfLnw"), Text("lb_Res_Lnw_Maker")};
    }
};

// Each list entry names the requirement row whose values it carries; a planner picks the
// entry by its name, so a name beside another row's values judges the wrong element.
TEST_F(RaumEvaluationTest, EveryEntryNamesTheRowWhoseValuesItCarries)
{
    // Stands for an empty cell in the table below and keeps its rows short. It is the marker
    // itself, so an x is compared exactly with what the requirement row holds.
    constexpr long double x = NotAvailable;
    // Joins what the program keeps in two places: the numbers and the key come from the
    // requirement table, the wording from the language table. Only the two together show that a
    // name stands beside its own values.
    struct TEntry {
        int RoomSit, Building, Element;
        const char *Key, *German, *French;
        long double RequiredRw, RecommendedRw, PermissibleLnw, RecommendedLnw;
    };
    // The order must be that of RequirementTable, because the loop below compares by position; a
    // new row goes into both at the same place. A key alone does not identify a row: combo_Txt_22
    // serves 1/2/0 with 50 dB and 1/3/0 with 53 dB permissible impact level, and the keys from
    // combo_Txt_111 to combo_Txt_118 occur under both room situations.
    const TEntry entries[] = {
        {0, 1, 0, "combo_Txt_1", "Wohnungstrennwände und Wände zwischen fremden Arbeitsräumen",
         "murs entre logements et entre locaux de travail de tiers", 53, 56, x, x},
        {0, 1, 1, "combo_Txt_2", "Treppenraumwände und Wände neben Hausfluren",
         "murs de cages d'escalier et murs le long des couloirs communs", 53, 56, x, x},
        {0, 1, 2, "combo_Txt_3", "Wände neben Durchfahrten und Einfahrten von Sammelgaragen",
         "murs le long de passages et d'entrées de garages collectifs", 55, x, x, x},
        {0, 1, 3, "combo_Txt_4", "Wände von Spiel- oder ähnlichen Gemeinschaftsräumen",
         "murs de salles de jeux ou de locaux communs semblables", 55, x, x, x},
        {0, 1, 4, "combo_Txt_4a", "Schachtwände von Aufzugsanlagen an Aufenthaltsräumen",
         "murs de gaines d'ascenseur contre des pièces de séjour", 57, x, x, x},
        {0, 2, 0, "combo_Txt_5", "Wände zwischen Übernachtungsräumen sowie zu Fluren",
         "murs entre chambres d'hôtel et vers les couloirs", 47, x, x, x},
        {0, 3, 0, "combo_Txt_6", "Wände zwischen Krankenräumen, Untersuchungs- und Sprechzimmern sowie zu Fluren",
         "murs entre chambres de malades, salles d'examen et de consultation et vers les couloirs", 47, x, x, x},
        {0, 3, 1, "combo_Txt_7", "Wände zwischen Operations- bzw. Behandlungsräumen sowie zu Fluren",
         "murs entre salles d'opération ou de soins et vers les couloirs", 42, x, x, x},
        {0, 3, 2, "combo_Txt_8", "Wände zwischen Räumen der Intensivpflege sowie zu Fluren",
         "murs entre locaux de soins intensifs et vers les couloirs", 37, x, x, x},
        {0, 3, 3, "combo_Txt_8a", "Wände zwischen Räumen mit erhöhtem Ruhebedürfnis und besonderer Vertraulichkeit",
         "murs entre locaux exigeant un repos accru et une confidentialité particulière", 52, x, x, x},
        {0, 4, 0, "combo_Txt_9", "Wände zwischen Unterrichtsräumen sowie zu Fluren",
         "murs entre salles de classe et vers les couloirs", 47, x, x, x},
        {0, 4, 1, "combo_Txt_10", "Wände zwischen Unterrichtsräumen und Treppenhäusern",
         "murs entre salles de classe et cages d'escalier", 52, x, x, x},
        {0, 4, 2, "combo_Txt_11", "Wände zu besonders lauten Räumen (Sporthallen, Musik-, Werkräume)",
         "murs vers des locaux particulièrement bruyants (salles de sport, de musique, ateliers)", 55, x, x, x},
        {0, 4, 3, "combo_Txt_11a", "Wände zu besonders lauten Räumen, erhöhte Anforderung",
         "murs vers des locaux particulièrement bruyants, exigence accrue", 60, x, x, x},
        {0, 5, 0, "combo_Txt_111", "Räume mit lauten gebäudetechnischen Anlagen, 75 bis 80 dB(A)",
         "locaux avec installations techniques bruyantes, 75 à 80 dB(A)", 57, x, x, x},
        {0, 5, 1, "combo_Txt_111a", "Räume mit lauten gebäudetechnischen Anlagen, 81 bis 85 dB(A)",
         "locaux avec installations techniques bruyantes, 81 à 85 dB(A)", 62, x, x, x},
        {0, 5, 2, "combo_Txt_112", "Betriebsräume von Handwerk und Gewerbe, Verkaufsstätten, 75 bis 80 dB(A)",
         "ateliers d'artisanat et locaux commerciaux, magasins, 75 à 80 dB(A)", 57, x, x, x},
        {0, 5, 3, "combo_Txt_112a", "Betriebsräume von Handwerk und Gewerbe, Verkaufsstätten, 81 bis 85 dB(A)",
         "ateliers d'artisanat et locaux commerciaux, magasins, 81 à 85 dB(A)", 62, x, x, x},
        {0, 5, 4, "combo_Txt_113", "Küchen von Gaststätten, Hotels, Krankenhäusern, nur bis 22 Uhr in Betrieb",
         "cuisines de restaurants, d'hôtels, d'hôpitaux, en service jusqu'à 22 h seulement", 55, x, x, x},
        {0, 5, 5, "combo_Txt_114", "Küchen wie vor, auch nach 22 Uhr in Betrieb",
         "cuisines comme ci-dessus, en service aussi après 22 h", 57, x, x, x},
        {0, 5, 6, "combo_Txt_115", "Gasträume, nur bis 22 Uhr in Betrieb",
         "salles de restaurant, en service jusqu'à 22 h seulement", 55, x, x, x},
        {0, 5, 7, "combo_Txt_115a", "sonstige besonders laute Räume, 75 bis 80 dB(A)",
         "autres locaux particulièrement bruyants, 75 à 80 dB(A)", 57, x, x, x},
        {0, 5, 8, "combo_Txt_116", "Gasträume bis 85 dB(A), auch nach 22 Uhr in Betrieb",
         "salles de restaurant jusqu'à 85 dB(A), en service aussi après 22 h", 62, x, x, x},
        {0, 5, 9, "combo_Txt_117", "Räume von Kegelbahnen", "locaux de pistes de quilles", 67, x, x, x},
        {0, 5, 10, "combo_Txt_117a", "Kegelbahnen: Fußboden der Bahn", "pistes de quilles : sol de la piste", 67, x, x,
         x},
        {0, 5, 11, "combo_Txt_118", "Gasträume über 85 bis 95 dB(A), z. B. mit elektroakustischen Anlagen",
         "salles de restaurant de 85 à 95 dB(A), p. ex. avec sonorisation", 72, x, x, x},
        {1, 1, 0, "combo_Txt_12", "Decken unter allgemein nutzbaren Dachräumen (Trockenböden, Abstellräume)",
         "planchers sous combles d'usage commun (séchoirs, débarras)", 53, 56, 52, 46},
        {1, 1, 1, "combo_Txt_12a", "Wohnungstrenndecken (auch -treppen)",
         "planchers entre logements (escaliers compris)", 54, 57, 50, 46},
        {1, 1, 2, "combo_Txt_13", "Trenndecken (auch -treppen) zwischen fremden Arbeitsräumen",
         "planchers (escaliers compris) entre locaux de travail de tiers", 54, 57, 53, 46},
        {1, 1, 3, "combo_Txt_14", "Decken über Kellern, Hausfluren, Treppenräumen unter Aufenthaltsräumen",
         "planchers sur caves, couloirs communs, cages d'escalier, sous pièces de séjour", 52, x, 50, x},
        {1, 1, 4, "combo_Txt_15", "Decken über Durchfahrten, Einfahrten von Sammelgaragen unter Aufenthaltsräumen",
         "planchers sur passages, entrées de garages collectifs, sous pièces de séjour", 55, x, 50, x},
        {1, 1, 5, "combo_Txt_16", "Decken unter/über Spiel- oder ähnlichen Gemeinschaftsräumen",
         "planchers sous/sur salles de jeux ou locaux communs semblables", 55, x, 46, x},
        {1, 1, 6, "combo_Txt_17", "Decken unter Terrassen und Loggien über Aufenthaltsräumen",
         "planchers sous terrasses et loggias, sur pièces de séjour", x, x, 50, x},
        {1, 1, 7, "combo_Txt_18", "Decken unter Laubengängen", "planchers sous coursives", x, x, 53, x},
        {1, 1, 8, "combo_Txt_19", "Decken und Treppen in Wohnungen über zwei Geschosse",
         "planchers et escaliers dans des logements sur deux niveaux", x, x, 50, x},
        {1, 1, 9, "combo_Txt_20", "Decken unter Bad und WC ohne/mit Bodenentwässerung",
         "planchers sous salle de bains et WC, avec ou sans écoulement au sol", 54, 56, 53, 46},
        {1, 1, 10, "combo_Txt_21", "Decken unter Hausfluren", "planchers sous couloirs communs", x, x, 50, x},
        {1, 1, 11, "combo_Txt_28", "Treppenläufe und -podeste (Anforderung der DIN 4109:1989)",
         "volées et paliers d'escalier (exigence de la DIN 4109:1989)", x, x, 58, x},
        {1, 2, 0, "combo_Txt_22", "Decken zwischen Übernachtungs- bzw. Krankenräumen",
         "planchers entre chambres d'hôtel ou de malades", 54, x, 50, x},
        {1, 2, 1, "combo_Txt_23", "Decken unter/über Schwimmbädern, Spiel- oder Gemeinschaftsräumen",
         "planchers sous/sur piscines, salles de jeux ou locaux communs", 55, x, 46, x},
        {1, 2, 2, "combo_Txt_24", "Decken unter Bad und WC ohne/mit Bodenentwässerung",
         "planchers sous salle de bains et WC, avec ou sans écoulement au sol", 54, x, 53, x},
        {1, 3, 0, "combo_Txt_22", "Decken zwischen Übernachtungs- bzw. Krankenräumen",
         "planchers entre chambres d'hôtel ou de malades", 54, x, 53, x},
        {1, 3, 1, "combo_Txt_23", "Decken unter/über Schwimmbädern, Spiel- oder Gemeinschaftsräumen",
         "planchers sous/sur piscines, salles de jeux ou locaux communs", 55, x, 46, x},
        {1, 3, 2, "combo_Txt_24", "Decken unter Bad und WC ohne/mit Bodenentwässerung",
         "planchers sous salle de bains et WC, avec ou sans écoulement au sol", 54, x, 53, x},
        {1, 4, 0, "combo_Txt_25", "Decken zwischen Unterrichtsräumen", "planchers entre salles de classe", 55, x, 53,
         x},
        {1, 4, 1, "combo_Txt_26", "Decken zu besonders lauten Räumen (Sporthallen, Musik-, Werkräume)",
         "planchers vers des locaux particulièrement bruyants (salles de sport, de musique, ateliers)", 55, x, 46, x},
        {1, 4, 2, "combo_Txt_27", "Decken zu besonders lauten Räumen, erhöhte Anforderung",
         "planchers vers des locaux particulièrement bruyants, exigence accrue", 60, x, 46, x},
        {1, 5, 0, "combo_Txt_111", "Räume mit lauten gebäudetechnischen Anlagen, 75 bis 80 dB(A)",
         "locaux avec installations techniques bruyantes, 75 à 80 dB(A)", 57, x, 43, x},
        {1, 5, 1, "combo_Txt_111a", "Räume mit lauten gebäudetechnischen Anlagen, 81 bis 85 dB(A)",
         "locaux avec installations techniques bruyantes, 81 à 85 dB(A)", 62, x, 43, x},
        {1, 5, 2, "combo_Txt_112", "Betriebsräume von Handwerk und Gewerbe, Verkaufsstätten, 75 bis 80 dB(A)",
         "ateliers d'artisanat et locaux commerciaux, magasins, 75 à 80 dB(A)", 57, x, 43, x},
        {1, 5, 3, "combo_Txt_112a", "Betriebsräume von Handwerk und Gewerbe, Verkaufsstätten, 81 bis 85 dB(A)",
         "ateliers d'artisanat et locaux commerciaux, magasins, 81 à 85 dB(A)", 62, x, 43, x},
        {1, 5, 4, "combo_Txt_113", "Küchen von Gaststätten, Hotels, Krankenhäusern, nur bis 22 Uhr in Betrieb",
         "cuisines de restaurants, d'hôtels, d'hôpitaux, en service jusqu'à 22 h seulement", 55, x, 43, x},
        {1, 5, 5, "combo_Txt_114", "Küchen wie vor, auch nach 22 Uhr in Betrieb",
         "cuisines comme ci-dessus, en service aussi après 22 h", 57, x, 33, x},
        {1, 5, 6, "combo_Txt_115", "Gasträume, nur bis 22 Uhr in Betrieb",
         "salles de restaurant, en service jusqu'à 22 h seulement", 55, x, 43, x},
        {1, 5, 7, "combo_Txt_115a", "sonstige besonders laute Räume, 75 bis 80 dB(A)",
         "autres locaux particulièrement bruyants, 75 à 80 dB(A)", 57, x, 43, x},
        {1, 5, 8, "combo_Txt_116", "Gasträume bis 85 dB(A), auch nach 22 Uhr in Betrieb",
         "salles de restaurant jusqu'à 85 dB(A), en service aussi après 22 h", 62, x, 33, x},
        {1, 5, 9, "combo_Txt_117", "Räume von Kegelbahnen", "locaux de pistes de quilles", 67, x, 33, x},
        {1, 5, 10, "combo_Txt_117a", "Kegelbahnen: Fußboden der Bahn", "pistes de quilles : sol de la piste", 67, x, 13,
         x},
        {1, 5, 11, "combo_Txt_118", "Gasträume über 85 bis 95 dB(A), z. B. mit elektroakustischen Anlagen",
         "salles de restaurant de 85 à 95 dB(A), p. ex. avec sonorisation", 72, x, 28, x},
    };
    const std::span<const REQUIREMENT_ROW_T> table = RequirementTable();
    // Has to stop the test and not just report, since the loop runs over the table and indexes
    // entries with the same counter. A longer table would read past the end of the array.
    ASSERT_EQ(table.size(), std::size(entries));
    const TLanguageTable &lng = LanguageTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const REQUIREMENT_ROW_T &row = table[i];
        const TEntry &e = entries[i];
        SCOPED_TRACE(e.Key);
        EXPECT_EQ(row.RoomSit, e.RoomSit);
        EXPECT_EQ(row.BuildingType, e.Building);
        EXPECT_EQ(row.ElementType, e.Element);
        // Compares the characters. EXPECT_EQ on two C strings would compare their addresses and
        // could fail for equal keys.
        EXPECT_STREQ(row.EntryKey, e.Key);
        // Exact comparison of floating values is fine here: both sides are whole numbers or the
        // same marker, with no arithmetic in between.
        EXPECT_EQ(row.RequiredRw, e.RequiredRw);
        EXPECT_EQ(row.RecommendedRw, e.RecommendedRw);
        EXPECT_EQ(row.PermissibleLnw, e.PermissibleLnw);
        EXPECT_EQ(row.RecommendedLnw, e.RecommendedLnw);
        // The second argument selects the language: 1 is German, 2 Swiss German and 3 French. The
        // fixed number keeps the check independent of the language currently in use.
        EXPECT_EQ(lng.Find(e.Key, 1), e.German);
        // Swiss German spells the same wording without the sharp s.
        std::string swiss = e.German;
        // Derives the Swiss wording from the German one, so "Fußboden" is expected as "Fussboden".
        // The length is taken from the string because the letter can take more than one byte. The
        // search may resume at the same position, as the inserted "ss" cannot match again and the
        // loop ends.
        for (std::size_t at = swiss.find("ß"); at != std::string::npos; at = swiss.find("ß", at))
            swiss.replace(at, std::string("ß").size(), "ss");
        EXPECT_EQ(lng.Find(e.Key, 2), swiss);
        EXPECT_EQ(lng.Find(e.Key, 3), e.French);
    }
}

// Takes the same kind of samples as the text test, but through a loaded form, so it also covers
// the filling of the list, the selection and the choice between the impact panel and the note that
// replaces it.
TEST_F(RaumEvaluationTest, LoadedPairShowsItsListTextsAndPanels)
{
    struct TCase {
        int RoomSit, Building, Element;
        std::array<std::string, 4> Texts;
        // Entries is the length of the list for the pair, and Selected is the index the combo box
        // ends up with, where -1 means no selection.
        int Entries, Selected;
        bool ImpactPanel, NoImpactNote;
        // Left end of the impact chart. It is 30 in the other cases but 10 for 1/5/10, whose
        // permissible level of 13 dB would otherwise lie outside the chart.
        double ImpactAxisMin;
    };
    // The two wall pairs expect the note in place of the impact panel, because wall rows carry no
    // impact values. In the last case the five entries are still listed although the stored index
    // 9 selects none of them.
    const TCase cases[] = {
        {1, 1, 9, {"54 dB", "56 dB", "53 dB", "46 dB"}, 12, 9, true, false, 30},
        {0, 1, 4, {"57 dB", "---", "---", "---"}, 5, 4, false, true, 30},
        {1, 5, 10, {"67 dB", "---", "13 dB", "---"}, 12, 10, true, false, 10},
        // A stored index beyond the wall list: nothing selected and no requirement shown.
        {0, 1, 9, {"---", "---", "---", "---"}, 5, -1, false, true, 30},
    };
    for (const TCase &c : cases) {
        Load(c.RoomSit, c.Building, c.Element);
        const std::string where =
            std::to_string(c.RoomSit) + "/" + std::to_string(c.Building) + "/" + std::to_string(c.Element);
        EXPECT_EQ(Texts(), c.Texts) << where;
        EXPECT_EQ(Form->combo_BauteilType->Items->Count, c.Entries) << where;
        EXPECT_EQ(Form->combo_BauteilType->ItemIndex, c.Selected) << where;
        EXPECT_TRUE(Form->combo_BauteilType->Visible) << where;
        EXPECT_TRUE(Form->panel_DinLS->Visible) << where;
        EXPECT_EQ(Form->panel_DinTS->Visible.Get(), c.ImpactPanel) << where;
        EXPECT_EQ(Form->memo_NoEvalTS->Visible.Get(), c.NoImpactNote) << where;
        EXPECT_EQ(C<TChart>("chart_DIN_TS")->BottomAxis().Minimum, c.ImpactAxisMin) << where;
        // The axis must not scale itself, or the minimum checked above would give way to one taken
        // from the data.
        EXPECT_FALSE(C<TChart>("chart_DIN_TS")->BottomAxis().Automatic) << where;
        EXPECT_EQ(C<TChart>("chart_DIN_LS")->BottomAxis().Minimum, 40) << where;
        // Filling the list and setting the selection while loading must not count as an edit. This
        // also holds for the stored index 9 that ends up as no selection.
        EXPECT_FALSE(Form->HasChanges()) << where;
    }
    // The entries are the language texts of the list's keys.
    Load(1, 2, 0);
    const std::vector<const char *> keys = ElementListKeys(1, 2);
    // Stops before the loop if the lengths differ, because the loop indexes the combo box with
    // positions taken from the keys.
    ASSERT_EQ(Form->combo_BauteilType->Items->Count, int(keys.size()));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(Form->combo_BauteilType->Items->Strings[int(i)], GetLngText(keys[i]));
}

// Element 3 is stored on purpose: without a building type a leftover element index must bring up
// neither texts nor a list.
TEST_F(RaumEvaluationTest, NoBuildingTypeHidesTheEvaluation)
{
    Load(1, 0, 3);
    EXPECT_EQ(Texts(), (std::array<std::string, 4>{"---", "---", "---", "---"}));
    for (const char *name :
         {"panel_ResultsHeaderDIN2", "panel_ResultsHeaderDIN3", "panel_DinLS", "panel_DinTS", "combo_BauteilType"})
        EXPECT_FALSE(C(name)->Visible) << name;
    // The tab itself stays, since the building type is chosen on the page; only the rating mode
    // takes the tab away, as the next test shows.
    EXPECT_TRUE(Form->ts_Judgment->TabVisible);
}

TEST_F(RaumEvaluationTest, PairRoundTripsAndASpectrumModeDropsTheBuildingTypeAsAChange)
{
    Load(1, 3, 2);
    // Starts as a fresh record, so the 3 and the 2 checked below can only have come from the form.
    TData_Raum back("back");
    back.GetData(Form.get());
    EXPECT_EQ(back.Int(RowOf(back, "DINBuildingType")), 3);
    EXPECT_EQ(back.Int(RowOf(back, "DINElementType")), 2);
    EXPECT_FALSE(Form->HasChanges());

    // The last argument stores rating mode 2 beside building type 3. The form cannot keep both: it
    // resets the type to 0 and hides the tab. As the form now differs from the stored record,
    // HasChanges has to report it.
    Load(1, 3, 2, 2);
    EXPECT_EQ(Form->rg_BuildingType->ItemIndex, 0);
    EXPECT_FALSE(Form->ts_Judgment->TabVisible);
    EXPECT_TRUE(Form->HasChanges()) << "the dropped building type is not lost without a question";
}

// The steps build on one another within one form: a new building type, a new element, then a
// change of rating mode and back. Their order is part of the test.
TEST_F(RaumEvaluationTest, ChoicesOnThePageReevaluateAndMarkTheChange)
{
    Load(1, 1, 9);
    // Another building type opens its list on the first entry, panels hidden until OK.
    Form->rg_BuildingType->ItemIndex = 4;
    EXPECT_EQ(Form->combo_BauteilType->ItemIndex, 0);
    // Values of row 1/4/0, the first entry of the new list. The index 9 chosen before must not
    // carry over.
    EXPECT_EQ(Texts(), (std::array<std::string, 4>{"55 dB", "---", "53 dB", "---"}));
    EXPECT_FALSE(Form->panel_DinLS->Visible);
    EXPECT_FALSE(Form->panel_DinTS->Visible);
    EXPECT_TRUE(Form->HasChanges());

    Form->combo_BauteilType->ItemIndex = 2;
    // Setting the index of a combo box from code does not raise its change event, so the handler
    // is called by hand. The radio groups in this test need no such call; assigning their index
    // already updates the page.
    Form->combo_BauteilType->OnChange(Form->combo_BauteilType);
    EXPECT_EQ(Texts(), (std::array<std::string, 4>{"60 dB", "---", "46 dB", "---"}));

    // R'w + C: no evaluation tab, and the building type falls back to none.
    Form->rg_calcRwCCtr->ItemIndex = 1;
    EXPECT_FALSE(Form->ts_Judgment->TabVisible);
    EXPECT_EQ(Form->rg_BuildingType->ItemIndex, 0);
    EXPECT_EQ(Texts(), (std::array<std::string, 4>{"---", "---", "---", "---"}));
    Form->rg_calcRwCCtr->ItemIndex = 0;
    EXPECT_TRUE(Form->ts_Judgment->TabVisible);
    // Going back to the plain rating brings the tab back but not the building type. The earlier
    // choice of 4 is gone and has to be made again.
    EXPECT_EQ(Form->rg_BuildingType->ItemIndex, 0);
}

// The notation depends on the separating area and on the standard together, so each of the two is
// changed once against the first case.
TEST_F(RaumEvaluationTest, SmallSeparatingAreaSpeaksOfDnwExceptUnderSia)
{
    struct TCase {
        const char *Area;
        int Norm;
        bool Dnw;
    };
    // The limit is 10 and does not itself count as small: 9.5 switches to Dn,w, while 10.0 stays
    // with R'w. The third case repeats 9.5 under norm 2, the SIA case, where the small area
    // changes nothing.
    for (const TCase &c : {TCase{"9.5", 1, true}, TCase{"10.0", 1, false}, TCase{"9.5", 2, false}}) {
        // A global that the form reads, so it is set before the form is made and loaded, and anew
        // in each pass.
        CalcNorm = c.Norm;
        Make();
        TData_Raum data("Area");
        data.Int(RaumRowRoomSit) = 0;
        data.Int(RowOf(data, "DINBuildingType")) = 1;
        // The area is stored as a flag and a text; the cases set the flag throughout and vary only
        // the text and the standard.
        data.Flag(RowOf(data, "SE_CHK_AREA")) = true;
        RowText(data, "SE_AREA") = c.Area;
        data.UpdateNumData();
        Form->LoadFromData(data);
        const std::string where = std::string(c.Area) + " " + std::to_string(c.Norm);
        // The blank at the end belongs to the caption and is part of the comparison.
        EXPECT_EQ(C<TRadioGroup>("rg_Rw_DnTw")->Items->Strings[0].Get(), c.Dnw ? "Dn,w " : "R'w ") << where;
        // The symbol is split over two labels, the letter here and its subscript in a second one,
        // so "D" and "n,w" read together as Dn,w. Both have to change together, or the page would
        // show a mixture such as D with a plain w.
        EXPECT_EQ(Text("lb_erfRw_Dnw_a"), GetLngText("Abb_Requirement") + (c.Dnw ? " D" : " R'")) << where;
        EXPECT_EQ(Text("lb_empfRw_Dnw_b"), c.Dnw ? "n,w" : "w") << where;
        for (const char *name : {"lb_Res_Dnw", "lb_Evaluation_Dnw", "lb_Evaluation_Dnw_a", "lb_Evaluation_Dnw_b",
                                 "lb_RemEvaluation_Dnw", "panel_Dnw"})
            EXPECT_EQ(C(name)->Visible.Get(), c.Dnw) << name << " " << where;
        EXPECT_EQ(Text("lb_Legend_Rw"), c.Dnw ? "Dn,w" : "R'w") << where;
        // Renaming the symbols follows from the loaded data and must not leave the form marked as
        // changed.
        EXPECT_FALSE(Form->HasChanges()) << where;
    }
}

// The safety margin's symbol and the SIA 181 rows follow the standard and the rating choices.
TEST_F(RaumEvaluationTest, MarginSymbolAndSiaRowsFollowTheStandardAndRatings)
{
    struct TCase {
        int Norm, RwMode, LnwMode;
        const char *Symbol;
        bool Subscript, Sia1, Sia2;
    };
    // Rating mode 1 appears under both standards: under norm 1 it brings up no SIA row, under norm
    // 2 it shows the first one. The symbol depends on the standard alone, u with a subscript or Kp
    // without one.
    for (const TCase &c : {TCase{1, 1, 1, "u", true, false, false}, TCase{2, 0, 0, "Kp", false, false, false},
                           TCase{2, 1, 0, "Kp", false, true, false}, TCase{2, 2, 1, "Kp", false, false, true}}) {
        CalcNorm = c.Norm;
        Make();
        TData_Raum data("Margin");
        data.Int(RowOf(data, "RESULT_RwC")) = c.RwMode;
        data.Int(RowOf(data, "RESULT_LnwCI")) = c.LnwMode;
        data.UpdateNumData();
        Form->LoadFromData(data);
        const std::string where = std::to_string(c.Norm) + " " + std::to_string(c.RwMode) + std::to_string(c.LnwMode);
        for (const char *name : {"lb_uprogLS1", "lb_uprogTS1"})
            EXPECT_EQ(Text(name), c.Symbol) << name << " " << where;
        // The subscript is a label of its own. It has to be hidden for Kp, since changing only the
        // main label would leave the subscript of u standing beside it.
        for (const char *name : {"lb_uprogLS2", "lb_uprogTS2"})
            EXPECT_EQ(C(name)->Visible.Get(), c.Subscript) << name << " " << where;
        EXPECT_EQ(C("panel_Schweiz1")->Visible.Get(), c.Sia1) << where;
        EXPECT_EQ(C("panel_Schweiz2")->Visible.Get(), c.Sia2) << where;
    }
}

TEST_F(RaumEvaluationTest, OwnValueRowsLegendsAndSymbolsOnlyWhileSwitchedOn)
{
    Load(1, 1, 0);
    // Each own recommendation's value, kind, verdict and symbol come and go with their panel.
    const struct {
        const char *Panel;
        std::vector<const char *> Members;
    } own[] = {
        {"panel_Rw_User", {"edit_Res_Rw_User", "rg_Rw_DnTw", "img_User_Rw", "lb_Eval_User_a", "lb_Eval_User_b"}},
        {"panel_Lnw_User", {"edit_Res_Lnw_User", "rg_Lnw_LnTw", "img_User_Lnw", "lb_Eval_User_c", "lb_Eval_User_d"}}};
    // Checks the parent instead of the visibility of each control. A child is shown only while its
    // panel is, so switching the panel is enough; a control moved out of the panel would stay on
    // the page and fail here.
    for (const auto &o : own) {
        EXPECT_FALSE(C(o.Panel)->Visible) << o.Panel;
        for (const char *m : o.Members)
            EXPECT_EQ(C(m)->Parent.Get(), C(o.Panel)) << m;
    }
    EXPECT_FALSE(C("lb_Legend_LnwUser")->Visible);
    // The name is entered while the row is still switched off; the legend has to pick it up once
    // the box is ticked.
    C<TEdit>("edit_Evaluation_User_LS")->Text = "Komfort";
    C<TCheckBox>("chk_Evaluation_Maker_LS")->Checked = true;
    EXPECT_TRUE(C("panel_Rw_User")->Visible);
    // The two recommendations are switched separately, so ticking the first box must leave the
    // impact row hidden.
    EXPECT_FALSE(C("panel_Lnw_User")->Visible);
    EXPECT_TRUE(C("lb_Legend_RwUser")->Visible);
    EXPECT_EQ(Text("lb_Legend_RwUser"), "Komfort");
    EXPECT_EQ(Text("lb_Eval_User_a"), GetLngText("Abb_Recommendation") + " R'");
    EXPECT_EQ(Text("lb_Eval_User_b"), "w");
    EXPECT_FALSE(C("Shape_DnTw")->Visible);
    // The second kind changes the letter from R' to D and the subscript from w to nT,w, and it
    // adds a symbol and a legend entry that were hidden until now.
    C<TRadioGroup>("rg_Rw_DnTw")->ItemIndex = 1;
    EXPECT_EQ(Text("lb_Eval_User_a"), GetLngText("Abb_Recommendation") + " D");
    EXPECT_EQ(Text("lb_Eval_User_b"), "nT,w");
    EXPECT_TRUE(C("Shape_DnTw")->Visible && C("lb_Legend_DnTw")->Visible);
    C<TCheckBox>("chk_Evaluation_Maker_TS")->Checked = true;
    C<TRadioGroup>("rg_Lnw_LnTw")->ItemIndex = 1;
    EXPECT_EQ(Text("lb_Eval_User_d"), "nT,w");
    EXPECT_TRUE(C("Shape_LnTw")->Visible && C("panel_Lnw_User")->Visible);
    EXPECT_EQ(Text("lb_Legend_LnwDIN"), GetLngText("Abb_Permissible") + " L'n,w");
    for (const char *legend : {"lb_Legend_RwMaker", "lb_Legend_LnwMaker"})
        EXPECT_EQ(Text(legend), GetLngText("Abb_Rec_Sonitus")) << legend;
    // Each subscript follows its symbol's text, without a gap and without covering it.
    for (auto [main, sub, subscript] :
         {std::tuple{"lb_zulLnw", "lb_zulLnw_b", "n,w"}, std::tuple{"lb_Eval_User_a", "lb_Eval_User_b", "nT,w"},
          std::tuple{"lb_Eval_User_c", "lb_Eval_User_d", "nT,w"}}) {
        EXPECT_EQ(Text(sub), subscript) << sub;
        auto *m = C<TLabel>(main);
        // The subscript has to start exactly where the main label ends, so the width of the main
        // label must follow its caption when the kind changes.
        EXPECT_EQ(int(C(sub)->Left), int(m->Left) + int(m->Width)) << sub;
        const int text = Form->Canvas()->TextWidth(m->Caption.Get());
        // Together with the next check this bounds the label width: at least the drawn text, so
        // that nothing is covered, and at most 8 pixels more, so that no gap opens before the
        // subscript.
        EXPECT_GE(int(m->Width), text) << main;
        EXPECT_LE(int(m->Width), text + 8) << main;
    }
    C<TCheckBox>("chk_Evaluation_Maker_LS")->Checked = false;
    // The kind is still set to the second choice here, so the additional symbol must depend on the
    // check box as well and not only on the kind.
    EXPECT_FALSE(C("Shape_DnTw")->Visible || C("panel_Rw_User")->Visible);
}

TEST_F(RaumEvaluationTest, SpecialSituationClearsAndLocksTheDetailedImpactMethod)
{
    // -1 stands for no special situation and 0 is the first entry of that list. The stored record
    // asks for the detailed method in both passes, so any difference comes from the special
    // situation.
    for (int special : {-1, 0}) {
        Make();
        TData_Raum data("Special");
        data.Int(RaumRowRoomSit) = 1;
        data.Int(RaumRowSpecialRS) = special;
        data.Int(RowOf(data, "DINBuildingType")) = 1;
        data.Flag(RowOf(data, "CALC_Lnw12354")) = true;
        data.UpdateNumData();
        Form->LoadFromData(data);
        auto *detailed = C<TCheckBox>("chk_calcLnwDIN12354");
        const bool locked = special >= 0;
        EXPECT_EQ(detailed->Checked.Get(), !locked) << special;
        EXPECT_EQ(detailed->Enabled.Get(), !locked) << special;
        // The two method panels exclude each other: with the detailed method locked, its panel
        // gives way to the one for K.
        EXPECT_EQ(C("panel_Lnw_DIN12354")->Visible.Get(), !locked) << special;
        EXPECT_EQ(C("panel_K")->Visible.Get(), locked) << special << ": K belongs to the simplified method";
        // The detailed method has no impact requirement on this page.
        EXPECT_EQ(Form->panel_DinTS->Visible.Get(), locked) << special;
        // With a special situation the form has cleared a flag that the record holds as true, and
        // this difference must be reported. Without one the flag is kept and nothing has changed.
        EXPECT_EQ(Form->HasChanges(), locked) << special << ": the cleared method stays pending";
    }
}

TEST_F(RaumEvaluationTest, DrawnThicknessOfMassiveLayersAndLightweightDefaults)
{
    // Loaded without a building type, which shows that the drawn thickness does not need an
    // evaluation to be chosen.
    Load(1, 0, 0);
    TConstructionBlock &se = Form->Construction[0];
    TConstructionBlock &f2 = Form->Construction[2];
    // Type 0 takes the thickness from the layers in the grid, type 1 uses a fixed drawing
    // thickness.
    se.comboType->ItemIndex = 0;
    // The column comes first and the row second. Column 1 holds the thickness of the layers: 0.015
    // and 0.24 add up to 0.255, and the empty third cell must count as nothing instead of failing.
    se.grid->Cells[1][1] = "0.015";
    se.grid->Cells[1][2] = "0.24";
    se.grid->Cells[1][3] = "";
    f2.comboType->ItemIndex = 1;
    // Called by hand because writing to cells and setting a combo box index from code does not by
    // itself promise an update.
    Form->UpdateEvaluation();
    EXPECT_NEAR(double(Form->DrawThickness[0]), 0.255, 1e-12);
    // Default for a lightweight flank, 0.05. The separating element has its own default of 0.2,
    // checked below.
    EXPECT_NEAR(double(Form->DrawThickness[2]), 0.05, 1e-12);
    se.comboType->ItemIndex = 1;
    Form->UpdateEvaluation();
    // The grid still holds the two layers, yet 0.2 is expected and not 0.255: after the change of
    // type the layer values must no longer be used.
    EXPECT_NEAR(double(Form->DrawThickness[0]), 0.2, 1e-12);
}

} // namespace

namespace {

class RaumButtJointTest : public RaumFormTest {
protected:
    // The hook is static and outlives the test, while the function put into it refers to a local
    // counter that is gone by now. It is therefore removed before the base class tears down, so
    // that a dialog opened there cannot write to the dead variable. Doing it here also covers a
    // test that stops early.
    void TearDown() override
    {
        TForm::ModalHook = nullptr;
        RaumFormTest::TearDown();
    }
};

// A thick light brick core on a flank asks for the junction correction; the remark says
// which joint and whether KFf is the user's. A core without a density class is not judged.
TEST_F(RaumButtJointTest, MasonryCheckShowsTheCorrectionAndItsRemark)
{
    Make();
    TData_Raum data("Joint");
    data.UpdateNumData();
    Form->LoadFromData(data);
    int dialogs = 0;
    // Counts the dialogs instead of waiting for someone to close them.
    TForm::ModalHook = [&](TForm &) { ++dialogs; };
    TStringGrid *core = Form->Construction[2].grid; // F2R1
    core->Cells[1][2] = "0.24";
    core->Cells[2][2] = "1000";
    core->Cells[4][2] = "1";
    core->Cells[6][2] = "10";
    core->Cells[7][2] = "12"; // class 1.4: the mass law holds
    // Flank index 1 is F2, the flank whose core was filled above; the labels and boxes checked
    // below carry that name.
    Form->Flank[1].rbCoupling[0]->Checked = true;
    Form->UpdateEvaluation();
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(C("panel_DeltaKij_F2")->Visible);
    EXPECT_FALSE(C("lb_StumpfStoss_F2")->Visible);

    // Only this cell differs from the state that raised no remark, so what follows is due to the
    // density class alone.
    core->Cells[7][2] = "5";
    PDFReportRunning = true;
    Form->UpdateEvaluation();
    // The flag is global and is reset before the checks, so that the next update runs as it would
    // for a user.
    PDFReportRunning = false;
    EXPECT_EQ(dialogs, 0) << "no dialog while a report builds its pages";
    // Suppressing the dialog must also leave the correction untouched: a report may not tick a box
    // that the user was never asked about.
    EXPECT_FALSE(C<TCheckBox>("chk_CalcDKij_F2")->Checked);
    C<TCheckBox>("chk_StumpfStoss_F2")->Checked = true;
    Form->UpdateEvaluation();
    // One dialog for each of the two rooms, although only the core of room 1 was filled in.
    EXPECT_EQ(dialogs, 2) << "room 2 is identical to room 1";
    EXPECT_TRUE(C<TCheckBox>("chk_CalcDKij_F2")->Checked);
    EXPECT_TRUE(C("panel_DeltaKij_F2")->Visible);
    EXPECT_TRUE(C("lb_StumpfStoss_F2")->Visible);
    EXPECT_EQ(Text("lb_StumpfStoss_F2"), GetLngText("RemarkStumpfstoss1"));
    C<TCheckBox>("chk_StumpfStoss_F2")->Checked = false;
    Form->UpdateEvaluation();
    EXPECT_EQ(Text("lb_StumpfStoss_F2"), GetLngText("RemarkStumpfstoss2"));
    // The box for joint type is still unticked, so the third remark has to take precedence over
    // the second one shown just before.
    C<TCheckBox>("chk_F2_KFf")->Checked = true;
    Form->UpdateEvaluation();
    EXPECT_EQ(Text("lb_StumpfStoss_F2"), GetLngText("RemarkStumpfstoss3"));
    EXPECT_EQ(dialogs, 2) << "the ticked user values stop the dialog";
    // Flank F1 was left as loaded, so a remark there would mean that the check mixes up the
    // flanks.
    EXPECT_FALSE(C("lb_StumpfStoss_F1")->Visible);
}

} // namespace
